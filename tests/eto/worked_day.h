// The worked day the evapotranspiration tests follow step by step: 15 July of a
// year not divisible by 4 at latitude -20.4, altitude 335 m.
#pragma once

#include "records/daily_record.h"
#include "records/date.h"
#include "records/site_config.h"

namespace eto_test {

inline records::SiteConfig workedSite() {
  records::SiteConfig site{};
  site.panFetch = 10;
  site.albedo = 0.23;
  site.latitude = -20.4;
  site.altitude = 335;
  site.angstromA = 0.25;
  site.angstromB = 0.5;
  site.penmanC = 1;
  site.radiationC = 1;
  return site;
}

inline constexpr records::RoundedDate workedDate{15, 7, 1995};

// Dry bulb 25, wet bulb 20, extremes 28 and 18 (mean 23), 8 h of sunshine,
// 5 mm in the pan, a stored wind run of 115 km/day.
inline records::DailyRecord workedRecord() {
  records::DailyRecord record{};
  record.day = 15;
  record.month = 7;
  record.year = 1995;
  record.dryBulbTemp = 25;
  record.wetBulbTemp = 20;
  record.maxTemp = 28;
  record.minTemp = 18;
  record.sunshineHours = 8;
  record.precipitation = 3;
  record.panEvaporation = 5;
  record.wind = 115;
  return record;
}

// One computed value against its worked value.
struct Expected {
  const char* name;
  double actual;
  double worked;
  double tolerance;
};

}  // namespace eto_test
