// Errors of eight kinds planted into a real record, thirty of each with a fixed seed: the
// share the check catches of each kind, and the share of values it flags on the record
// without them. The record: Belo Horizonte (INMET 83587), 2003-2010, as `solanta import
// --from inmet --fill-gaps --implausible missing` reads the archive's daily CSV
// (csv/dados_83587_D_1990-01-01_2020-12-31.csv of the shared INMET files) and `export --typed`
// writes it, the wet bulb and the wind rounded to 0.1 (fixtures/belo_horizonte_2003_2010.csv).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "check/missing_marks.h"
#include "check/record_check.h"
#include "check/record_survey.h"
#include "eto/day_intake.h"
#include "records/date.h"
#include "records/record_fields.h"
#include "support/station_fixture.h"

namespace {

// The fixture site's coefficients, at Belo Horizonte's place.
records::SiteConfig beloHorizonte() {
  records::SiteConfig site = testsupport::fixtureSite();
  site.latitude = -19.93444444;
  site.altitude = 915.47;
  site.longitude = -43.95222222;
  return site;
}

double cell(const std::string& text) { return text.empty() ? records::kMissing : std::stod(text); }

// The days of the fixture with their derived values, as the import stores them.
std::vector<records::DailyRecord> fixtureDays() {
  std::ifstream in(std::string(SOLANTA_TEST_DIR) + "/check/fixtures/belo_horizonte_2003_2010.csv");
  std::vector<records::DailyRecord> days;
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream cells(line);
    for (std::string c; std::getline(cells, c, ',');) f.push_back(c);
    f.resize(9);
    records::DailyRecord r{};
    r.year = std::stod(f[0].substr(0, 4));
    r.month = std::stod(f[0].substr(5, 2));
    r.day = std::stod(f[0].substr(8, 2));
    r.dryBulbTemp = cell(f[1]);
    r.wetBulbTemp = cell(f[2]);
    r.maxTemp = cell(f[3]);
    r.minTemp = cell(f[4]);
    r.sunshineHours = cell(f[5]);
    r.precipitation = cell(f[6]);
    r.panEvaporation = cell(f[7]);
    r.wind = records::scaledWind(cell(f[8]));
    days.push_back(r);
  }
  return days;
}

// The day with its derived values recomputed; as it was when the intake refuses it.
records::DailyRecord computed(const records::DailyRecord& day) {
  std::variant<eto::TakenDay, eto::DayRefusal> taken = eto::DayIntake(beloHorizonte()).recompute(day);
  if (auto* ok = std::get_if<eto::TakenDay>(&taken)) return ok->record;
  return day;
}

// Every finding of the check on the days, lines from 1.
std::vector<check::Finding> checkDays(const std::vector<records::DailyRecord>& days) {
  check::RecordSurvey survey;
  for (std::size_t i = 0; i < days.size(); ++i) survey.add(days[i], static_cast<long>(i) + 1);
  std::vector<check::Finding> found;
  check::RecordCheck check(beloHorizonte(), survey.finish(), [&found](const check::Finding& f) { found.push_back(f); });
  for (std::size_t i = 0; i < days.size(); ++i) check.add(days[i], static_cast<long>(i) + 1);
  check.finish();
  return found;
}

constexpr std::size_t kDry = records::fieldIndex(&records::DailyRecord::dryBulbTemp);
constexpr std::size_t kWet = records::fieldIndex(&records::DailyRecord::wetBulbTemp);
constexpr std::size_t kMax = records::fieldIndex(&records::DailyRecord::maxTemp);
constexpr std::size_t kMin = records::fieldIndex(&records::DailyRecord::minTemp);
constexpr std::size_t kSun = records::fieldIndex(&records::DailyRecord::sunshineHours);
constexpr std::size_t kRain = records::fieldIndex(&records::DailyRecord::precipitation);

double& valueOf(records::DailyRecord& day, std::size_t field) { return day.*records::kRecordFields[field].member; }

// One planted error: the lines and readings it changed (any finding on one of them catches it).
struct Planted {
  std::vector<std::pair<long, std::size_t>> values;
};

