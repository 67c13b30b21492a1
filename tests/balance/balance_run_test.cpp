// One balance over a station file on disk: the outcomes a screen has to tell apart.
#include <gtest/gtest.h>

#include <cmath>

#include "balance/balance_run.h"
#include "balance/station_fixture.h"
#include "support/temp_dir.h"

namespace balance {
namespace {

using testing_support::TempDir;
using testing_support::writeBytes;

constexpr BalancePeriod kNoPeriod{};

TEST(BalanceRunOverFile, AveragesTheChosenEtoOverTheYearsOfTheFile) {
  TempDir dir;
  writeBytes(dir.file("Teste.agm"), balancetest::twoYears());
  const BalanceRun run = runBalanceOverFile(dir.file("Teste.agm"), BalanceMode::whole, eto::EtoMethod::hargreaves, kNoPeriod);
  ASSERT_EQ(run.status, BalanceRunStatus::ok);
  EXPECT_EQ(run.means.yearCount, 2);
  EXPECT_EQ(run.means.recordCount, 730);
  EXPECT_DOUBLE_EQ(run.means.monthlyEto[0], 4.2 * 31);
  EXPECT_DOUBLE_EQ(run.means.monthlyPpt[0], (8.0 + 16.0) * 31 / 2);
  EXPECT_DOUBLE_EQ(run.table.total.eto, 4.2 * 365);
  EXPECT_EQ(run.means.lastRecordDate.day, 31);
  EXPECT_EQ(run.means.lastRecordDate.year, 1991);
  EXPECT_FALSE(run.error.any());
}

TEST(BalanceRunOverFile, RefusalsCarryTheirReason) {
  TempDir dir;
  std::string damaged = balancetest::stationDays({1, 1, 1990}, {2, 1, 1990}) + "3 1 1990 1,5\r\n";
  writeBytes(dir.file("Danificado.agm"), damaged);
  writeBytes(dir.file("Teste.agm"), balancetest::twoYears());
  const struct {
    const char* name;
    BalanceMode mode;
    BalancePeriod period;
    BalanceRunStatus status;
    store::ProblemKind error;  // naming the file, and the line of a damaged one
    long line;
  } cases[] = {
      {"Falta.agm", BalanceMode::whole, kNoPeriod, BalanceRunStatus::fileError, store::ProblemKind::systemError, 0},
      {"Danificado.agm", BalanceMode::whole, kNoPeriod, BalanceRunStatus::fileError, store::ProblemKind::badNumber, 3},
      // Start day 15: no first line of a year (1 January) is inside the period.
      {"Teste.agm", BalanceMode::period, {{15, 3, 1990}, {31, 10, 1991}}, BalanceRunStatus::noYears,
       store::ProblemKind::none, 0},
      // Years outside the file.
      {"Teste.agm", BalanceMode::period, {{1, 1, 2001}, {31, 12, 2003}}, BalanceRunStatus::noYears,
       store::ProblemKind::none, 0},
  };
  for (const auto& c : cases) {
    const BalanceRun run = runBalanceOverFile(dir.file(c.name), c.mode, eto::EtoMethod::penman, c.period);
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.error.kind, c.error) << c.name;
    EXPECT_EQ(run.error.line, c.line) << c.name;
    if (run.error.any()) {
      EXPECT_EQ(run.error.path, dir.file(c.name));
    }
    // Nothing was divided by a zero count, and no half-read file gives a table.
    for (std::size_t m = 0; m < kMonths; ++m) {
      EXPECT_EQ(run.table.months[m].storage, 0) << c.name;
      EXPECT_FALSE(std::isnan(run.means.monthlyEto[m]));
    }
  }
}

TEST(BalanceRunOverFile, ALineWithoutAMonthAddsNothingButStillChangesTheYear) {
  TempDir dir;
  // A hand-edited line of month 13 in 1991 between two days of 1990.
  std::string bytes = balancetest::stationDays({1, 1, 1990}, {1, 1, 1990}) + "1 13 1991 0 0 0 0 0 99 0 0 0 0 0 99 99 99 99 99\r\n" +
                      balancetest::stationDays({2, 1, 1990}, {2, 1, 1990});
  writeBytes(dir.file("Teste.agm"), bytes);
  const BalanceRun run = runBalanceOverFile(dir.file("Teste.agm"), BalanceMode::whole, eto::EtoMethod::penman, kNoPeriod);
  ASSERT_EQ(run.status, BalanceRunStatus::ok);
  EXPECT_EQ(run.means.yearCount, 3);  // 1990, 1991, 1990 again
  EXPECT_DOUBLE_EQ(run.means.monthlyEto[0], 2 * 4.0 / 3);
  EXPECT_DOUBLE_EQ(run.table.total.eto, 2 * 4.0 / 3);
}

}  // namespace
}  // namespace balance
