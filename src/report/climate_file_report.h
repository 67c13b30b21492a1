// The climate report of one station file: the file read once, line by line, into the builder.
#pragma once

#include <string>

#include "records/input_file.h"
#include "records/record_fields.h"
#include "records/station_cache.h"
#include "report/climate_table.h"
#include "store/problem.h"

namespace report {

struct ClimateFileReport {
  ClimateTable table{};
  records::DailyRecord lastRecord{};  // the last line read, counted or not
  records::FileStatus status = records::FileStatus::Ok;
  store::Problem error;  // names the file (and the line of a bad number); none when Ok

  bool ok() const { return status == records::FileStatus::Ok; }
};

// Reads the station file at `path` once, summing each line and keeping none. An empty file
// is one line of zeros. When the file cannot be read to its end the table is of no use: only
// status and error count.
// With dailyFao56 the table has its FAO-56 column too (see ClimateReportBuilder). With
// `needed` set to kClimateReportFields, only those values of each line are converted (the
// others are still checked to be numbers): the hook and lastRecord see them alone. With a
// cache, the file is read through it (station_cache.h).
ClimateFileReport buildClimateTable(const std::string& path, ClimatePeriod period, DayMonth rememberedFirstCounted,
                                    DailyFao56 dailyFao56 = {},
                                    records::RecordFields needed = records::kAllRecordFields,
                                    records::StationFileCache* cache = nullptr);

}  // namespace report
