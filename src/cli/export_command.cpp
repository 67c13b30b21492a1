// Export: the station file read as every screen reads it, written as CSV.
#include "cli/export_command.h"

#include <array>
#include <cmath>
#include <utility>

#include "cli/command_site.h"
#include "cli/csv_format.h"
#include "cli/exit_status.h"
#include "cli/station_name.h"
#include "cli/typed_columns.h"
#include "eto/fao56_eto.h"
#include "numbers/plain_number.h"
#include "numbers/value_form.h"
#include "records/station_scan.h"

namespace cli {

const std::vector<std::string>& dailyRecordFieldNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    all.reserve(records::kRecordFields.size());
    for (const records::RecordField& field : records::kRecordFields) all.emplace_back(field.csvName);
    return all;
  }();
  return names;
}

std::string fao56EstimateNames(eto::Fao56Estimates estimated) {
  std::string names;
  for (const auto& [bit, name] : {std::pair{eto::kEstimatedRadiation, "Rs"}, std::pair{eto::kEstimatedVapour, "ea"},
                                  std::pair{eto::kEstimatedWind, "u2"}})
    if (estimated & bit) names += (names.empty() ? "" : " ") + std::string(name);
  return names;
}

bool holdsMissingReading(const records::DailyRecord& day) {
  for (std::size_t field : records::kReadingFields)
    if (records::isMissing(day.*records::kRecordFields[field].member)) return true;
  return false;
}

void appendExportRow(std::string& out, const records::DailyRecord& record, const std::optional<double>& etoFao56,
                     Separator sep, const std::optional<eto::Fao56Estimates>& estimated, const char* storedLine) {
  // Plain numbers hold digits, "-" and the decimal mark, which is never the separator: no
  // field needs quotes; nor do the estimates, names joined by spaces.
  const std::array<double, records::kDailyRecordFields> values = records::values(record);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const char* form17 = storedLine != nullptr ? storedLine + i * (numbers::kValueFormWidth + 1) : nullptr;
    if (form17 != nullptr && numbers::isCanonicalValue17(form17)) {
      numbers::appendPlainFromValue17(out, std::string_view(form17, numbers::kValueFormWidth), decimalMark(sep));
    } else {
      numbers::appendPlainStoredValue(out, values[i], decimalMark(sep));
    }
    out += separatorChar(sep);
  }
  if (etoFao56) numbers::appendPlainStoredValue(out, *etoFao56, decimalMark(sep));
  if (estimated) {
    out += separatorChar(sep);
    out += fao56EstimateNames(*estimated);
  }
  out += '\n';
}

std::string exportRow(const records::DailyRecord& record, const std::optional<double>& etoFao56, Separator sep,
                      const std::optional<eto::Fao56Estimates>& estimated) {
  std::string row;
  appendExportRow(row, record, etoFao56, sep, estimated);
  return row;
}

namespace {

constexpr std::size_t kOutputBlock = std::size_t{64} * 1024;

}  // namespace

int runExport(const Invocation& invocation, CommandOutput& output) {
  std::optional<std::string> name = existingStationFile(invocation.location, output);
  if (!name) return kExitBadData;

  // The typed columns need no site: nothing is computed for them.
  const std::optional<records::SiteConfig> site =
      invocation.typed ? std::nullopt : siteForFao56Column(output);

  // The whole file is read once before any row is written, so that a damaged line (or, for
  // --typed, a date it cannot write) yields an error and no half table; the rows are then
  // written in blocks as the second pass makes them, so memory stays the same for any size.
  const Separator sep = invocation.separator;
  // A file with holes gets one more column, fao56Estimado: a file without keeps its bytes.
  bool estimatesColumn = false;
  {
    records::StationFileScan check(*name);
    records::DailyRecord day;
    const bool noDay = check.holdsNoDay();  // an empty or blank-only file holds no day
    while (!noDay && check.next(day)) {
      if (!records::withinPeriod({day.day, day.month, day.year}, invocation.fromDate, invocation.toDate)) continue;
      estimatesColumn = estimatesColumn || (!invocation.typed && holdsMissingReading(day));
      if (!invocation.typed) continue;
      if (!typedRow(day, sep)) {
        output.error(*name + ": a data " + numbers::plainStoredValue(day.day) + "/" +
                     numbers::plainStoredValue(day.month) + "/" + numbers::plainStoredValue(day.year) +
                     " não se escreve em A-M-D de números inteiros, que --typed usa para o import");
        return kExitBadData;
      }
    }
    if (check.status() != records::FileStatus::Ok) {
      output.error(check.error());
      return kExitBadData;
    }
  }
  std::optional<eto::Fao56Site> fao56Site;
  if (site) fao56Site.emplace(*site, invocation.windHeight, invocation.krs);
  std::vector<std::string> header = dailyRecordFieldNames();
  header.push_back("etoFao56");
  if (estimatesColumn) header.push_back("fao56Estimado");
  std::string block = invocation.typed ? typedHeader(sep) : formatRow(header, sep);
  block.reserve(kOutputBlock + 1024);
  records::StationFileScan scan(*name);
  records::DailyRecord day;
  // An empty or blank-only file holds no day (the screens still read it as one of zeros).
  const bool noDay = scan.holdsNoDay();
  while (!noDay && scan.next(day)) {
    if (!records::withinPeriod({day.day, day.month, day.year}, invocation.fromDate, invocation.toDate)) continue;
    if (invocation.typed) {
      block += typedRow(day, sep).value_or("");  // every date was checked by the first pass
    } else {
      const eto::Fao56Day fao56 = fao56Site ? fao56Site->dayOfStoredDay(day) : eto::Fao56Day{};
      const std::optional<eto::Fao56Estimates> estimated =
          estimatesColumn ? std::optional(fao56.eto ? fao56.estimated : 0) : std::nullopt;
      appendExportRow(block, day, fao56.eto, sep, estimated, scan.storedLineText());
    }
    if (block.size() >= kOutputBlock) {
      output.write(block);
      block.clear();
    }
  }
  output.write(block);
  // Only a file changed between the two passes fails here.
  if (scan.status() != records::FileStatus::Ok) {
    output.error(scan.error());
    return kExitBadData;
  }
  return output.finish() ? kExitOk : kExitBadData;
}

}  // namespace cli
