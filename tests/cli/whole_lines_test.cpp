// A day is one whole line: a file with a damaged line (cut short, a value lost, a value too
// many, a value that is no number, a last line without its end) is read by nobody past it
// and appended to by nobody; the writer says where to cut it, and truncate mends it there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"

namespace {

using clitest::runCommand;
using testsupport::ScriptedSession;

const std::string kHeader = "data,seco,umido,max,min,insolacao,chuva,eca,vento\n";

// The fixture writes Config.agm before each test, so a command can fail only over the station file
// that the test itself damages.
class WholeLines : public ::testing::Test {
 protected:
  void SetUp() override { session.writeFile("Config.agm", testsupport::fixtureConfigFile()); }
  ScriptedSession session;
  const std::string days = testsupport::fixtureStationFile(5);  // 28/12/1994 to 1/1/1995
  // n counts from 1, as the problem messages do. A day takes 343 bytes, CR LF included, so line(5)
  // starts at byte 4 * 343 = 1372.
  std::string line(int n) const { return days.substr(static_cast<std::size_t>(n - 1) * 343, 343); }
};

// Each case is damaged in one place only, and the expected message must name that line. The nan
// case swaps 17 bytes for 17 (14 blanks and "nan" over bytes 36 to 52), so the line keeps its
// length and only the value itself can give it away.
TEST_F(WholeLines, EveryReaderStopsAtTheDamagedLineAndNoWriterAppends) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string problem;  // the reason after "Rio.agm, "
  };
  const std::string fifth = line(5);
  const Case cases[] = {
      {"a last line cut short", days.substr(0, days.size() - 30),
       "linha 5: só 18 valores; um dia é uma linha de 19 valores"},
      {"a last line without its line end", days.substr(0, days.size() - 2),
       "linha 5: a última linha não termina em fim de linha (CR LF)"},
      {"a middle line that lost a value", line(1) + line(2) + line(3).substr(18) + line(4) + line(5),
       "linha 3: só 18 valores; um dia é uma linha de 19 valores"},
      {"a value too many", line(1) + line(2) + line(3).substr(0, 341) + " 1\r\n" + line(4) + line(5),
       "linha 3: mais de 19 valores; um dia é uma linha de 19 valores"},
      {"a hand-typed nan",
       days.substr(0, 4 * 343) + fifth.substr(0, 36) + std::string(14, ' ') + "nan" + fifth.substr(53),
       "linha 5: número inválido \"nan\""},
  };
  // 2/1/1995 is the day after the last fixture day, so the row itself would follow on; the refusal
  // has to come from the damage.
  session.writeFile("dias.csv", kHeader + "2/1/1995,25,20,30,18,8,0,5,10\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session.writeFile("Rio.agm", c.bytes);
    const std::string refused = "solanta: Rio.agm, " + c.problem + "\n";
    for (const std::vector<std::string>& reader : {std::vector<std::string>{"export", "Rio"},
                                                   {"report", "Rio", "--from", "1995", "--to", "1995"},
                                                   {"balance", "Rio", "--method", "penman"}}) {
      auto read = runCommand(session, reader);
      EXPECT_EQ(read.exitStatus, 1) << reader[0];
      EXPECT_NE(read.err.find(refused), std::string::npos) << reader[0] << ": " << read.err;
    }
    auto import = runCommand(session, {"import", "Rio", "dias.csv"});
    EXPECT_EQ(import.exitStatus, 1);
    EXPECT_EQ(import.err.substr(0, refused.size()), refused);
    EXPECT_NE(import.err.find("truncate Rio --after"), std::string::npos) << import.err;
    // A refused import leaves the damaged file as it was, byte for byte.
    EXPECT_EQ(session.readFile("Rio.agm"), c.bytes);
  }
}

TEST_F(WholeLines, TheWriterNamesTheLastWholeDayAndTruncateMendsThere) {
  session.writeFile("Rio.agm", days.substr(0, days.size() - 30));
  session.writeFile("dias.csv", kHeader + "1/1/1995,25,20,30,18,8,0,5,10\n");
  auto refused = runCommand(session, {"import", "Rio", "dias.csv"});
  EXPECT_EQ(refused.err,
            "solanta: Rio.agm, linha 5: só 18 valores; um dia é uma linha de 19 valores\n"
            "solanta: nada foi gravado; corte o que vem depois do último dia inteiro com "
            "\"solanta truncate Rio --after 31/12/1994\" ou corrija a linha à mão\n");
  auto mended = runCommand(session, {"truncate", "Rio", "--after", "31/12/1994"});
  EXPECT_EQ(mended.exitStatus, 0) << mended.err;
  EXPECT_EQ(mended.out,
            "Rio.agm: cortado depois de 31/12/1994, com a parte danificada desde a linha 5; o último dia agora é "
            "31/12/1994; o arquivo anterior ficou em Rio.agm.~1~\n");
  EXPECT_EQ(session.readFile("Rio.agm"), days.substr(0, 4 * 343));
  auto stored = runCommand(session, {"import", "Rio", "dias.csv"});
  EXPECT_EQ(stored.exitStatus, 0) << stored.err;
  // The imported day takes the place of the lost one: four lines left by the cut plus one make 5 *
  // 343 bytes.
  EXPECT_EQ(session.readFile("Rio.agm").size(), 5 * 343u);

  // A cut at or after the damage is refused with the damage itself.
  session.writeFile("Rio.agm", days.substr(0, days.size() - 30));
  // 1/1/1995 is the day on the damaged line, so there is no whole day of that date to cut after.
  auto late = runCommand(session, {"truncate", "Rio", "--after", "1/1/1995"});
  EXPECT_EQ(late.exitStatus, 1);
  EXPECT_EQ(late.err, "solanta: Rio.agm, linha 5: só 18 valores; um dia é uma linha de 19 valores\n");
}

TEST_F(WholeLines, AnEmptyOrBlankFileHoldsNoDay) {
  // Three kinds of blank: no bytes at all, white space over two lines, and NUL bytes. The NUL
  // bytes must not come out as a day dated 0/0/0.
  for (const std::string& blank : {std::string(), std::string("\r\n \t\r\n"), std::string(4, '\0')}) {
    session.writeFile("Rio.agm", blank);
    auto exported = runCommand(session, {"export", "Rio"});
    EXPECT_EQ(exported.exitStatus, 0) << exported.err;
    EXPECT_EQ(exported.out.find("0/0/0"), std::string::npos) << exported.out;
    EXPECT_EQ(std::count(exported.out.begin(), exported.out.end(), '\n'), 1) << exported.out;  // the header alone
  }
}

}  // namespace
