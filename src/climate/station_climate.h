// One pass over a station file gathering what the climate products read: the months of
// its days (normals, drought indices) and its daily temperatures and rain (the ETCCDI
// indices), with each day's FAO-56 ETo where the site is known.
#pragma once

#include <optional>
#include <string>

#include "climate/daily_series.h"
#include "climate/month_tallies.h"
#include "eto/fao56_eto.h"
#include "records/input_file.h"
#include "records/site_config.h"
#include "store/problem.h"

namespace climate {

// The site a station's FAO-56 is computed for: its Config.agm and the anemometer's height
// and kRs (eto/fao56_eto.h).
struct Fao56Settings {
  records::SiteConfig site;
  double windHeight = eto::kFao56WindHeight;
  double krs = eto::kInteriorKrs;
};

enum class Gather : unsigned {
  months = 1,  // MonthTallies of every element
  days = 2,    // DailySeries of the maximum, the minimum and rain
};
constexpr unsigned operator|(Gather a, Gather b) { return static_cast<unsigned>(a) | static_cast<unsigned>(b); }

struct StationClimate {
  MonthTallies months;
  DailySeries days;
  long lines = 0;          // days read
  long fao56Days = 0;      // days with a FAO-56 value
  long fao56Estimated = 0; // of them, those with an input estimated (FAO-56 ch. 3)
};

struct StationReading {
  records::FileStatus status = records::FileStatus::Ok;
  store::Problem problem;  // why the file could not be read whole; names the path
  StationClimate climate;
  bool ok() const { return status == records::FileStatus::Ok; }
};

// Reads the whole file at `path` under its shared lock. Without `fao56` the FAO-56
// element stays missing.
StationReading readStationClimate(const std::string& path, unsigned gather, const std::optional<Fao56Settings>& fao56);

}  // namespace climate
