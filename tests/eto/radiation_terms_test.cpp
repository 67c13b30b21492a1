// Day of year, sunset hour angle and the radiation terms of one day.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "records/date.h"

#include "eto/humidity.h"
#include "eto/radiation_terms.h"
#include "worked_day.h"

namespace {

using eto_test::Expected;

struct DayOfYearCase {
  records::RoundedDate date;
  int dayOfYear;
};

TEST(DayOfYear, EveryYearDivisibleByFourIsALeapYear) {
  const DayOfYearCase cases[] = {
      {{1, 1, 1995}, 1},    {{15, 7, 1995}, 196},  {{1, 3, 1995}, 60},  {{1, 3, 1996}, 61},
      {{1, 3, 1900}, 61},   {{1, 3, 2100}, 61},    {{31, 12, 1995}, 365}, {{31, 12, 1996}, 366},
      {{0, 1, 1995}, 0},    {{-3, 0, 1995}, -3},
  };
  for (const DayOfYearCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.date.dayInt << "/" << c.date.monthInt << "/" << c.date.yearInt);
    EXPECT_EQ(eto::computeDayOfYear(c.date), c.dayOfYear);
  }
}

// The day of the year as the month lengths add up, one month after the other.
std::int16_t dayOfYearByMonths(const records::RoundedDate& date) {
  std::int16_t dayOfYear = date.dayInt;
  for (std::int16_t month = 1; month < date.monthInt; ++month)
    dayOfYear = static_cast<std::int16_t>(dayOfYear + records::daysInMonth(month, date.yearInt));
  return dayOfYear;
}

TEST(DayOfYear, TheTableGivesWhatTheMonthsAddUpTo) {
  for (int year : {-5, -4, -1, 0, 1, 1900, 1995, 1996, 2000, 32767})
    for (int month = -3; month <= 20; ++month)
      for (int day : {-32768, -40, -1, 0, 1, 15, 28, 29, 30, 31, 32, 400, 32500, 32767}) {
        const records::RoundedDate date{static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
                                        static_cast<std::int16_t>(year)};
        ASSERT_EQ(eto::computeDayOfYear(date), dayOfYearByMonths(date)) << day << "/" << month << "/" << year;
      }
}

struct SunsetCase {
  double cosSunsetAngle;
  double sunsetHourAngle;  // rad
};

TEST(SunsetHourAngle, SteppedSearchAlwaysEnds) {
  const SunsetCase cases[] = {
      {0.147724, 1.423},        // worked day: acos 1.42248 rounded up to 0.001
      {0.0, 1.571},             // equator
      {1.0, 0.001},             // the sun does not rise: the first candidate
      {2.46, 0.001},
      {-0.9999999, 3.142},      // the first candidate past pi still qualifies
      {-0.99999995, std::numbers::pi},  // no candidate up to the first past pi: 24 hours
      {-1.0, std::numbers::pi},
      {-2.46, std::numbers::pi},
      {NAN, std::numbers::pi},
  };
  for (const SunsetCase& c : cases) {
    SCOPED_TRACE(c.cosSunsetAngle);
    EXPECT_NEAR(eto::computeSunsetHourAngle(c.cosSunsetAngle), c.sunsetHourAngle, 1e-9);
  }
}

// The search as it was first written: one step of 0.001 rad at a time.
double steppedSunsetHourAngle(double cosSunsetAngle) {
  double candidate = 0;
  for (;;) {
    candidate += 0.001;
    if (std::cos(candidate) <= cosSunsetAngle) return candidate;
    if (candidate > std::numbers::pi) return std::numbers::pi;
  }
}

TEST(SunsetHourAngle, BisectionFindsTheCandidateTheStepsReach) {
  std::vector<double> cosines;
  // Every candidate's own cosine and its neighbours, where a search off by one would show.
  double candidate = 0;
  do {
    candidate += 0.001;
    const double c = std::cos(candidate);
    cosines.insert(cosines.end(), {c, std::nextafter(c, -2.0), std::nextafter(c, 2.0)});
  } while (!(candidate > std::numbers::pi));
  for (int i = 0; i <= 2000; ++i) cosines.push_back(-1.1 + 2.2 * i / 2000);
  for (double c : cosines) {
    SCOPED_TRACE(c);
    ASSERT_EQ(eto::computeSunsetHourAngle(c), steppedSunsetHourAngle(c));
  }
}

