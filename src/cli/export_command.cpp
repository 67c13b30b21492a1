// Export: the station file read as every screen reads it, written as CSV.
#include "cli/export_command.h"

#include "cli/command_site.h"
#include "cli/csv_format.h"
#include "cli/exit_status.h"
#include "cli/plain_number.h"
#include "cli/station_name.h"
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
                     Separator sep) {
  // Plain numbers hold digits, "-" and the decimal mark, which is never the separator: no
  // field needs quotes.
  for (double value : core::values(record)) {
    appendPlainStoredValue(out, value, decimalMark(sep));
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

  const std::optional<core::SiteConfig> site = siteForFao56Column(output);

  // The whole file is read once before any row is written, so that a damaged line yields an
  // error and no half table; the rows are then written in blocks as the second pass makes
  // them, so memory stays the same for any file size.
  {
    core::StationFileScan check(*name);
    core::DailyRecord day;
    while (check.next(day)) {
    }
    if (check.status() != core::FileStatus::Ok) {
      output.errorCp850(check.error());
      return kExitBadData;
    }
  }
  std::vector<std::string> header = dailyRecordFieldNames();
  header.push_back("etoFao56");
  std::string block = formatRow(header, invocation.separator);
  block.reserve(kOutputBlock + 1024);
  core::StationFileScan scan(*name);
  core::DailyRecord day;
  while (scan.next(day)) {
    if (!withinPeriod({day.day, day.month, day.year}, invocation.fromDate, invocation.toDate)) continue;
    const std::optional<double> fao56 =
        site ? eto::fao56EtoOfStoredDay(day, *site, invocation.windHeight) : std::nullopt;
    appendExportRow(block, day, fao56, invocation.separator);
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
