// Making one day of the archive's rows.
#include "archive/day_rules.h"

#include <cmath>
#include <limits>

#include "archive/unit_conversions.h"
#include "archive/sun_hours.h"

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

std::vector<ReadingSource> readingSources(const ArchiveHeader& header) {
  const ColumnSet& columns = header.columns;
  const bool daily = header.periodicity == Periodicity::daily;
  const bool hourly = header.periodicity == Periodicity::hourly;
  std::vector<ReadingSource> sources(kReadings);
  auto put = [&](ReadingSource source) { sources[at(source.reading)] = std::move(source); };
  // A daily file gives means only; a file of synoptic rows without bulbs gives the day's mean
  // on one of its rows. Either stands for the bulb readings, as an approximation.
  ReadingSource dry = daily ? pick(Reading::dryBulb, columns,
                                   {{Quantity::meanTemp, Source::dailyMean}, {Quantity::dryBulb, Source::column}})
                            : pick(Reading::dryBulb, columns, {{Quantity::dryBulb, Source::column}});
  if (dry.source == Source::absent && !hourly)
    dry = pick(Reading::dryBulb, columns, {{Quantity::meanTemp, Source::dailyMean}});
  const bool fromMeans = dry.source == Source::dailyMean;
  put(dry);
  put(fromMeans ? pick(Reading::wetBulb, columns,
                       {{Quantity::meanHumidity, Source::fromHumidity},
                        {Quantity::dewPoint, Source::fromDewPoint},
                        {Quantity::humidity, Source::fromHumidity}})
                : pick(Reading::wetBulb, columns,
                       {{Quantity::wetBulb, Source::column},
                        {Quantity::dewPoint, Source::fromDewPoint},
                        {Quantity::humidity, Source::fromHumidity},
                        {Quantity::meanHumidity, Source::fromHumidity}}));
  put(pick(Reading::maxTemp, columns, {{Quantity::maxTemp, Source::column}}));
  put(pick(Reading::minTemp, columns, {{Quantity::minTemp, Source::column}}));
  ReadingSource sun = pick(Reading::sunshine, columns,
                           {{Quantity::sunshine, Source::column}, {Quantity::radiation, Source::fromRadiation}});
  if (hourly && sun.source == Source::column) sun.source = Source::sumOfHours;
  put(sun);
  ReadingSource rain = pick(Reading::rain, columns, {{Quantity::rain, Source::column}});
  if (rain.source == Source::column && hourly) rain.source = Source::sumOfHours;
  if (rain.source == Source::column && header.periodicity == Periodicity::synoptic)
    rain.source = header.layout == ArchiveLayout::conventionalText ? Source::atTwelveUtc : Source::toTwelveUtc;
  put(rain);
  put({Reading::pan, Source::absent, Quantity::other, {}});  // Piche is no Class A pan
  put(hourly
          ? pick(Reading::wind, columns, {{Quantity::wind, Source::windAt10m}, {Quantity::meanWind, Source::windAt10m}})
          : pick(Reading::wind, columns,
                 {{Quantity::meanWind, Source::windAt10m}, {Quantity::wind, Source::windAt10m}}));
  return sources;
}

namespace {

constexpr std::uint32_t bitOf(int utcHour) { return std::uint32_t{1} << static_cast<unsigned>(utcHour); }

// The value of the first synoptic row (0000, 1200, 1800) that has one: a day's value the
// archive writes on one of its rows; the row is noted in `rows`.
double firstOfTheRows(const DayHours& hours, Quantity quantity, std::uint32_t& rows) {
  for (int hour : {0, 12, 18}) {
    const double value = of(hours[static_cast<std::size_t>(hour)], quantity);
    if (!std::isnan(value)) {
      rows |= bitOf(hour);
      return value;
    }
  }
  return kMissing;
}

// The value of one row, its hour noted in `rows` when it gives one.
double ofRow(const DayHours& hours, int hour, Quantity quantity, std::uint32_t& rows) {
  const double value = of(hours[static_cast<std::size_t>(hour)], quantity);
  if (!std::isnan(value)) rows |= bitOf(hour);
  return value;
}

}  // namespace

