// Records with holes on the command line: missing cells, days filled in, implausible readings
// kept as missing, older days put before the first, and the typed export that carries them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "records/record_fields.h"
#include "records/station_file.h"
#include "support/scripted_session.h"

using clitest::kConfig;
using clitest::lines;
using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

const std::string kHeader = "data,seco,umido,max,min,insolacao,chuva,eca,vento\n";

class MissingImport : public ::testing::Test {
 protected:
  void SetUp() override { session.writeFile("Config.agm", kConfig); }
  // The station lines of a run of the program that typed these keys (from the Clima menu).
  std::string typedOnScreen(const std::string& keys) const {
    ScriptedSession screens;
    screens.writeFile("Config.agm", kConfig);
    screens.run(keys);
    return screens.readFile("Rio.agm");
  }
  ScriptedSession session;
};

// Every form of a missing cell gives the line the screens give for a reading typed with the
// missing key; empty cells behind the ninth column are no column.
TEST_F(MissingImport, EmptyNaAndNullCellsAreTheMissingKey) {
  const std::string byHand = typedOnScreen("13" "Rio\r" " " "1\r1\r1995\r" "25\r20\r30\r18\r*\r0\r*\r10\r" "S\r");
  for (const std::string& row : {std::string("1/1/1995,25,20,30,18,,0,,10"), std::string("1/1/1995,25,20,30,18,NA,0,null,10"),
                                 std::string("1/1/1995,25,20,30,18, na ,0,NuLl,10,,,"),
                                 std::string("1995-01-01,25,20,30,18,nA,0,\"\",10, ,")}) {
    SCOPED_TRACE(row);
    std::filesystem::remove(session.dir() / "Rio.agm");
    session.writeFile("dias.csv", kHeader + row + "\n");
    auto result = runCommand(session, {"import", "Rio", "dias.csv"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(session.readFile("Rio.agm"), byHand);
  }
  // Something behind the ninth column is still refused, and "N/A" is no missing cell.
  session.writeFile("dias.csv", kHeader + "1/1/1995,25,20,30,18,,0,,10,,7\n");
  EXPECT_EQ(runCommand(session, {"import", "Sul", "dias.csv"}).err, "solanta: dias.csv, linha 2: esperadas 9 colunas, há 11\n");
  session.writeFile("dias.csv", kHeader + "1/1/1995,25,20,30,18,N/A,0,,10\n");
  EXPECT_EQ(runCommand(session, {"import", "Sul", "dias.csv"}).err,
            "solanta: dias.csv, linha 2, coluna 6 (insolação): número inválido \"N/A\"\n");
  EXPECT_FALSE(session.hasFile("Sul.agm"));
}

// A row of empty readings is a day not observed; a row of nothing at all is no row.
TEST_F(MissingImport, ARowWithoutReadingsIsADayNotObserved) {
  session.writeFile("dias.csv", kHeader + "1/1/1995,25,20,30,18,8,0,5,10\n2/1/1995,,,,,,,,\n,,,,,,,,\n");
  auto result = runCommand(session, {"import", "Rio", "dias.csv"});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.out, "Rio.agm: 2 dias gravados, de 1/1/1995 a 2/1/1995 (arquivo novo)\n");
  EXPECT_EQ(session.readFile("Rio.agm").substr(343), *records::formatStationLine(records::missingDay({2, 1, 1995})));
}

}  // namespace

namespace {

// A spreadsheet in a Brazilian locale writes the dates back with two-digit years: refused,
// saying so, when the station file (or the first row of a new one) has four.
TEST_F(MissingImport, ATwoDigitYearInAFileOfFourDigitYearsIsSaidSo) {
  session.writeFile("dias.csv", kHeader + "6/1/2024,25,20,30,18,8,0,5,10\n");
  ASSERT_EQ(runCommand(session, {"import", "Rio", "dias.csv"}).exitStatus, 0);
  const std::string before = session.readFile("Rio.agm");
  const std::string message =
      "solanta: volta.csv, linha 2, coluna 1 (data): data 7/1/24 com ano de dois dígitos, num arquivo de anos de "
      "quatro (2024): escreva o ano inteiro (A-M-D, como export --typed)\n";
  session.writeFile("volta.csv", kHeader + "07/01/24,25,20,30,18,8,0,5,10\n");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"import", "Rio", "volta.csv"},
                                               std::vector<std::string>{"import", "Rio", "volta.csv", "--replace"}}) {
    auto result = runCommand(session, args);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, message);
    EXPECT_EQ(session.readFile("Rio.agm"), before);
  }
  session.writeFile("novo.csv", kHeader + "6/1/2024,25,20,30,18,8,0,5,10\n07/01/24,25,20,30,18,8,0,5,10\n");
  EXPECT_EQ(runCommand(session, {"import", "Novo", "novo.csv"}).err,
            "solanta: novo.csv, linha 3, coluna 1 (data): data 7/1/24 com ano de dois dígitos, num arquivo de anos de "
            "quatro (2024): escreva o ano inteiro (A-M-D, como export --typed)\n");
  // A station that keeps two-digit years takes them, as the screens do.
  session.writeFile("curto.csv", kHeader + "31/12/95,25,20,30,18,8,0,5,10\n1/1/96,25,20,30,18,8,0,5,10\n");
  EXPECT_EQ(runCommand(session, {"import", "Curto", "curto.csv"}).exitStatus, 0);
}

}  // namespace