class RadiationTerms : public testing::Test {
 protected:
  void compute(const records::RoundedDate& date, double sunshineHours) {
    terms = eto::computeRadiationTerms(date, site, sunshineHours, 23, actualVapourPressure);
  }
  records::SiteConfig site = eto_test::workedSite();
  // The worked day's vapour pressure comes from its psychrometer readings (about 14.6 mmHg).
  const double actualVapourPressure = eto::computeHumidity(25, 20).actualVapourPressure;
  eto::RadiationTerms terms{};
};

TEST_F(RadiationTerms, WorkedDay) {
  compute(eto_test::workedDate, 8);
  EXPECT_EQ(terms.dayOfYear, 196);
  const Expected expected[] = {
      {"declination, rad", terms.solarDeclination, 0.378, 0.0005},
      {"cos sunset angle", terms.cosSunsetAngle, 0.148, 0.0005},
      {"sunset hour angle, rad", terms.sunsetHourAngle, 1.423, 1e-9},
      {"day length, h", terms.dayLength, 10.87, 0.005},
      {"eccentricity factor", terms.eccentricityFactor, 0.967, 0.0005},
      {"Ra, MJ/m2/day", terms.extraterrestrialRadiation, 24.7, 0.05},
      {"Rs", terms.solarRadiation, 15.2, 0.05},
      {"Rns", terms.netShortwaveRadiation, 11.7, 0.05},
      {"Rnl", terms.netLongwaveRadiation, -6.20, 0.005},
      {"Rn", terms.netRadiation, 5.54, 0.005},
  };
  for (const Expected& e : expected) EXPECT_NEAR(e.actual, e.worked, e.tolerance) << e.name;
}

TEST_F(RadiationTerms, FirstOfJanuaryStartsTheDayAngle) {
  compute({1, 1, 1995}, 8);
  EXPECT_EQ(terms.dayAngle, 0);
  EXPECT_NEAR(terms.solarDeclination, -0.402, 0.0005);
  EXPECT_NEAR(terms.eccentricityFactor, 1.035, 0.0005);
}

TEST_F(RadiationTerms, LastDayOfALeapYearClosesTheCircle) {
  compute({31, 12, 1996}, 8);
  EXPECT_EQ(terms.dayOfYear, 366);
  EXPECT_EQ(terms.dayAngle, 6.2831853);
}

TEST_F(RadiationTerms, EquatorHasAlmostTwelveHours) {
  site.latitude = 0;
  compute(eto_test::workedDate, 8);
  EXPECT_EQ(terms.cosSunsetAngle, 0);
  EXPECT_NEAR(terms.sunsetHourAngle, 1.571, 1e-9);
  EXPECT_NEAR(terms.dayLength, 12.0016, 0.00005);
}

TEST_F(RadiationTerms, ZeroSunshineLeavesTheDiffuseShareAndATenthOfTheLongwaveLoss) {
  compute(eto_test::workedDate, 0);
  EXPECT_DOUBLE_EQ(terms.solarRadiation, site.angstromA * terms.extraterrestrialRadiation);
  const double overcastLoss = terms.netLongwaveRadiation;
  compute(eto_test::workedDate, terms.dayLength);  // n = N: cloud factor 1
  EXPECT_NEAR(overcastLoss / terms.netLongwaveRadiation, 0.1, 1e-12);
}

TEST_F(RadiationTerms, PolarDayLastsTwentyFourHours) {
  site.latitude = 80;
  compute({21, 6, 1995}, 20);
  EXPECT_LT(terms.cosSunsetAngle, -1);
  EXPECT_EQ(terms.sunsetHourAngle, std::numbers::pi);
  EXPECT_NEAR(terms.dayLength, 24, 1e-6);
  EXPECT_TRUE(std::isfinite(terms.netRadiation));
  EXPECT_GT(terms.extraterrestrialRadiation, 40);
}

TEST_F(RadiationTerms, PolarNightKeepsTheFirstCandidate) {
  for (double latitude : {80.0, -80.0}) {
    site.latitude = latitude;
    compute(latitude > 0 ? records::RoundedDate{21, 12, 1995} : records::RoundedDate{21, 6, 1995}, 0);
    EXPECT_GT(terms.cosSunsetAngle, 1) << latitude;
    EXPECT_NEAR(terms.sunsetHourAngle, 0.001, 1e-12) << latitude;
    EXPECT_NEAR(terms.dayLength, 0.0076, 0.00005) << latitude;
  }
}

}  // namespace

