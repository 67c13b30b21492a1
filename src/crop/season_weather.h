// The weather of a season from the station file: each day's ETo by the method asked for,
// its rain, RHmin and u2, read in one pass over the whole file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "crop/season.h"
#include "eto/eto_method.h"
#include "eto/fao56_eto.h"
#include "records/date.h"
#include "records/site_config.h"
#include "store/problem.h"

namespace crop {

struct WeatherRequest {
  records::Date plant;  // day 0 of the season
  int days = 0;         // day 0 and the days after it
  eto::EtoMethod method = eto::EtoMethod::fao56;
  double windHeight = eto::kFao56WindHeight;  // m, FAO-56 eq. 47
  double krs = eto::kInteriorKrs;             // FAO-56 eq. 50
  bool fillEto = false;  // a day without ETo takes the mean of its calendar month over the record
};

struct SeasonWeather {
  bool ok = false;
  store::Problem error;           // when not ok: the file could not be read
  std::vector<WeatherDay> days;   // days[i]: day i since planting
  std::vector<int> filledEto;     // the days (since planting) whose ETo is the month's mean
  std::array<std::optional<double>, 12> monthlyMeanEto{};  // over the record, with fillEto
  int estimatedHumidity = 0;      // season days whose ea came from the minimum (no bulbs)
  int estimatedWind = 0;          // season days without wind, taken at 2 m/s
};

// RHmin of a day (%): 100 ea / e°(Tmax), ea the actual vapour pressure FAO-56 ETo uses
// (from the bulbs, or from the minimum without them) and e°(Tmax) the saturation pressure
// at the maximum (eq. 11). None without a maximum or a positive ea.
std::optional<double> minHumidityOfDay(const eto::Fao56Terms& terms, double maxTemp);

// The days of the season from the file at `path`; site for FAO-56 and the vapour pressure.
SeasonWeather readSeasonWeather(const std::string& path, const records::SiteConfig& site,
                                const WeatherRequest& request);

}  // namespace crop