struct Kind {
  const char* name;
  // Plants one error at index `at` when the day allows it; false to try another day.
  std::function<bool(std::vector<records::DailyRecord>&, std::size_t at, std::mt19937&, Planted&)> plant;
  double leastCaught;  // the share the test holds the check to
};

bool present(const records::DailyRecord& day, std::size_t field) {
  return !records::isMissing(day.*records::kRecordFields[field].member);
}

const std::vector<Kind>& kinds() {
  static const std::vector<Kind> all = {
      {"digit slip x10 (temperature)",
       [](auto& days, std::size_t at, std::mt19937& random, Planted& p) {
         const std::size_t field = std::vector<std::size_t>{kDry, kWet, kMax, kMin}[random() % 4];
         if (!present(days[at], field) || std::fabs(valueOf(days[at], field)) < 1) return false;
         valueOf(days[at], field) *= 10;
         p.values.push_back({static_cast<long>(at) + 1, field});
         return true;
       },
       1.0},
      {"sign (extreme)",
       [](auto& days, std::size_t at, std::mt19937& random, Planted& p) {
         const std::size_t field = random() % 2 ? kMax : kMin;
         if (!present(days[at], field) || valueOf(days[at], field) < 3) return false;
         valueOf(days[at], field) = -valueOf(days[at], field);
         p.values.push_back({static_cast<long>(at) + 1, field});
         return true;
       },
       1.0},
      {"swapped extremes",
       [](auto& days, std::size_t at, std::mt19937&, Planted& p) {
         records::DailyRecord& d = days[at];
         if (!present(d, kMax) || !present(d, kMin) || d.maxTemp - d.minTemp < 2) return false;
         std::swap(d.maxTemp, d.minTemp);
         p.values = {{static_cast<long>(at) + 1, kMax}, {static_cast<long>(at) + 1, kMin}};
         return true;
       },
       1.0},
      {"repeated streak (maximum, 10 days)",
       [](auto& days, std::size_t at, std::mt19937&, Planted& p) {
         if (at + 10 > days.size()) return false;
         for (std::size_t k = at; k < at + 10; ++k)
           if (!present(days[k], kMax)) return false;
         for (std::size_t k = at; k < at + 10; ++k) {
           days[k].maxTemp = days[at].maxTemp;
           p.values.push_back({static_cast<long>(k) + 1, kMax});
         }
         return true;
       },
       0.9},
      {"month copied from another year",
       [](auto& days, std::size_t at, std::mt19937& random, Planted& p) {
         // From the first of the month at `at`, every reading of the same month of another
         // year; a month copied or copied from once is left alone, so that each copy stays one.
         static std::set<long> used;
         auto firstOf = [&days](double year, double month) -> std::optional<std::size_t> {
           for (std::size_t i = 0; i < days.size(); ++i)
             if (days[i].year == year && days[i].month == month && days[i].day == 1) return i;
           return std::nullopt;
         };
         while (at < days.size() && days[at].day != 1) ++at;
         if (at + 31 >= days.size() || days[at].month == 2) return false;
         const double year = days[at].year + (random() % 2 ? 1.0 : -1.0) * static_cast<double>(1 + random() % 3);
         const std::optional<std::size_t> source = firstOf(year, days[at].month);
         const long target = static_cast<long>(days[at].year) * 12 + static_cast<long>(days[at].month);
         const long from = static_cast<long>(year) * 12 + static_cast<long>(days[at].month);
         if (!source || *source + 31 >= days.size() || used.count(target) || used.count(from)) return false;
         used.insert(target);
         used.insert(from);
         for (std::size_t k = 0; k < 31 && days[at + k].month == days[at].month; ++k) {
           for (std::size_t field : records::kReadingFields)
             valueOf(days[at + k], field) = valueOf(days[*source + k], field);
           p.values.push_back({static_cast<long>(at + k) + 1, kMax});
         }
         return true;
       },
       0.9},
      {"spike of 12 degC (extreme)",
       [](auto& days, std::size_t at, std::mt19937& random, Planted& p) {
         const std::size_t field = random() % 2 ? kMax : kMin;
         if (at == 0 || at + 1 >= days.size()) return false;
         for (std::size_t k = at - 1; k <= at + 1; ++k)
           if (!present(days[k], field)) return false;
         valueOf(days[at], field) += random() % 2 ? 12 : -12;
         p.values.push_back({static_cast<long>(at) + 1, field});
         return true;
       },
       0.8},
      {"rain in tenths of a millimetre (x10)",
       [](auto& days, std::size_t at, std::mt19937&, Planted& p) {
         if (!present(days[at], kRain) || days[at].precipitation < 2) return false;
         days[at].precipitation *= 10;
         p.values.push_back({static_cast<long>(at) + 1, kRain});
         return true;
       },
       // One day of 5 mm read as 50 mm is a plausible storm: only the largest stand out.
       0.1},
      {"decimal comma lost (sunshine)",
       [](auto& days, std::size_t at, std::mt19937&, Planted& p) {
         if (!present(days[at], kSun) || days[at].sunshineHours < 1) return false;
         days[at].sunshineHours *= 10;
         p.values.push_back({static_cast<long>(at) + 1, kSun});
         return true;
       },
       1.0},
  };
  return all;
}