namespace {

// The terms of a day that depend only on its day of the year and the latitude, by the
// formulas alone.
struct Sky {
  double dayAngle, declination, latitude, cosSunsetAngle, sunsetHourAngle, dayLength, eccentricity, ra;
};
Sky skyByTheFormulas(std::int16_t dayOfYear, double latitudeDegrees) {
  Sky s{};
  s.dayAngle = (dayOfYear - 1) * 6.2831853 / 365;
  const double a = s.dayAngle;
  s.declination = 0.006918 - 0.399912 * std::cos(a) + 0.070257 * std::sin(a) - 0.006758 * std::cos(2 * a) +
                  0.000907 * std::sin(2 * a) - 0.002697 * std::cos(3 * a) + 0.00148 * std::sin(3 * a);
  s.latitude = latitudeDegrees / 57.2957795;
  s.cosSunsetAngle =
      -(std::sin(s.latitude) / std::cos(s.latitude)) * (std::sin(s.declination) / std::cos(s.declination));
  s.sunsetHourAngle = eto::computeSunsetHourAngle(s.cosSunsetAngle);
  s.dayLength = 2 * s.sunsetHourAngle * 57.2957795 / 15;
  s.eccentricity = 1.00011 + 0.034221 * std::cos(a) + 0.00128 * std::sin(a) + 0.000719 * std::cos(2 * a) +
                   0.000077 * std::sin(2 * a);
  s.ra = 37.6 * s.eccentricity *
         (s.sunsetHourAngle * std::sin(s.latitude) * std::sin(s.declination) +
          std::cos(s.latitude) * std::cos(s.declination) * std::sin(s.sunsetHourAngle));
  return s;
}

bool asTheFormulas(const eto::RadiationTerms& t, double latitudeDegrees) {
  const Sky s = skyByTheFormulas(t.dayOfYear, latitudeDegrees);
  const double expected[] = {s.dayAngle, s.declination, s.latitude, s.cosSunsetAngle,
                             s.sunsetHourAngle, s.dayLength, s.eccentricity, s.ra};
  const double got[] = {t.dayAngle, t.solarDeclination, t.latitudeRadians, t.cosSunsetAngle,
                        t.sunsetHourAngle, t.dayLength, t.eccentricityFactor, t.extraterrestrialRadiation};
  return std::memcmp(expected, got, sizeof got) == 0;
}

// The terms of each day of the year are kept for one latitude at a time: a run over many
// days of one site, and one that changes the site every day, must both give the formulas'
// values bit for bit.
TEST(RadiationTermsOfManyDays, AsTheFormulasGiveThemInAnyOrder) {
  const double latitudes[] = {-20.4, 80, -66.5, 0, 45.123456789};
  // Days of the year 1 to 366, and dates that give 0 or less.
  std::vector<records::RoundedDate> dates;
  for (std::int16_t month = 1; month <= 12; ++month)
    for (std::int16_t day = 1; day <= records::daysInMonth(month, 1996); ++day) dates.push_back({day, month, 1996});
  dates.push_back({0, 1, 1995});
  dates.push_back({-3, 0, 1995});
  auto check = [](const records::RoundedDate& date, double latitude) {
    records::SiteConfig site = eto_test::workedSite();
    site.latitude = latitude;
    const eto::RadiationTerms t =
        eto::computeRadiationTerms(date, site, 8, 23, eto::computeHumidity(25, 20).actualVapourPressure);
    ASSERT_EQ(t.dayOfYear, eto::computeDayOfYear(date));
    ASSERT_TRUE(asTheFormulas(t, latitude)) << latitude << " " << date.dayInt << "/" << date.monthInt;
    ASSERT_EQ(eto::dayLengthHours(date, site), t.dayLength);
  };
  for (int round = 0; round < 2; ++round)  // the second time the kept terms serve
    for (double latitude : latitudes)
      for (const records::RoundedDate& date : dates) check(date, latitude);
  for (const records::RoundedDate& date : dates)
    for (double latitude : latitudes) check(date, latitude);
}

}  // namespace
