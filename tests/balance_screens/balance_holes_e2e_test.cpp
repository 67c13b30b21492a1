// The water balance and the climate report from the menus over station files with holes (NA
// in the file): the note of the report screens and the refusal of a month without a year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/station_file.h"
#include "support/holes_fixture.h"
#include "support/scripted_session.h"

using records::DailyRecord;
using testsupport::matchesGolden;
using testsupport::ScriptedSession;

namespace {

TEST(BalanceHolesScreens, AMonthWithoutACompleteYearIsRefusedWithItsName) {
  ScriptedSession session;
  std::vector<DailyRecord> days = testsupport::twoYearsOfDays();
  for (int year : {1995, 1996}) testsupport::markMissing(days, &DailyRecord::precipitation, year, 2, 14, 14);
  testsupport::markMissing(days, &DailyRecord::etoPenman, 1995, 11, 3, 3);
  testsupport::markMissing(days, &DailyRecord::etoPenman, 1996, 11, 30, 30);
  session.writeFile("Seca.agm", testsupport::stationTextOf(days));
  // Balanço Hídrico, Geral, Penman, Mensal, the station confirmed; then out of every menu.
  auto run = session.run(
      "4"
      "1"
      "1"
      "1"
      "Seca\r"
      "S\r"
      "x"
      "2"
      "6"
      "3"
      "5");
  const std::string refusal = testsupport::screenWith(run, "Meses sem nenhum ano completo");
  ASSERT_NE(refusal, "");
  EXPECT_TRUE(matchesGolden(refusal, "balance_screens", "incomplete_months_message"));
}

// Two weeks of March typed, one reading missing: no month but March has a day, and the list
// of the months without a complete year wraps inside the frame.
TEST(BalanceHolesScreens, ALongListOfMonthsWrapsInsideTheFrame) {
  ScriptedSession session;
  std::vector<DailyRecord> days;
  for (const DailyRecord& r : testsupport::twoYearsOfDays())
    if (r.year == 1996 && r.month == 3 && r.day <= 15) days.push_back(r);
  testsupport::markMissing(days, &DailyRecord::sunshineHours, 1996, 3, 7, 7);
  testsupport::markMissing(days, &DailyRecord::etoPenman, 1996, 3, 7, 7);  // it reads the sunshine
  session.writeFile("Quinzena.agm", testsupport::stationTextOf(days));
  auto run = session.run("4" "1" "1" "1" "Quinzena\r" "S\r" "x" "2" "6" "3" "5");
  const std::string refusal = testsupport::screenWith(run, "Meses sem nenhum ano completo");
  ASSERT_NE(refusal, "");
  EXPECT_TRUE(matchesGolden(refusal, "balance_screens", "incomplete_months_wrapped"));
}

// The screens compute with a CAD of 100 mm; a Config.agm that holds 50 is named, with the
// command that uses it.
TEST(BalanceHolesScreens, ACadOfConfigurationOtherThanTheScreensIsSaid) {
  ScriptedSession session;
  session.writeFile("Lagoa.agm", testsupport::stationTextOf(testsupport::twoYearsOfDays()));
  session.writeFile("Config.agm",
                    "  1.0000000000E+01  2.3000000000E-01 -2.0500000000E+01  3.3500000000E+02 -5.1400000000E+01"
                    "  2.5000000000E-01  5.0000000000E-01  5.0000000000E+01  1.0000000000E+00  1.0000000000E+00\r\n");
  auto run = session.run("4" "1" "1" "1" "Lagoa\r" "S\r" "x" "2" "6" "3" "5");
  const std::string report = testsupport::screenWith(run, "BALANÇO HÍDRICO - DATA INICIAL");
  ASSERT_NE(report, "");
  EXPECT_EQ(testsupport::screenRow(report, 6),
            "  ------ CAD 100 mm; a do Config.agm é 50: solanta balance ... --cad 50 ------");
}

TEST(BalanceHolesScreens, TheReportScreensOfAFileWithHolesSayHowManyValuesAreMissing) {
  ScriptedSession session;
  std::vector<DailyRecord> days = testsupport::twoYearsOfDays();
  testsupport::markMissing(days, &DailyRecord::precipitation, 1996, 4, 29, 30);
  session.writeFile("Buraco.agm", testsupport::stationTextOf(days));
  auto balance = session.run(
      "4"
      "1"
      "1"
      "1"
      "Buraco\r"
      "S\r"
      "x"
      "2"
      "6"
      "3"
      "5");
  const std::string report = testsupport::screenWith(balance, "BALANÇO HÍDRICO - DATA INICIAL");
  ASSERT_NE(report, "");
  EXPECT_EQ(testsupport::screenRow(report, 22),
            "  ==== 2 valores ausentes: ETo e chuva de cada mês só dos anos completos =====");
  EXPECT_NE(testsupport::screenRow(report, 11).find("   60.0"), std::string::npos);  // April of 1995 alone
  // What April rests on, above the totals.
  EXPECT_EQ(testsupport::screenRow(report, 20),
            "  ---------------------- anos de cada mês, de 2: Abr 1 -----------------------");

  auto climate = session.run(
      "1"
      "2"
      "Buraco\r"
      "S\r"
      "1995\r"
      "1996\r"
      "S\r"
      " "
      "\r");
  const std::string first = testsupport::screenWith(climate, "MÉDIAS OU TOTAIS");
  ASSERT_NE(first, "");
  EXPECT_EQ(testsupport::screenRow(first, 22),
            "  === 2 valores ausentes; médias pela regra OMM, totais de meses completos ===");
}

}  // namespace