std::array<double, kReadings> synopticReadings(const SynopticDay& day, const CalendarDay& date,
                                               const std::vector<ReadingSource>& sources, const DayRules& rules,
                                               DerivedCounts& counts) {
  const DayHours& hours = day.hours;
  std::array<double, kReadings> r{};
  r.fill(kMissing);
  auto& rows = counts.utcRows;
  const int observation = rules.observationHour;

  const ReadingSource& dry = sourceOf(sources, Reading::dryBulb);
  const ReadingSource& wet = sourceOf(sources, Reading::wetBulb);
  if (dry.source == Source::dailyMean) {
    r[at(Reading::dryBulb)] = firstOfTheRows(hours, Quantity::meanTemp, rows[at(Reading::dryBulb)]);
    if (!std::isnan(r[at(Reading::dryBulb)])) ++counts.dryBulbFromMean;
    std::uint32_t wetRows = 0;
    const double other = wet.source == Source::absent ? kMissing : firstOfTheRows(hours, wet.quantity, wetRows);
    r[at(Reading::wetBulb)] = wetBulbOf(wet, r[at(Reading::dryBulb)], other, kMissing, counts);
    if (!std::isnan(r[at(Reading::wetBulb)])) rows[at(Reading::wetBulb)] |= wetRows;
  } else {
    std::uint32_t dryRows = 0;
    std::uint32_t wetRows = 0;
    r[at(Reading::dryBulb)] = ofRow(hours, observation, Quantity::dryBulb, dryRows);
    const double other = wet.source == Source::absent ? kMissing : ofRow(hours, observation, wet.quantity, wetRows);
    r[at(Reading::wetBulb)] =
        wetBulbOf(wet, r[at(Reading::dryBulb)], other, of(hours[static_cast<std::size_t>(observation)], Quantity::wetBulb),
                  counts);
    rows[at(Reading::dryBulb)] |= dryRows;
    if (!std::isnan(r[at(Reading::wetBulb)])) rows[at(Reading::wetBulb)] |= wetRows;
  }
  r[at(Reading::maxTemp)] = ofRow(hours, 0, Quantity::maxTemp, rows[at(Reading::maxTemp)]);
  r[at(Reading::minTemp)] = ofRow(hours, 12, Quantity::minTemp, rows[at(Reading::minTemp)]);
  const ReadingSource& sun = sourceOf(sources, Reading::sunshine);
  if (sun.source == Source::fromRadiation) {
    const double kj = ofRow(hours, 0, Quantity::radiation, rows[at(Reading::sunshine)]);
    r[at(Reading::sunshine)] = sunshineOf(kj, date, rules, counts);
  } else {
    r[at(Reading::sunshine)] = ofRow(hours, 0, Quantity::sunshine, rows[at(Reading::sunshine)]);
  }
  const ReadingSource& rain = sourceOf(sources, Reading::rain);
  if (rain.source == Source::toTwelveUtc) {
    // Each row holds the rain since the observation before: the 1800 row of the day before its
    // 12-18 UTC, the date's 0000 row 18-24 UTC and its 1200 row 00-12 UTC.
    const double evening = day.eveningBefore ? valueOf(*day.eveningBefore, Quantity::rain) : kMissing;
    r[at(Reading::rain)] = evening + of(hours[0], Quantity::rain) + of(hours[12], Quantity::rain);
  } else if (rain.source == Source::atTwelveUtc) {
    r[at(Reading::rain)] = ofRow(hours, 12, Quantity::rain, rows[at(Reading::rain)]);
  }

  const ReadingSource& wind = sourceOf(sources, Reading::wind);
  double speed = kMissing;
  if (wind.quantity == Quantity::meanWind) {
    // The day's mean is written on one of its rows, the 0000 row first.
    speed = firstOfTheRows(hours, Quantity::meanWind, rows[at(Reading::wind)]);
  } else if (wind.quantity == Quantity::wind) {
    speed = meanOf({of(hours[0], Quantity::wind), of(hours[12], Quantity::wind), of(hours[18], Quantity::wind)}, 3);
    if (!std::isnan(speed)) rows[at(Reading::wind)] |= bitOf(0) | bitOf(12) | bitOf(18);
  }
  r[at(Reading::wind)] = windOf(speed, counts);
  return r;
}

int hoursPresent(const DayHours& hours) {
  int present = 0;
  for (const auto& hour : hours) present += hour.has_value();
  return present;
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
    double radiation = 0;  // kJ/m2
    bool lowSunBlank = false;
    for (std::size_t local = 0; local < hours.size(); ++local) {
      const double kj = of(hours[local], Quantity::radiation);
      const int utcHour = static_cast<int>(local) - rules.utcOffset;
      if (std::isnan(kj) && isLowSunHour(date, utcHour, rules.site.latitude, rules.site.longitude)) {
        // Dark, or the first or last sun of the day: nothing to speak of.
        lowSunBlank = lowSunBlank || extraterrestrialOfHourKj(date, utcHour - 1, rules.site.latitude,
                                                              rules.site.longitude) > 0;
        continue;
      }
      radiation += kj < 0 ? 0 : kj;
    }
    r[at(Reading::sunshine)] = sunshineOf(radiation, date, rules, counts);
    if (lowSunBlank && !std::isnan(r[at(Reading::sunshine)])) ++counts.sunshineWithLowSunBlank;
  } else if (sun.source == Source::sumOfHours || sun.source == Source::column) {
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
  if (dry.source == Source::dailyMean && !std::isnan(r[at(Reading::dryBulb)])) ++counts.dryBulbFromMean;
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
