// "solanta import" on a terminal: the progress line it shows on standard error is gone
// before the summary is written, so the summary stands on a row of its own.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "records/date.h"
#include "support/pty_run.h"
#include "support/temp_dir.h"

namespace {

// `count` days from 1/1/1990 on, the same readings every day.
std::string daysCsv(int count) {
  std::string csv = "data,seco,umido,max,min,ins,chuva,eca,vento\n";
  int day = 1, month = 1, year = 1990;
  for (int i = 0; i < count; ++i) {
    csv += std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year) + ",25,20,30,18,8,0,5,10\n";
    if (++day > records::daysInMonth(month, year)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
  return csv;
}

// The rows a terminal shows for the bytes: "\r" returns to the start of the row, "\n" goes
// to the next one, any other byte overwrites the cell under the cursor. Trailing blanks cut.
std::vector<std::string> terminalRows(const std::string& bytes) {
  std::vector<std::string> rows(1);
  std::size_t column = 0;
  for (char c : bytes) {
    if (c == '\r') {
      column = 0;
    } else if (c == '\n') {
      rows.emplace_back();
      column = 0;
    } else {
      std::string& row = rows.back();
      if (row.size() <= column) row.resize(column + 1, ' ');
      row[column++] = c;
    }
  }
  for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  return rows;
}

TEST(ImportProgressPty, TheProgressLineIsErasedBeforeTheSummary) {
  testing_support::TempDir dir;
  testing_support::writeBytes(dir.file("Config.agm"), clitest::kConfig);
  testing_support::writeBytes(dir.file("dias.csv"), daysCsv(2100));

  testsupport::PtyRun run = testsupport::runOnPty(80, 25, [&dir](int) {
    if (chdir(dir.path().c_str()) != 0) _exit(126);
    execl(SOLANTA_BINARY, "solanta", "import", "Tty", "dias.csv", static_cast<char*>(nullptr));
    _exit(127);
  });
  ASSERT_TRUE(run.finished);
  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output;
  // Shown at every thousandth day ...
  EXPECT_NE(run.output.find("importando: 2000 dias calculados"), std::string::npos) << run.output;
  // ... and nowhere to be seen once the summary is there.
  const std::vector<std::string> rows = terminalRows(run.output);
  const std::vector<std::string> expected{"Tty.agm: 2100 dias gravados, de 1/1/1990 a 1/10/1995 (arquivo novo)", ""};
  EXPECT_EQ(rows, expected) << run.output;
}

}  // namespace
