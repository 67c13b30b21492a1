// Export: the station file read as every screen reads it, written as CSV.
#include "cli/export_command.h"

#include "cli/exit_status.h"
#include "cli/command_site.h"
#include "cli/plain_number.h"
#include "cli/station_name.h"
#include "cli/typed_columns.h"
#include "console/cp850.h"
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

std::string exportRow(const core::DailyRecord& record, const std::optional<double>& etoFao56, Separator sep) {
  std::vector<std::string> fields;
  fields.reserve(core::kDailyRecordFields + 1);
  for (double value : core::values(record)) fields.push_back(withDecimalMark(plainStoredValue(value), sep));
  fields.push_back(etoFao56 ? withDecimalMark(plainStoredValue(*etoFao56), sep) : "");
  return formatRow(fields, sep);
}

int runExport(const Invocation& invocation, CommandOutput& output) {
  std::optional<std::string> name = existingStationFile(invocation.location, output);
  if (!name) return kExitBadData;

  // The typed columns need no site: nothing is computed for them.
  const std::optional<core::SiteConfig> site =
      invocation.typed ? std::nullopt : siteForFao56Column(output);

  // The whole text is built first, so that a damaged line yields an error and no half table.
  const Separator sep = invocation.separator;
  std::vector<std::string> header = dailyRecordFieldNames();
  header.push_back("etoFao56");
  std::string csv = invocation.typed ? typedHeader(sep) : formatRow(header, sep);
  core::StationFileScan scan(*name);
  core::DailyRecord day;
  while (scan.next(day)) {
    if (!withinPeriod({day.day, day.month, day.year}, invocation.fromDate, invocation.toDate)) continue;
    if (!invocation.typed) {
      const std::optional<double> fao56 =
          site ? eto::fao56EtoOfStoredDay(day, *site, invocation.windHeight) : std::nullopt;
      csv += exportRow(day, fao56, sep);
    } else if (std::optional<std::string> row = typedRow(day, sep)) {
      csv += *row;
    } else {
      output.error(console::cp850ToUtf8(*name) + ": a data " + plainStoredValue(day.day) + "/" +
                   plainStoredValue(day.month) + "/" + plainStoredValue(day.year) +
                   " não se escreve em D/M/A de números inteiros, que --typed usa para o import");
      return kExitBadData;
    }
  }
  if (scan.status() != core::FileStatus::Ok) {
    output.errorCp850(scan.error());
    return kExitBadData;
  }
  output.write(csv);
  return output.finish() ? kExitOk : kExitBadData;
}

}  // namespace cli
