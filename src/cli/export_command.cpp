// Export: the station file read as every screen reads it, written as CSV.
#include "cli/export_command.h"

#include "cli/exit_status.h"
#include "cli/plain_number.h"
#include "cli/station_name.h"
#include "core/station_scan.h"

namespace cli {

const std::vector<std::string>& dailyRecordFieldNames() {
  static const std::vector<std::string> names = {
      "day",           "month",          "year",          "dryBulbTemp",      "wetBulbTemp",
      "maxTemp",       "minTemp",        "sunshineHours", "precipitation",    "panEvaporation",
      "wind",          "meanTemp",       "relativeHumidity", "panCoefficient", "etoPan",
      "etoPenman",     "etoRadiation",   "etoLinacre",    "etoHargreaves"};
  return names;
}

std::string exportRow(const core::DailyRecord& record, Separator sep) {
  std::vector<std::string> fields;
  fields.reserve(core::kDailyRecordFields);
  for (double value : core::values(record)) fields.push_back(withDecimalMark(plainStoredValue(value), sep));
  return formatRow(fields, sep);
}

int runExport(const Invocation& invocation, CommandOutput& output) {
  std::optional<std::string> name = existingStationFile(invocation.location, output);
  if (!name) return kExitBadData;

  // The whole text is built first, so that a damaged line yields an error and no half table.
  std::string csv = formatRow(dailyRecordFieldNames(), invocation.separator);
  core::StationFileScan scan(*name);
  core::DailyRecord day;
  while (scan.next(day)) {
    const core::Date date{day.day, day.month, day.year};
    if (invocation.fromDate && compareDates(date, *invocation.fromDate) < 0) continue;
    if (invocation.toDate && compareDates(date, *invocation.toDate) > 0) continue;
    csv += exportRow(day, invocation.separator);
  }
  if (scan.status() != core::FileStatus::Ok) {
    output.errorCp850(scan.error());
    return kExitBadData;
  }
  output.write(csv);
  return output.finish() ? kExitOk : kExitBadData;
}

}  // namespace cli
