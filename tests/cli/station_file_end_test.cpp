// What a hand-edited station file may have behind its last day (blank lines, NUL bytes, a
// Ctrl-Z and a line end) is no day for any command, and a CSV with CR-only line ends is read.
#include <gtest/gtest.h>

#include <string>

#include "cli_run.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"

using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

// From 28/12/1994 to 31/12/1996, so the balance of the whole file counts two years.
const std::string kDays = testsupport::fixtureStationFile(735);
const std::string kEnds[] = {"\r\n", "\r\n\r\n   \r\n", std::string(64, '\0'), std::string("\r\n\0\0\0\x1a\r\n", 9)};

class StationFileEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    session.writeFile("Config.agm", testsupport::fixtureConfigFile());
    session.writeFile("Limpo.agm", kDays);
  }
  // The output of a command on the clean file and on one with `end` behind its days.
  void expectSameOutput(const std::vector<std::string>& args, const std::string& end) {
    session.writeFile("Sujo.agm", kDays + end);
    std::vector<std::string> clean = args, dirty = args;
    clean.insert(clean.begin() + 1, "Limpo");
    dirty.insert(dirty.begin() + 1, "Sujo");
    auto expected = runCommand(session, clean);
    auto got = runCommand(session, dirty);
    // The fixture's maximum is 30.0 every day: the check names that streak, in both files.
    if (args.front() != "check") {
      ASSERT_EQ(expected.exitStatus, 0) << expected.err;
    }
    EXPECT_EQ(got.exitStatus, expected.exitStatus) << got.err;
    EXPECT_EQ(got.out, expected.out) << testing::PrintToString(end);
    std::string err = got.err;  // a summary line names the file
    for (std::size_t at = err.find("Sujo.agm"); at != std::string::npos; at = err.find("Sujo.agm")) err.replace(at, 8, "Limpo.agm");
    EXPECT_EQ(err, expected.err);
  }
  ScriptedSession session;
};

TEST_F(StationFileEnd, ExportReportBalanceAndCheckIgnoreIt) {
  for (const std::string& end : kEnds) {
    expectSameOutput({"export"}, end);
    expectSameOutput({"report", "--from", "1995", "--to", "1996"}, end);
    expectSameOutput({"balance", "--method", "pan"}, end);
    expectSameOutput({"check"}, end);
  }
}

TEST_F(StationFileEnd, ImportAppendsBehindTheLastDayOverIt) {
  session.writeFile("dias.csv", "data,seco,umido,max,min,ins,chuva,eca,vento\n1/1/1997,25,20,30,18,8,0,5,10\n");
  session.writeFile("Limpo.agm", kDays);
  ASSERT_EQ(runCommand(session, {"import", "Limpo", "dias.csv"}).exitStatus, 0);
  for (const std::string& end : kEnds) {
    session.writeFile("Sujo.agm", kDays + end);
    auto result = runCommand(session, {"import", "Sujo", "dias.csv"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, "Sujo.agm: 1 dia gravado, de 1/1/1997 a 1/1/1997\n");
    EXPECT_EQ(session.readFile("Sujo.agm"), session.readFile("Limpo.agm")) << testing::PrintToString(end);
  }
}

TEST_F(StationFileEnd, ACsvWithCarriageReturnsOnlyIsRead) {
  session.writeFile("cr.csv", "data,seco,umido,max,min,ins,chuva,eca,vento\r1/1/1997,25,20,30,18,8,0,5,10\r"
                              "2/1/1997,26,21,31,19,7,1,4,12\r");
  session.writeFile("crlf.csv", "data,seco,umido,max,min,ins,chuva,eca,vento\r\n1/1/1997,25,20,30,18,8,0,5,10\r\n"
                                "2/1/1997,26,21,31,19,7,1,4,12\r\n");
  session.writeFile("Sujo.agm", kDays);
  auto cr = runCommand(session, {"import", "Limpo", "cr.csv"});
  auto crlf = runCommand(session, {"import", "Sujo", "crlf.csv"});
  EXPECT_EQ(cr.exitStatus, 0) << cr.err;
  EXPECT_EQ(cr.out, "Limpo.agm: 2 dias gravados, de 1/1/1997 a 2/1/1997\n");
  EXPECT_EQ(crlf.exitStatus, 0) << crlf.err;
  EXPECT_EQ(session.readFile("Limpo.agm"), session.readFile("Sujo.agm"));
}

TEST_F(StationFileEnd, AnEndlessInputIsRefusedAtItsFirstLongLine) {
  // No line end in sight (as /dev/zero gives): refused once the line passes 64 KiB.
  auto result = runCommand(session, {"import", "Limpo", "/dev/zero"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "solanta: /dev/zero, linha 1: linha com mais de 65536 caracteres: não é uma linha de dias\n");
  EXPECT_EQ(session.readFile("Limpo.agm"), kDays);
  auto piped = runCommand(session, {"import", "Limpo", "-"}, "data\n1/1/1997" + std::string(70000, ' ') + "\n");
  EXPECT_EQ(piped.exitStatus, 1);
  EXPECT_EQ(piped.err, "solanta: entrada padrão, linha 2: linha com mais de 65536 caracteres: não é uma linha de dias\n");
}

}  // namespace
