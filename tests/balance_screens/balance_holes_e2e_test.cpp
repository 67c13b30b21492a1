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
