// One streaming pass over a station file for the climate report.
#include "report/climate_file_report.h"

#include <utility>

#include "records/station_scan.h"

namespace report {

ClimateFileReport buildClimateTable(const std::string& path, ClimatePeriod period, DayMonth rememberedFirstCounted,
                                    DailyFao56 dailyFao56, records::RecordFields needed,
                                    records::StationFileCache* cache) {
  ClimateFileReport result;
  ClimateReportBuilder builder(period, rememberedFirstCounted, std::move(dailyFao56));
  records::StationFileScan scan =
      cache != nullptr ? records::StationFileScan(path, *cache) : records::StationFileScan(path);
  // next() leaves the record alone when it returns false, so after the loop it still holds the
  // last line, whether or not its year is in the period.
  records::DailyRecord record;
  while (scan.next(record, needed)) builder.add(record);
  result.status = scan.status();
  // A failed scan returns before finish(), so table and lastRecord keep their defaults even when
  // the builder has already summed earlier lines.
  if (!result.ok()) {
    result.error = scan.error();
    return result;
  }
  result.table = builder.finish();
  result.lastRecord = record;
  return result;
}

}  // namespace report
