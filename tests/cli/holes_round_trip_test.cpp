// A year with holes typed on the screens with the missing key, exported with --typed, edited
// as a spreadsheet in a Brazilian locale would (semicolons, decimal commas, CR LF, empty
// cells, one value changed) and imported back with --replace: it reads back the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "support/scripted_session.h"

using clitest::kConfig;
using clitest::lines;
using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

constexpr std::size_t kLine = 343;

// The keys of one day's eight readings: every 7th day without sunshine, every 11th without
// the wet bulb, every 30th not observed at all.
std::string readingKeys(int i) {
  if (i % 30 == 29) return "*\r*\r*\r*\r*\r*\r*\r*\r";
  const std::string dry = std::to_string(20 + i % 9) + "." + std::to_string(i % 10);
  const std::string wet = i % 11 == 5 ? "*" : std::to_string(15 + i % 4) + "." + std::to_string((i * 3) % 10);
  const std::string sunshine = i % 7 == 3 ? "*" : std::to_string(i % 9) + ".5";
  return dry + "\r" + wet + "\r" + std::to_string(30 + i % 4) + "\r17.25\r" + sunshine + "\r" +
         (i % 5 == 0 ? "12.4" : "0") + "\r5.05\r" + std::to_string(40 + i % 90) + "\r";
}

// 1995 typed day by day: "Inicia Arquivo" for the first, one "Arquiva Dados" for the rest.
void typeTheYear(const ScriptedSession& session) {
  const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::string keys =
      "13"
      "Rio\r"
      " "
      "1\r1\r1995\r" +
      readingKeys(0) + "S\r" +
      "1"
      "Rio\r"
      "S\r";
  int i = 1;
  for (int month = 1; month <= 12; ++month)
    for (int day = month == 1 ? 2 : 1; day <= lengths[month - 1]; ++day, ++i)
      keys += std::to_string(day) + "\r" + std::to_string(month) + "\r1995\r" + readingKeys(i) + "S\r" +
              (month == 12 && day == 31 ? "N\r" : "S\r");
  session.run(keys +
              "5"
              "5");
}

TEST(HolesRoundTrip, TypedExportedEditedAndImportedBackReadsTheSame) {
  ScriptedSession session;
  session.writeFile("Config.agm", kConfig);
  typeTheYear(session);
  const std::string typed = session.readFile("Rio.agm");
  ASSERT_EQ(typed.size(), 365 * kLine);
  ASSERT_NE(typed.find("               NA"), std::string::npos);

  auto exported = runCommand(session, {"export", "Rio", "--typed", "--sep", ";"});
  ASSERT_EQ(exported.exitStatus, 0) << exported.err;
  std::vector<std::string> rows = lines(exported.out);
  ASSERT_EQ(rows.size(), 366u);
  EXPECT_EQ(rows[30], "1995-01-30;;;;;;;;");                         // a day not observed
  EXPECT_EQ(rows[4].substr(0, 11), "1995-01-04;");                   // every date A-M-D
  EXPECT_EQ(rows[4], "1995-01-04;23,3;18,9;33;17,25;;0;5,05;43");    // without sunshine
  EXPECT_EQ(rows[6], "1995-01-06;25,5;;31;17,25;5,5;12,4;5,05;45");  // without the wet bulb

  // The spreadsheet: CR LF, an empty cell behind the last column on some rows, and the rain
  // of 10 April (day 100) corrected.
  std::string edited;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::string row = rows[r];
    if (r == 100) {
      ASSERT_EQ(row.substr(0, 10), "1995-04-10");
      std::vector<std::string> cells;
      for (std::size_t start = 0;;) {
        const std::size_t end = row.find(';', start);
        cells.push_back(row.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
      }
      cells[6] = "3,5";
      row.clear();
      for (std::size_t c = 0; c < cells.size(); ++c) row += (c ? ";" : "") + cells[c];
    }
    edited += row + (r % 3 == 0 ? ";" : "") + "\r\n";
  }
  session.writeFile("planilha.csv", edited);
  auto back = runCommand(session, {"import", "Rio", "planilha.csv", "--replace"});
  ASSERT_EQ(back.exitStatus, 0) << back.err;
  EXPECT_EQ(back.out, "Rio.agm: 1 dia substituído e 0 dias acrescentados; o arquivo anterior ficou em Rio.agm.~1~\n");

  // Every other day keeps its bytes; the edited one is the day as typed with its new rain.
  const std::string stored = session.readFile("Rio.agm");
  ASSERT_EQ(stored.size(), typed.size());
  EXPECT_EQ(stored.substr(0, 99 * kLine), typed.substr(0, 99 * kLine));
  EXPECT_EQ(stored.substr(100 * kLine), typed.substr(100 * kLine));
  EXPECT_EQ(session.readFile("Rio.agm.~1~"), typed);
  auto again = runCommand(session, {"export", "Rio", "--typed", "--sep", ";"});
  std::vector<std::string> againRows = lines(again.out);
  ASSERT_EQ(againRows.size(), rows.size());
  for (std::size_t r = 0; r < againRows.size(); ++r) {
    std::string expected = rows[r];
    if (r == 100) expected.replace(expected.find(";0;"), 3, ";3,5;");
    EXPECT_EQ(againRows[r], expected) << r;
  }

  // The same day typed on the screens with that rain gives the same line.
  ScriptedSession byHand;
  byHand.writeFile("Config.agm", kConfig);
  std::string keys = readingKeys(99);
  const std::size_t rainAt = [&] {
    std::size_t at = 0;
    for (int field = 0; field < 5; ++field) at = keys.find('\r', at) + 1;
    return at;
  }();
  keys.replace(rainAt, keys.find('\r', rainAt) - rainAt, "3,5");
  byHand.run(
      "13"
      "Rio\r"
      " "
      "10\r4\r1995\r" +
      keys +
      "S\r"
      "5"
      "5");
  EXPECT_EQ(stored.substr(99 * kLine, kLine), byHand.readFile("Rio.agm"));
}

}  // namespace
