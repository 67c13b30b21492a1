// Making one day of the archive's rows.
#include "archive/day_rules.h"

#include <cmath>
#include <limits>

#include "archive/unit_conversions.h"
#include "eto/radiation_terms.h"

namespace archive {

namespace {

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

std::size_t at(Reading reading) { return static_cast<std::size_t>(reading); }

const ReadingSource& sourceOf(const std::vector<ReadingSource>& sources, Reading reading) {
  return sources[at(reading)];
}

records::RoundedDate roundedDate(const CalendarDay& date) {
  return {static_cast<std::int16_t>(date.day), static_cast<std::int16_t>(date.month),
          static_cast<std::int16_t>(date.year)};
}

ReadingSource pick(Reading reading, const ColumnSet& columns,
                   std::initializer_list<std::pair<Quantity, Source>> choices) {
  for (const auto& [quantity, source] : choices)
    if (const Column* column = columns.find(quantity)) return {reading, source, quantity, column->name};
  return {reading, Source::absent, Quantity::other, {}};
}

// The wet bulb of the dry bulb and the other reading its source names, counted.
double wetBulbOf(const ReadingSource& source, double dryBulb, double other, double wetBulb, DerivedCounts& counts) {
  double value = kMissing;
  switch (source.source) {
    case Source::column: return wetBulb;
    case Source::fromDewPoint:
      value = wetBulbFromDewPoint(dryBulb, other);
      if (!std::isnan(value)) ++counts.wetBulbFromDewPoint;
      return value;
    case Source::fromHumidity:
      value = wetBulbFromHumidity(dryBulb, other);
      if (!std::isnan(value)) ++counts.wetBulbFromHumidity;
      return value;
    default: return kMissing;
  }
}

double windOf(double speed, DerivedCounts& counts) {
  if (std::isnan(speed)) return kMissing;
  ++counts.windFrom10m;
  return typedWindFromSpeed(speed);
}

// The sunshine of a day's global radiation (kJ/m2), counted.
double sunshineOf(double radiationKj, const CalendarDay& date, const DayRules& rules, DerivedCounts& counts) {
  const double sunshine = sunshineFromRadiation(megajoulesFromKilojoules(radiationKj), roundedDate(date), rules.site);
  if (!std::isnan(sunshine)) ++counts.sunshineFromRadiation;
  return sunshine;
}

double of(const std::optional<RowValues>& row, Quantity quantity) { return row ? valueOf(*row, quantity) : kMissing; }

// The mean of the values present, or NaN when fewer than `needed` are.
double meanOf(const std::vector<double>& values, std::size_t needed) {
  double sum = 0;
  std::size_t count = 0;
  for (double v : values)
    if (!std::isnan(v)) {
      sum += v;
      ++count;
    }
  return count >= needed && count > 0 ? sum / static_cast<double>(count) : kMissing;
}

}  // namespace

std::vector<ReadingSource> readingSources(const ColumnSet& columns, Periodicity periodicity) {
  const bool daily = periodicity == Periodicity::daily;
  const bool hourly = periodicity == Periodicity::hourly;
  std::vector<ReadingSource> sources(kReadings);
  auto put = [&](ReadingSource source) { sources[at(source.reading)] = std::move(source); };
  put(daily ? pick(Reading::dryBulb, columns,
                   {{Quantity::meanTemp, Source::compensatedMean}, {Quantity::dryBulb, Source::column}})
            : pick(Reading::dryBulb, columns, {{Quantity::dryBulb, Source::column}}));
  put(pick(Reading::wetBulb, columns,
           {{Quantity::wetBulb, Source::column},
            {Quantity::dewPoint, Source::fromDewPoint},
            {daily ? Quantity::meanHumidity : Quantity::humidity, Source::fromHumidity},
            {daily ? Quantity::humidity : Quantity::meanHumidity, Source::fromHumidity}}));
  put(pick(Reading::maxTemp, columns, {{Quantity::maxTemp, Source::column}}));
  put(pick(Reading::minTemp, columns, {{Quantity::minTemp, Source::column}}));
  put(pick(Reading::sunshine, columns,
           {{Quantity::sunshine, Source::column}, {Quantity::radiation, Source::fromRadiation}}));
  put(pick(Reading::rain, columns, {{Quantity::rain, Source::column}}));
  put({Reading::pan, Source::absent, Quantity::other, {}});  // Piche is no Class A pan
  put(hourly
          ? pick(Reading::wind, columns, {{Quantity::wind, Source::windAt10m}, {Quantity::meanWind, Source::windAt10m}})
          : pick(Reading::wind, columns,
                 {{Quantity::meanWind, Source::windAt10m}, {Quantity::wind, Source::windAt10m}}));
  return sources;
}

std::array<double, kReadings> synopticReadings(const DayHours& hours, const CalendarDay& date,
                                               const std::vector<ReadingSource>& sources, const DayRules& rules,
                                               DerivedCounts& counts) {
  std::array<double, kReadings> r{};
  r.fill(kMissing);
  const std::optional<RowValues>& observation = hours[static_cast<std::size_t>(rules.observationHour)];
  const std::optional<RowValues>& midnight = hours[0];
  const std::optional<RowValues>& noon = hours[12];

  r[at(Reading::dryBulb)] = of(observation, Quantity::dryBulb);
  const ReadingSource& wet = sourceOf(sources, Reading::wetBulb);
  r[at(Reading::wetBulb)] = wetBulbOf(wet, r[at(Reading::dryBulb)], of(observation, wet.quantity),
                                      of(observation, Quantity::wetBulb), counts);
  r[at(Reading::maxTemp)] = of(midnight, Quantity::maxTemp);
  r[at(Reading::minTemp)] = of(noon, Quantity::minTemp);
  const ReadingSource& sun = sourceOf(sources, Reading::sunshine);
  r[at(Reading::sunshine)] = sun.source == Source::fromRadiation
                                 ? sunshineOf(of(midnight, Quantity::radiation), date, rules, counts)
                                 : of(midnight, Quantity::sunshine);
  r[at(Reading::rain)] = of(noon, Quantity::rain);

  const ReadingSource& wind = sourceOf(sources, Reading::wind);
  double speed = kMissing;
  if (wind.quantity == Quantity::meanWind) {
    // The day's mean is written on one of its rows, the 0000 row first.
    for (int hour : {0, 12, 18})
      if (std::isnan(speed)) speed = of(hours[static_cast<std::size_t>(hour)], Quantity::meanWind);
  } else if (wind.quantity == Quantity::wind) {
    speed = meanOf({of(hours[0], Quantity::wind), of(hours[12], Quantity::wind), of(hours[18], Quantity::wind)}, 3);
  }
  r[at(Reading::wind)] = windOf(speed, counts);
  return r;
}

int hoursPresent(const DayHours& hours) {
  int present = 0;
  for (const auto& hour : hours) present += hour.has_value();
  return present;
}

bool sunDownThroughHour(int utcHour, double longitude, double dayLength) {
  // The hour's middle in mean solar time at the site. The whole hour is dark when its middle
  // lies half an hour beyond sunrise or sunset; the equation of time (under 17 minutes) and
  // the refraction that lifts the sun a few minutes early are the margin beyond that. A wider
  // margin cost summer days their sunshine: the archive's null at a dark hour before dawn
  // then read as a missing hour of daylight.
  constexpr double kHalfHour = 0.5, kEquationOfTime = 17.0 / 60, kRefraction = 5.0 / 60;
  double middle = std::fmod(utcHour - 0.5 + longitude / 15, 24.0);
  if (middle < 0) middle += 24;
  return std::fabs(middle - 12) > dayLength / 2 + kHalfHour + kEquationOfTime + kRefraction;
}

std::array<double, kReadings> hourlyReadings(const DayHours& hours, const CalendarDay& date,
                                             const std::vector<ReadingSource>& sources, const DayRules& rules,
                                             DerivedCounts& counts) {
  std::array<double, kReadings> r{};
  r.fill(kMissing);
  const int present = hoursPresent(hours);
  auto valuesOf = [&](Quantity quantity) {
    std::vector<double> values;
    for (const auto& hour : hours) values.push_back(of(hour, quantity));
    return values;
  };
  auto extreme = [&](Quantity quantity, bool highest) {
    double best = kMissing;
    int count = 0;
    for (double v : valuesOf(quantity)) {
      if (std::isnan(v)) continue;
      ++count;
      if (std::isnan(best) || (highest ? v > best : v < best)) best = v;
    }
    return count >= kFewestHours ? best : kMissing;
  };

  const int noonUtcLocalHour = 12 + rules.utcOffset;  // 0-23: the offset is -12 to 11
  const auto noonUtc = static_cast<std::size_t>(noonUtcLocalHour);
  r[at(Reading::dryBulb)] = of(hours[noonUtc], Quantity::dryBulb);
  const ReadingSource& wet = sourceOf(sources, Reading::wetBulb);
  r[at(Reading::wetBulb)] = wetBulbOf(wet, r[at(Reading::dryBulb)], of(hours[noonUtc], wet.quantity),
                                      of(hours[noonUtc], Quantity::wetBulb), counts);
  r[at(Reading::maxTemp)] = extreme(Quantity::maxTemp, true);
  r[at(Reading::minTemp)] = extreme(Quantity::minTemp, false);

  double rain = 0;
  for (double v : valuesOf(Quantity::rain)) rain += v;  // NaN when any hour lacks it
  r[at(Reading::rain)] = rain;

  const ReadingSource& sun = sourceOf(sources, Reading::sunshine);
  if (sun.source == Source::fromRadiation && present >= kFewestHours) {
    const double dayLength = eto::dayLengthHours(roundedDate(date), rules.site);
    double radiation = 0;  // kJ/m2
    for (std::size_t local = 0; local < hours.size(); ++local) {
      const double kj = of(hours[local], Quantity::radiation);
      const int utcHour = static_cast<int>(local) - rules.utcOffset;
      if (std::isnan(kj) && sunDownThroughHour(utcHour, rules.site.longitude, dayLength)) continue;
      radiation += kj < 0 ? 0 : kj;
    }
    r[at(Reading::sunshine)] = sunshineOf(radiation, date, rules, counts);
  } else if (sun.source == Source::column) {
    double total = 0;
    for (double v : valuesOf(Quantity::sunshine)) total += v;
    r[at(Reading::sunshine)] = total;
  }
  r[at(Reading::wind)] = windOf(meanOf(valuesOf(sourceOf(sources, Reading::wind).quantity), kFewestHours), counts);
  return r;
}

std::array<double, kReadings> dailyReadings(const RowValues& row, const CalendarDay& date,
                                            const std::vector<ReadingSource>& sources, const DayRules& rules,
                                            DerivedCounts& counts) {
  std::array<double, kReadings> r{};
  r.fill(kMissing);
  const ReadingSource& dry = sourceOf(sources, Reading::dryBulb);
  r[at(Reading::dryBulb)] = dry.source == Source::absent ? kMissing : valueOf(row, dry.quantity);
  if (dry.source == Source::compensatedMean && !std::isnan(r[at(Reading::dryBulb)])) ++counts.dryBulbFromMean;
  const ReadingSource& wet = sourceOf(sources, Reading::wetBulb);
  r[at(Reading::wetBulb)] =
      wetBulbOf(wet, r[at(Reading::dryBulb)], wet.source == Source::absent ? kMissing : valueOf(row, wet.quantity),
                valueOf(row, Quantity::wetBulb), counts);
  r[at(Reading::maxTemp)] = valueOf(row, Quantity::maxTemp);
  r[at(Reading::minTemp)] = valueOf(row, Quantity::minTemp);
  const ReadingSource& sun = sourceOf(sources, Reading::sunshine);
  r[at(Reading::sunshine)] = sun.source == Source::fromRadiation
                                 ? sunshineOf(valueOf(row, Quantity::radiation), date, rules, counts)
                                 : valueOf(row, Quantity::sunshine);
  r[at(Reading::rain)] = valueOf(row, Quantity::rain);
  const ReadingSource& wind = sourceOf(sources, Reading::wind);
  r[at(Reading::wind)] = windOf(wind.source == Source::absent ? kMissing : valueOf(row, wind.quantity), counts);
  return r;
}

}  // namespace archive
