// The climate report's pass over a station file: what it sums, what it keeps, what it refuses.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "climate_fixture.h"
#include "report/climate_file_report.h"
#include "support/problems.h"
#include "support/temp_dir.h"

namespace report {
namespace {

using records::FileStatus;
using testing_support::TempDir;
using testing_support::writeBytes;

// The remembered date 7/7 is passed in on purpose: it differs from every date in the file, so it
// would show if the first counted line did not replace it.
TEST(BuildClimateTable, SumsEveryLineOfTheFileOnce) {
  TempDir dir;
  const std::string name = dir.file("Fazenda.agm");
  writeBytes(name, reportfixture::fileText(reportfixture::smallRecord()));

  const ClimateFileReport r = buildClimateTable(name, {1995, 1996}, {7, 7});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.table.countedDays, 5);
  EXPECT_EQ(r.table.dayCounts[0], 3);
  // The mean is taken over the January lines that were counted, in both years together: (20 + 22 +
  // 24) / 3 = 22. The number of years does not enter here.
  EXPECT_DOUBLE_EQ(r.table.months[0].dryBulbTemp, 22);
  EXPECT_DOUBLE_EQ(r.table.months[0].precipitation, 15.25);  // (10 + 0 + 20.5) / 2 years
  // A yearly total is also per year of the period: 4.5 + 5.5 + 6 + 5 + 7 = 28 over two years gives
  // 14. The 90 of the 1997 line would show at once if it were summed.
  EXPECT_DOUBLE_EQ(r.table.annual.etoPenman, 14);
  EXPECT_DOUBLE_EQ(r.table.firstCountedDate.day, 1);
  EXPECT_DOUBLE_EQ(r.table.firstCountedDate.month, 1);
  // The last line, outside the period, still gives the final date and the current record.
  EXPECT_DOUBLE_EQ(r.table.lastLineDate.day, 1);
  EXPECT_DOUBLE_EQ(r.lastRecord.year, 1997);
  EXPECT_DOUBLE_EQ(r.lastRecord.etoHargreaves, 90);
}

// The same file is read twice, first with the default choice of fields and then with
// kClimateReportFields, and the two results must agree bit for bit.
TEST(BuildClimateTable, TheReportsFieldsAloneGiveTheSameTableAndTheHookWhatFao56Takes) {
  TempDir dir;
  const std::string name = dir.file("Fazenda.agm");
  const std::vector<records::DailyRecord> days = reportfixture::smallRecord();
  writeBytes(name, reportfixture::fileText(days));
  std::vector<records::DailyRecord> seen;
  // The hook keeps a copy of each day it is given and returns a number that depends on six fields,
  // so one of them left unconverted changes the result. The first day gives 28 - 12 + 20 - 16 + 7
  // + 115 = 142.
  const DailyFao56 hook = [&seen](const records::DailyRecord& day) -> std::optional<double> {
    seen.push_back(day);
    return day.maxTemp - day.minTemp + day.dryBulbTemp - day.wetBulbTemp + day.sunshineHours + day.wind;
  };
  const ClimateFileReport whole = buildClimateTable(name, {1995, 1996}, {}, hook);
  // Both passes share the hook, so the days of the first must go before the second adds its own.
  seen.clear();
  const ClimateFileReport part = buildClimateTable(name, {1995, 1996}, {}, hook, kClimateReportFields);
  ASSERT_TRUE(part.ok()) << part.error;
  for (std::size_t m = 0; m < kMonths; ++m)
    EXPECT_EQ(std::memcmp(&whole.table.months[m], &part.table.months[m], sizeof(ClimateValues)), 0) << m;
  EXPECT_EQ(std::memcmp(&whole.table.annual, &part.table.annual, sizeof(ClimateValues)), 0);
  // This must stop the test on a mismatch, because the loop below uses the same index into days.
  // The sixth line, of 1997, never reaches the hook.
  ASSERT_EQ(seen.size(), 5u);  // the days of the period
  for (std::size_t i = 0; i < seen.size(); ++i) {
    records::DailyRecord expected = days[i];
    // The fixture writes 99 and 0.99 into these two fields, so a zero here proves they were
    // skipped and not merely absent from the file.
    expected.meanTemp = 0;  // not converted
    expected.panCoefficient = 0;
    EXPECT_EQ(records::values(seen[i]), records::values(expected)) << i;
  }
}

TEST(BuildClimateTable, AnEmptyFileIsOneLineOfZeros) {
  TempDir dir;
  const std::string name = dir.file("Vazio.agm");
  writeBytes(name, "");

  // Year 0 lies inside 0-0: the zero line is counted, but month 0 joins no month.
  const ClimateFileReport inside = buildClimateTable(name, {0, 0}, {5, 6});
  ASSERT_TRUE(inside.ok());
  EXPECT_EQ(inside.table.countedDays, 1);
  EXPECT_EQ(inside.table.dayCounts, (std::array<int, kMonths>{}));
  // The zero line is counted, so its own 0/0 replaces the remembered 5/6.
  EXPECT_DOUBLE_EQ(inside.table.firstCountedDate.day, 0);
  EXPECT_DOUBLE_EQ(inside.table.firstCountedDate.month, 0);

  // Outside the period nothing is counted and the remembered date stays.
  const ClimateFileReport outside = buildClimateTable(name, {1995, 1996}, {5, 6});
  ASSERT_TRUE(outside.ok());
  EXPECT_EQ(outside.table.countedDays, 0);
  EXPECT_DOUBLE_EQ(outside.table.firstCountedDate.day, 5);
  EXPECT_DOUBLE_EQ(outside.table.firstCountedDate.month, 6);
}

TEST(BuildClimateTable, ALineWithAMonthOutsideTheYearIsCountedButJoinsNoMonth) {
  TempDir dir;
  const std::string name = dir.file("Mes.agm");
  std::vector<records::DailyRecord> days = reportfixture::smallRecord();
  days[0].month = 0;   // first counted line: its date is still the first counted date
  // 0 and 13 are the nearest values on either side of the valid months, and both lines keep their
  // year 1995, so they still fall inside the period.
  days[1].month = 13;
  writeBytes(name, reportfixture::fileText(days));

  const ClimateFileReport r = buildClimateTable(name, {1995, 1996}, {});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.table.countedDays, 5);
  EXPECT_EQ(r.table.dayCounts[0], 1);  // only 1 January 1996 is left in January
  // Tbs of the one line left. Had the two moved lines still been added, the mean would be 22.
  EXPECT_DOUBLE_EQ(r.table.months[0].dryBulbTemp, 24);
  EXPECT_DOUBLE_EQ(r.table.firstCountedDate.month, 0);
}

