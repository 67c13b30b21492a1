// The days of the benchmark station, 1901 onwards: plausible days of a tropical station,
// a yearly cycle plus a little noise in every value, so every field carries eleven
// significant digits as a real file does. The same sequence on every run.
#pragma once

#include <cmath>
#include <cstdint>

#include "records/date.h"
#include "records/daily_record.h"
#include "records/record_fields.h"

namespace benchfixture {

inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2000;
inline constexpr int kCenturyDays = 36525;

// Calls visit(record) for every day of `years` years from kFirstYear on, in file order.
template <typename Visit>
void forEachBenchDay(int years, Visit visit) {
  std::uint64_t seed = 1995;
  auto noise = [&seed] {  // deterministic, in [-0.5, 0.5)
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(seed >> 11) / 9007199254740992.0 - 0.5;
  };
  for (int year = kFirstYear; year < kFirstYear + years; ++year) {
    int dayOfYear = 0;
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= records::daysInMonth(month, year); ++day, ++dayOfYear) {
        const double season = std::cos(2 * 3.14159265358979 * (dayOfYear - 15) / 365.25);
        records::DailyRecord r;
        r.day = day, r.month = month, r.year = year;
        r.dryBulbTemp = 24 + 3 * season + 2 * noise();
        r.wetBulbTemp = r.dryBulbTemp - 4 - noise();
        r.maxTemp = r.dryBulbTemp + 6 + noise();
        r.minTemp = r.dryBulbTemp - 7 + noise();
        r.sunshineHours = 7 + 2 * noise();
        r.precipitation = noise() > 0.2 ? 30 * (noise() + 0.5) : 0;
        r.panEvaporation = 5 + 1.5 * season + noise();
        r.wind = 1.15 * (150 + 60 * noise());
        r.meanTemp = (r.maxTemp + r.minTemp) / 2;
        r.relativeHumidity = 70 - 10 * season + 8 * noise();
        r.panCoefficient = 0.75 + 0.1 * noise();
        r.etoPan = r.panEvaporation * r.panCoefficient;
        r.etoPenman = 4.5 + season + noise();
        r.etoRadiation = 4.8 + season + noise();
        r.etoLinacre = 5.1 + season + noise();
        r.etoHargreaves = 5.4 + season + noise();
        visit(r);
      }
  }
}

// The holes of the benchmark's record with holes: about 0.5 % of the days not observed at
// all, and of the other days about 5 % of the readings missing, each reading on its own.
inline constexpr double kMissingDayShare = 0.005;
inline constexpr double kMissingReadingShare = 0.05;

// The same days as forEachBenchDay with those holes (a NaN for each missing value, the
// derived values missing with their readings), drawn from a sequence of their own so that
// the complete record stays as it is.
template <typename Visit>
void forEachBenchDayWithHoles(int years, Visit visit) {
  std::uint64_t seed = 2021;
  auto chance = [&seed] {  // deterministic, in [0, 1)
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(seed >> 11) / 9007199254740992.0;
  };
  forEachBenchDay(years, [&](records::DailyRecord r) {
    if (chance() < kMissingDayShare) {
      visit(records::missingDay({r.day, r.month, r.year}));
      return;
    }
    for (std::size_t field : records::kReadingFields)
      if (chance() < kMissingReadingShare) r.*records::kRecordFields[field].member = records::kMissing;
    records::markDerivedOfMissing(r);
    visit(r);
  });
}

}  // namespace benchfixture
