// Reading a season's weather: one pass over the station file.
#include "crop/season_weather.h"

#include "records/record_fields.h"
#include "records/station_scan.h"

namespace crop {

namespace {

std::optional<double> present(double value) {
  if (records::isMissing(value)) return std::nullopt;
  return value;
}

// u2 (m/s) of the stored wind run (km/day) as the day's FAO-56 ETo takes it: brought to 2 m
// by eq. 47 from the anemometer's height, 2 m/s for a day without wind.
double windOfDay(const records::DailyRecord& day, double windHeight, bool& estimated) {
  estimated = records::isMissing(day.wind);
  if (estimated) return eto::kMissingWindSpeed;
  const double speed = day.wind / 86.4;
  return windHeight == eto::kFao56WindHeight ? speed : eto::windSpeedAt2m(speed, windHeight);
}

}  // namespace

std::optional<double> minHumidityOfDay(const eto::Fao56Terms& terms, double maxTemp) {
  if (records::isMissing(maxTemp) || !(terms.actualVapourPressure > 0)) return std::nullopt;
  return 100 * terms.actualVapourPressure / eto::saturationVapourPressureKpa(maxTemp);
}

SeasonWeather readSeasonWeather(const std::string& path, const records::SiteConfig& site,
                                const WeatherRequest& request) {
  SeasonWeather weather;
  weather.days.resize(static_cast<std::size_t>(request.days));
  const std::optional<long> first = records::calendarDayNumber(request.plant);
  const eto::Fao56Site fao56(site, request.windHeight, request.krs);
  std::array<double, 12> monthSum{};
  std::array<long, 12> monthDays{};

  records::StationFileScan scan(path);
  records::DailyRecord record;
  const bool noDay = scan.holdsNoDay();
  while (!noDay && scan.next(record)) {
    const std::optional<records::RoundedDate> date = records::roundDate(record.day, record.month, record.year);
    if (!date) continue;
    const eto::Fao56Terms terms = fao56.terms(record, *date);
    const std::optional<double> eto =
        request.method == eto::EtoMethod::fao56 ? terms.eto : present(eto::selectedEto(record, request.method));
    const std::optional<std::size_t> slot = records::monthSlot(record.month);
    if (eto && slot) {
      monthSum[*slot] += *eto;
      ++monthDays[*slot];
    }
    const std::optional<long> number = records::calendarDayNumber({record.day, record.month, record.year});
    if (!first || !number || *number < *first || *number - *first >= request.days) continue;
    WeatherDay& day = weather.days[static_cast<std::size_t>(*number - *first)];
    day.stored = true;
    day.eto = eto;
    day.rain = present(record.precipitation);
    day.minHumidity = minHumidityOfDay(terms, record.maxTemp);
    bool windEstimated = false;
    day.wind2m = windOfDay(record, request.windHeight, windEstimated);
    if (windEstimated) ++weather.estimatedWind;
    if (day.minHumidity && (terms.estimated & eto::kEstimatedVapour)) ++weather.estimatedHumidity;
  }
  if (scan.status() != records::FileStatus::Ok) {
    weather.error = scan.error();
    return weather;
  }
  weather.ok = true;
  if (!request.fillEto) return weather;
  for (std::size_t m = 0; m < 12; ++m)
    if (monthDays[m] > 0) weather.monthlyMeanEto[m] = monthSum[m] / static_cast<double>(monthDays[m]);
  records::Date date = request.plant;
  for (std::size_t i = 0; i < weather.days.size(); ++i, date = records::nextExpectedDate(date)) {
    WeatherDay& day = weather.days[i];
    const std::optional<std::size_t> slot = records::monthSlot(date.month);
    if (!day.stored || day.eto || !slot || !weather.monthlyMeanEto[*slot]) continue;
    day.eto = weather.monthlyMeanEto[*slot];
    weather.filledEto.push_back(static_cast<int>(i));
  }
  return weather;
}

}  // namespace crop