TEST(BuildClimateTable, AFileThatCannotBeReadToItsEndGivesTheReasonOnly) {
  TempDir dir;
  std::string lines = reportfixture::fileText(reportfixture::smallRecord());
  std::string damaged = lines;
  damaged.replace(records::kStationLineWidth + 2 + 18, 17, "  1,5000000000E+0");  // line 2, value 2
  writeBytes(dir.file("Danificado.agm"), damaged);
  // On Linux a directory can be opened for reading, and it is the read that fails, with EISDIR.
  // That is why this case is Unreadable and not Missing.
  std::filesystem::create_directory(dir.file("Pasta.agm"));

  struct Case {
    std::string name;
    FileStatus status;
    store::Problem error;  // without the path: the file's own
  };
  const Case cases[] = {
      {"Danificado.agm", FileStatus::Damaged,
       testing_support::atLine(store::ProblemKind::badNumber, 2, "1,5000000000E+0")},
      {"Pasta.agm", FileStatus::Unreadable, store::systemProblem(EISDIR)},
      {"Sumiu.agm", FileStatus::Missing, store::systemProblem(ENOENT, store::FileAccess::read)},
  };
  for (const Case& c : cases) {
    const ClimateFileReport r = buildClimateTable(dir.file(c.name), {1995, 1996}, {});
    EXPECT_EQ(r.status, c.status) << c.name;
    // The path is added here because the temporary directory has a new name on each run.
    EXPECT_EQ(r.error, store::about(dir.file(c.name), c.error)) << c.name;
  }
}

}  // namespace
}  // namespace report
