// Export: the station file read as every screen reads it, written as CSV.
#include "cli/export_command.h"

#include <array>

#include "cli/command_site.h"
#include "cli/csv_format.h"
#include "cli/exit_status.h"
#include "cli/plain_number.h"
#include "cli/station_name.h"
#include "cli/typed_columns.h"
#include "console/cp850.h"
#include "core/value_form.h"
#include "core/station_scan.h"
#include "eto/fao56_eto.h"

namespace cli {

const std::vector<std::string>& dailyRecordFieldNames() {
  static const std::vector<std::string> names = {
      "day",           "month",          "year",          "dryBulbTemp",      "wetBulbTemp",
      "maxTemp",       "minTemp",        "sunshineHours", "precipitation",    "panEvaporation",
      "wind",          "meanTemp",       "relativeHumidity", "panCoefficient", "etoPan",
      "etoPenman",     "etoRadiation",   "etoLinacre",    "etoHargreaves"};
  return names;
}

void appendExportRow(std::string& out, const core::DailyRecord& record, const std::optional<double>& etoFao56,
                     Separator sep, const char* storedLine) {
  // Plain numbers hold digits, "-" and the decimal mark, which is never the separator: no
  // field needs quotes.
  const std::array<double, core::kDailyRecordFields> values = core::values(record);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const char* form17 = storedLine != nullptr ? storedLine + i * (core::kValueFormWidth + 1) : nullptr;
    if (form17 != nullptr && isCanonicalValue17(form17)) {
      appendPlainFromValue17(out, std::string_view(form17, core::kValueFormWidth), decimalMark(sep));
    } else {
      appendPlainStoredValue(out, values[i], decimalMark(sep));
    }
    out += separatorChar(sep);
  }
  if (etoFao56) appendPlainStoredValue(out, *etoFao56, decimalMark(sep));
  out += '\n';
}

std::string exportRow(const core::DailyRecord& record, const std::optional<double>& etoFao56, Separator sep) {
  std::string row;
  appendExportRow(row, record, etoFao56, sep);
  return row;
}

namespace {

constexpr std::size_t kOutputBlock = 64 * 1024;

}  // namespace

int runExport(const Invocation& invocation, CommandOutput& output) {
  std::optional<std::string> name = existingStationFile(invocation.location, output);
  if (!name) return kExitBadData;

  // The typed columns need no site: nothing is computed for them.
  const std::optional<core::SiteConfig> site =
      invocation.typed ? std::nullopt : siteForFao56Column(output);

  // The whole file is read once before any row is written, so that a damaged line (or, for
  // --typed, a date it cannot write) yields an error and no half table; the rows are then
  // written in blocks as the second pass makes them, so memory stays the same for any size.
  const Separator sep = invocation.separator;
  {
    core::StationFileScan check(*name);
    core::DailyRecord day;
    while (check.next(day)) {
      if (!invocation.typed || !withinPeriod({day.day, day.month, day.year}, invocation.fromDate, invocation.toDate))
        continue;
      if (!typedRow(day, sep)) {
        output.error(console::cp850ToUtf8(*name) + ": a data " + plainStoredValue(day.day) + "/" +
                     plainStoredValue(day.month) + "/" + plainStoredValue(day.year) +
                     " não se escreve em D/M/A de números inteiros, que --typed usa para o import");
        return kExitBadData;
      }
    }
    if (check.status() != core::FileStatus::Ok) {
      output.errorCp850(check.error());
      return kExitBadData;
    }
  }
  std::optional<eto::Fao56Site> fao56Site;
  if (site) fao56Site.emplace(*site, invocation.windHeight);
  std::vector<std::string> header = dailyRecordFieldNames();
  header.push_back("etoFao56");
  std::string block = invocation.typed ? typedHeader(sep) : formatRow(header, sep);
  block.reserve(kOutputBlock + 1024);
  core::StationFileScan scan(*name);
  core::DailyRecord day;
  while (scan.next(day)) {
    if (!withinPeriod({day.day, day.month, day.year}, invocation.fromDate, invocation.toDate)) continue;
    if (invocation.typed) {
      block += typedRow(day, sep).value_or("");  // every date was checked by the first pass
    } else {
      const std::optional<double> fao56 =
          fao56Site ? fao56Site->etoOfStoredDay(day) : std::nullopt;
      appendExportRow(block, day, fao56, sep, scan.storedLineText());
    }
    if (block.size() >= kOutputBlock) {
      output.write(block);
      block.clear();
    }
  }
  output.write(block);
  // Only a file changed between the two passes fails here.
  if (scan.status() != core::FileStatus::Ok) {
    output.errorCp850(scan.error());
    return kExitBadData;
  }
  return output.finish() ? kExitOk : kExitBadData;
}

}  // namespace cli