// The readings the findings point at (line, field); the copied months' whole spans.
std::set<std::pair<long, std::size_t>> flagged(const std::vector<check::Finding>& found) {
  std::set<std::pair<long, std::size_t>> values;
  for (const check::Finding& f : found) {
    if (!check::pointsAtReading(f)) continue;
    for (long line = f.line; line <= std::max(f.line, f.lastLine); ++line) values.insert({line, f.field});
  }
  return values;
}

constexpr int kPlantedOfEachKind = 30;

TEST(PlantedErrors, EachKindIsCaughtAndTheCleanRecordIsLittleFlagged) {
  std::vector<records::DailyRecord> clean = fixtureDays();
  ASSERT_GT(clean.size(), 2900u) << "the fixture is missing";
  for (records::DailyRecord& d : clean) d = computed(d);

  const std::set<std::pair<long, std::size_t>> cleanFlags = flagged(checkDays(clean));
  long values = 0;
  for (const records::DailyRecord& d : clean)
    for (std::size_t field : records::kReadingFields) values += present(d, field);
  const double falseShare = static_cast<double>(cleanFlags.size()) / static_cast<double>(values);
  std::cout << "clean record: " << cleanFlags.size() << " of " << values << " values flagged (" << 100 * falseShare
            << " %)\n";
  EXPECT_LT(falseShare, 0.002);

  for (std::size_t k = 0; k < kinds().size(); ++k) {
    const Kind& kind = kinds()[k];
    std::mt19937 random(20270104u + static_cast<unsigned>(k));
    std::vector<records::DailyRecord> days = clean;
    std::vector<Planted> planted;
    // Thirty errors, each in its own stretch of the record so that none hides another.
    const std::size_t stretch = days.size() / kPlantedOfEachKind;
    for (int e = 0; e < kPlantedOfEachKind; ++e) {
      // In its stretch, else (a dry season without rain to change) anywhere not yet changed.
      for (int attempt = 0; attempt < 2000; ++attempt) {
        const std::size_t at = attempt < 200 ? static_cast<std::size_t>(e) * stretch + 3 + random() % (stretch - 45)
                                             : 3 + random() % (days.size() - 45);
        bool taken = false;
        for (const Planted& earlier : planted)
          for (const auto& value : earlier.values) taken = taken || value.first == static_cast<long>(at) + 1;
        if (taken) continue;
        Planted p;
        if (kind.plant(days, at, random, p)) {
          planted.push_back(p);
          break;
        }
      }
    }
    ASSERT_EQ(planted.size(), static_cast<std::size_t>(kPlantedOfEachKind)) << kind.name;
    for (records::DailyRecord& d : days) d = computed(d);
    const std::set<std::pair<long, std::size_t>> flags = flagged(checkDays(days));
    int caught = 0;
    for (const Planted& p : planted) {
      bool any = false;
      for (const auto& value : p.values) any = any || flags.count(value) > 0;
      caught += any;
    }
    const double share = static_cast<double>(caught) / kPlantedOfEachKind;
    std::cout << kind.name << ": " << caught << " of " << kPlantedOfEachKind << " caught\n";
    EXPECT_GE(share, kind.leastCaught) << kind.name;
  }
}

}  // namespace
