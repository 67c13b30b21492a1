// The elements of a station's climate: what the normals are made of, each with its name in
// the CSV, its unit and how a month of one year gives its value.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "records/daily_record.h"

namespace climate {

enum class MonthlyKind {
  mean,   // the mean of the days with the value, by the 3/5 rule
  total,  // the sum of the days, only when every day has the value
  count,  // the days that pass a threshold, only when every day has the value
};

enum class Element : std::size_t {
  maxTemp,
  minTemp,
  meanTemp,  // (Tmax + Tmin) / 2 of each day
  dryBulbTemp,
  relativeHumidity,
  sunshineHours,
  wind,
  precipitation,
  rainDays,  // days of at least 1 mm
  etoPan,
  etoPenman,
  etoRadiation,
  etoLinacre,
  etoHargreaves,
  etoFao56,  // computed per day from the readings and the site, never stored
};
inline constexpr std::size_t kElements = 15;

struct ElementInfo {
  Element element;
  std::string_view csvName;  // "maxTemp", as export names the field
  std::string_view unit;     // UTF-8, per day for a mean, per month for a total
  MonthlyKind kind;
};

inline constexpr std::array<ElementInfo, kElements> kElementTable{{
    {Element::maxTemp, "maxTemp", "°C", MonthlyKind::mean},
    {Element::minTemp, "minTemp", "°C", MonthlyKind::mean},
    {Element::meanTemp, "meanTemp", "°C", MonthlyKind::mean},
    {Element::dryBulbTemp, "dryBulbTemp", "°C", MonthlyKind::mean},
    {Element::relativeHumidity, "relativeHumidity", "%", MonthlyKind::mean},
    {Element::sunshineHours, "sunshineHours", "h/dia", MonthlyKind::mean},
    {Element::wind, "wind", "km/dia", MonthlyKind::mean},
    {Element::precipitation, "precipitation", "mm/mês", MonthlyKind::total},
    {Element::rainDays, "rainDays", "dias", MonthlyKind::count},
    {Element::etoPan, "etoPan", "mm/mês", MonthlyKind::total},
    {Element::etoPenman, "etoPenman", "mm/mês", MonthlyKind::total},
    {Element::etoRadiation, "etoRadiation", "mm/mês", MonthlyKind::total},
    {Element::etoLinacre, "etoLinacre", "mm/mês", MonthlyKind::total},
    {Element::etoHargreaves, "etoHargreaves", "mm/mês", MonthlyKind::total},
    {Element::etoFao56, "etoFao56", "mm/mês", MonthlyKind::total},
}};

constexpr std::size_t slotOf(Element e) { return static_cast<std::size_t>(e); }

// A rain day: at least this much rain (mm), the threshold of the ETCCDI's wet day too.
inline constexpr double kWetDayRain = 1.0;

// The values of the elements on one day; fao56 is the day's FAO-56 ETo (mm), missing when
// it has none or the site is not known. A missing reading gives missing values.
std::array<double, kElements> elementsOfDay(const records::DailyRecord& day, double fao56);

}  // namespace climate
