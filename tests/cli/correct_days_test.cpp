// Correcting and removing stored days from the command line: "export --typed" gives the
// rows "import --replace" takes back, and "truncate" cuts the file behind a stored day;
// each change keeps the old file as a numbered backup, and a refusal changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cli_run.h"
#include "support/scripted_session.h"
#include "support/temp_dir.h"

using clitest::kConfig;
using clitest::lines;
using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

// The fixed length lets the tests cut a file by day: day n starts at (n - 1) * kLine, so the third
// day takes bytes 686 to 1028.
constexpr std::size_t kLine = 343;  // bytes of a stored day
const std::string kHeader = "data,seco,umido,max,min,insolacao,chuva,eca,vento\n";

// `count` days from day `firstDay` of 1995 on (each day's readings the same whatever the
// first), with readings of one to three decimals, winds from 0 up, and
// rain on some days: what operators type.
std::string importRows(int count, int firstDay = 1) {
  // The loop also walks through the skipped days, since the date advances one day at a time and
  // the readings depend on i, counted from 1 January 1995. So importRows(2, 4) gives the same text
  // as rows 4 and 5 of importRows(5), which lets tests offer days exactly as stored.
  std::string csv;
  int day = 1, month = 1, year = 1995;
  const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int i = 0; i < firstDay - 1 + count; ++i) {
    if (i >= firstDay - 1) {
      // For i = 1 this gives dry 19.1 and wet 15.7. The dry bulb starts at 18 and the wet bulb
      // stays below 18, which matters because the import refuses a wet bulb above the dry one.
      const std::string dry = std::to_string(18 + i % 13) + "." + std::to_string(i % 10);
      const std::string wet = std::to_string(14 + i % 4) + "." + std::to_string((i * 7) % 100);
      // Odd days end in .5 and even ones in .05, so i = 1 gives 1.5 and i = 2 gives 2.05; each
      // ninth day, starting with the first, is calm.
      const std::string wind = i % 9 == 0 ? "0" : std::to_string(i % 250) + (i % 2 ? ".5" : ".05");
      csv += std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year) + "," + dry + "," + wet +
             "," + std::to_string(31 + i % 5) + ".25,12.125," + std::to_string(i % 10) + ".7," +
             (i % 5 == 0 ? "23.4" : "0") + ",5.05," + wind + "\n";
    }
    // The comparison in parentheses adds 1 to the 28 days of February when the year divides by 4.
    // That is enough for the years these tests reach.
    if (++day > lengths[month - 1] + (month == 2 && year % 4 == 0)) {
      day = 1;
      if (++month > 12) month = 1, ++year;
    }
  }
  return csv;
}

// Each test starts with a Config.agm, the CSV it was fed from and a Rio.agm of five days, 1/1/1995
// to 5/1/1995. The member before keeps the bytes of that station file, and the tests measure a
// change, a backup or a refusal against it.
class CorrectDays : public ::testing::Test {
 protected:
  void SetUp() override {
    session.writeFile("Config.agm", kConfig);
    session.writeFile("dias.csv", kHeader + importRows(5));
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a station
    // file that was not created.
    ASSERT_EQ(runCommand(session, {"import", "Rio", "dias.csv"}).exitStatus, 0);
    before = session.readFile("Rio.agm");
    // Confirms the line length that the offsets in the tests are built on.
    ASSERT_EQ(before.size(), 5 * kLine);
  }
  ScriptedSession session;
  std::string before;
};

TEST_F(CorrectDays, TypedExportGivesTheColumnsImportReads) {
  // Both limits belong to the period: 2/1 to 3/1 gives two rows, those of i = 1 and i = 2 in
  // importRows.
  auto typed = runCommand(session, {"export", "Rio", "--typed", "--from", "2/1/1995", "--to", "3/1/1995"});
  ASSERT_EQ(typed.exitStatus, 0) << typed.err;
  EXPECT_EQ(typed.out,
            "data,bulbo seco,bulbo úmido,temperatura máxima,temperatura mínima,insolação,precipitação,ECA,vento\n"
            "1995-01-02,19.1,15.7,32.25,12.125,1.7,0,5.05,1.5\n"
            "1995-01-03,20.2,16.14,33.25,12.125,2.7,0,5.05,2.05\n");
  // Without --from the export begins at the first stored day. The semicolon brings the decimal
  // comma with it, so 31.25 comes out as 31,25, and the 18.0 that was imported comes out as 18.
  // Element 1 is the first row after the header.
  auto semicolon = runCommand(session, {"export", "Rio", "--typed", "--sep", ";", "--to", "1/1/1995"});
  EXPECT_EQ(lines(semicolon.out).at(1), "1995-01-01;18;14;31,25;12,125;0,7;23,4;5,05;0");
}

TEST_F(CorrectDays, TypedExportImportedBackWithReplaceLeavesTheFileAsItWas) {
  // Days typed on the screens too, with a decimal comma, beside a long imported record.
  ScriptedSession typedByHand;
  typedByHand.writeFile("Config.agm", kConfig);
  // These strings are raw keystrokes, so they have to follow the prompts of the screens exactly.
  // The first run enters 1/1/1995, with one reading as 6,2, and the second enters 2/1/1995.
  typedByHand.run("13Rio\r 1\r1\r1995\r25\r20\r30\r18\r6,2\r0\r5\r10\rS\r");
  typedByHand.run("11Rio\rS\r2\r1\r1995\r23.4\r19.1\r29.5\r17.2\r6.5\r12.3\r4.2\r87.3\rS\rN\r");
  // 800 days run from 1/1/1995 to 10/3/1997, so the round trip also crosses 29/2/1996 and two ends
  // of a year.
  session.writeFile("longo.csv", kHeader + importRows(800));
  auto longImport = runCommand(session, {"import", "Longo", "longo.csv"});
  ASSERT_EQ(longImport.exitStatus, 0) << longImport.err;

  // The stored bytes are read once for each location, before the loop over the separators. The
  // second pass is thus compared with the original file, not with what the first pass may have
  // left.
  for (const ScriptedSession* where : {&session, &typedByHand}) {
    const std::string location = where == &session ? "Longo" : "Rio";
    const std::string stored = where->readFile(location + ".agm");
    for (const char* sep : {",", ";"}) {
      SCOPED_TRACE(location + " " + sep);
      auto typed = runCommand(*where, {"export", location, "--typed", "--sep", sep});
      ASSERT_EQ(typed.exitStatus, 0) << typed.err;
      where->writeFile("volta.csv", typed.out);
      // Exported dates look like 1995-01-02, so this also shows that the import takes that form.
      // All the rows name stored days, which without --replace would be refused.
      auto back = runCommand(*where, {"import", location, "volta.csv", "--replace"});
      EXPECT_EQ(back.exitStatus, 0) << back.err;
      EXPECT_EQ(where->readFile(location + ".agm"), stored);
    }
  }
}

TEST_F(CorrectDays, ReplacingADayInTheMiddleChangesOnlyItsLine) {
  // A single row is enough: with --replace the rows need not start at the first stored day or
  // after the last.
  session.writeFile("corrige.csv", kHeader + "3/1/1995,24,19.5,30,18,8,0,5,10\n");
  auto result = runCommand(session, {"import", "Rio", "corrige.csv", "--replace"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.out,
            "Rio.agm: 1 dia substituído e 0 dias acrescentados; o arquivo anterior ficou em Rio.agm.~1~\n");
  EXPECT_EQ(session.readFile("Rio.agm.~1~"), before);
  const std::string after = session.readFile("Rio.agm");
  ASSERT_EQ(after.size(), before.size());
  // Two lines before the corrected day and two after it must keep their bytes; the middle one must
  // differ, or a command that did nothing would pass.
  EXPECT_EQ(after.substr(0, 2 * kLine), before.substr(0, 2 * kLine));
  EXPECT_EQ(after.substr(3 * kLine), before.substr(3 * kLine));
  EXPECT_NE(after.substr(2 * kLine, kLine), before.substr(2 * kLine, kLine));

  // The new line is the day a plain import of the corrected rows stores.
  ScriptedSession fresh;
  // The reference is built by another route: a new session imports all five days with the third
  // row already corrected. Comparing the whole files shows that a replaced day is stored just like
  // one imported that way.
  fresh.writeFile("Config.agm", kConfig);
  std::vector<std::string> rows = lines(importRows(5));
  rows[2] = "3/1/1995,24,19.5,30,18,8,0,5,10";
  std::string csv = kHeader;
  // The rows come from lines without their line ends, so each gets one back.
  for (const std::string& row : rows) csv += row + "\n";
  fresh.writeFile("dias.csv", csv);
  ASSERT_EQ(runCommand(fresh, {"import", "Rio", "dias.csv"}).exitStatus, 0);
  EXPECT_EQ(after, fresh.readFile("Rio.agm"));
}

TEST_F(CorrectDays, ReplacedAndAppendedDaysAreCountedAndEachChangeHasItsBackup) {
  // The file offers days 4 to 7. The first two are in the record with the same readings, and the
  // last two continue it.
  session.writeFile("mais.csv", kHeader + importRows(2, 4) + importRows(2, 6));  // days 4 and 5 as stored
  auto result = runCommand(session, {"import", "Rio", "mais.csv", "--replace"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  // Days 4 and 5 as stored change no byte: only the days appended count.
  EXPECT_EQ(result.out,
            "Rio.agm: 0 dias substituídos e 2 dias acrescentados; o arquivo anterior ficou em Rio.agm.~1~\n");
  // The end of the expected text is taken from the file itself, so this compares the first five
  // days; the size below accounts for the two new lines.
  EXPECT_EQ(session.readFile("Rio.agm"), before + session.readFile("Rio.agm").substr(5 * kLine));
  EXPECT_EQ(session.readFile("Rio.agm").size(), 7 * kLine);

  // The same rows again change nothing: nothing is written and no backup kept.
  const std::string seven = session.readFile("Rio.agm");
  // Now all four rows, days 4 to 7, match what is stored, hence the "4 linhas" of the message.
  auto again = runCommand(session, {"import", "Rio", "mais.csv", "--replace"});
  EXPECT_EQ(again.exitStatus, 0) << again.err;
  EXPECT_EQ(again.out, "Rio.agm: nenhum dia muda (4 linhas iguais aos dias gravados); nada foi gravado nem copiado\n");
  EXPECT_EQ(session.readFile("Rio.agm"), seven);
  // A second backup would be numbered ~2~. The first one must also still hold the five days from
  // before the append.
  EXPECT_FALSE(session.hasFile("Rio.agm.~2~"));
  EXPECT_EQ(session.readFile("Rio.agm.~1~"), before);
}

TEST_F(CorrectDays, ARefusedReplacementChangesNothing) {
  // lines drops the line end, which is put back here so that the two rows can be joined in either
  // order.
  const std::string day2 = lines(importRows(1, 2))[0] + "\n";
  const std::string day3 = lines(importRows(1, 3))[0] + "\n";
  struct Case {
    std::string rows;
    std::string message;
  };
  const Case cases[] = {
      {day3 + day2,
       "linha 3, coluna 1 (data): data 2/1/1995 fora de ordem: vem depois de 3/1/1995 (com --replace as linhas "
       "seguem o calendário)"},
      {day2 + day2, "linha 3, coluna 1 (data): data 2/1/1995 repetida: com --replace cada data vem uma vez só"},
      {"30/12/1994,25,20,30,18,8,0,5,10\n",
       "linha 2, coluna 1 (data): data 30/12/1994: os dias antes do primeiro gravado (1/1/1995) seguem até a véspera "
       "dele, sem falhas (com --fill-gaps os dias que faltam ficam gravados como não observados)"},
      {day2 + "7/1/1995,25,20,30,18,8,0,5,10\n",
       "linha 3, coluna 1 (data): data 7/1/1995 fora de sequência: esperada 6/1/1995 (os dias seguem sem falhas; com "
       "--fill-gaps os dias que faltam ficam gravados como não observados)"},
      {day2 + "3/1/1995,25,27,30,18,8,0,5,10\n",
       "linha 3, coluna 3 (bulbo úmido): Bulbo úmido 27.0 maior que o bulbo seco 25.0"},
      {day2 + "4/1/1995,25,20,30,18,8,0,5,x\n", "linha 3, coluna 9 (vento): número inválido \"x\""},
      {"32/1/1995,25,20,30,18,8,0,5,10\n",
       "linha 2, coluna 1 (data): data inválida: dia além do fim do mês, ou mês acima de 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    session.writeFile("corrige.csv", kHeader + c.rows);
    auto result = runCommand(session, {"import", "Rio", "corrige.csv", "--replace"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "solanta: corrige.csv, " + c.message + "\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(session.readFile("Rio.agm"), before);
    // Comparing the exact set of names also catches a backup or a working file left behind, which
    // the bytes of Rio.agm would not show.
    EXPECT_EQ(testing_support::entryNames(session.dir()),
              (std::set<std::string>{"Config.agm", "Rio.agm", "corrige.csv", "dias.csv"}));
  }
}

// Refused, and the refusal names --replace, which takes it.
TEST_F(CorrectDays, WithoutReplaceAStoredDateIsRefusedAsBefore) {
  auto typed = runCommand(session, {"export", "Rio", "--typed"});
  session.writeFile("volta.csv", typed.out);
  auto result = runCommand(session, {"import", "Rio", "volta.csv"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err,
            "solanta: volta.csv, linha 2, coluna 1 (data): data 1/1/1995 já gravada (o arquivo vai de 1/1/1995 a "
            "5/1/1995): a importação simples só acrescenta depois do último; com --replace as linhas substituem os "
            "dias gravados\n");
  EXPECT_EQ(session.readFile("Rio.agm"), before);
}

TEST_F(CorrectDays, ReplaceIntoANewFileStartsItAsAPlainImport) {
  // There is no Nova.agm, so --replace finds nothing to replace, and the message is the one for a
  // new file, without counts of replaced days.
  auto result = runCommand(session, {"import", "Nova", "dias.csv", "--replace"});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.out, "Nova.agm: 5 dias gravados, de 1/1/1995 a 5/1/1995 (arquivo novo)\n");
  // The bytes equal those of Rio.agm, so the name of the location has no part in what is stored.
  EXPECT_EQ(session.readFile("Nova.agm"), before);
}

TEST_F(CorrectDays, TruncateRemovesTheDaysAfterAStoredDate) {
  // The named day stays as the last one, which leaves 3 * 343 = 1029 bytes, and the two days after
  // it are the ones reported as removed.
  auto result = runCommand(session, {"truncate", "Rio", "--after", "3/1/1995"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.out,
            "Rio.agm: 2 dias removidos, de 4/1/1995 a 5/1/1995; o último dia agora é 3/1/1995; o arquivo anterior "
            "ficou em Rio.agm.~1~\n");
  EXPECT_EQ(session.readFile("Rio.agm"), before.substr(0, 3 * kLine));
  EXPECT_EQ(session.readFile("Rio.agm.~1~"), before);

  // The days can follow again: "Arquiva Dados" and the import expect 4/1/1995.
  session.writeFile("volta.csv", kHeader + importRows(2, 4));
  // This import runs without --replace, so it is accepted only if the next day expected is
  // 4/1/1995. The file must then equal the one from before the cut.
  EXPECT_EQ(runCommand(session, {"import", "Rio", "volta.csv"}).exitStatus, 0);
  EXPECT_EQ(session.readFile("Rio.agm"), before);
}

TEST_F(CorrectDays, TruncateRefusesADateThatIsNotStoredAndLeavesTheLastDayAlone) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out, err;
  };
  // Three ways to change nothing: a date beyond the record and a missing file are errors, but
  // naming the last stored day is a success with nothing to remove. That case also writes the date
  // as 1995-01-05 and reads it back as 5/1/1995 in the message.
  const Case cases[] = {
      {{"truncate", "Rio", "--after", "9/1/1995"}, 1, "",
       "solanta: Rio.agm: a data 9/1/1995 não está gravada (o arquivo vai de 1/1/1995 a 5/1/1995)\n"},
      {{"truncate", "Rio", "--after", "1995-01-05"}, 0, "Rio.agm: nenhum dia depois de 5/1/1995; o arquivo ficou como estava\n",
       ""},
      {{"truncate", "Nada", "--after", "1/1/1995"}, 1, "", "solanta: Nada.agm: arquivo de estação inexistente\n"},
  };
  for (const Case& c : cases) {
    // Argument 3 is the date, after the command, the location and --after.
    SCOPED_TRACE(c.args[3]);
    auto result = runCommand(session, c.args);
    EXPECT_EQ(result.exitStatus, c.status);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(session.readFile("Rio.agm"), before);
    // No backup may appear, not even for the successful case, and the refused location must not
    // leave a Nada.agm.
    EXPECT_EQ(testing_support::entryNames(session.dir()), (std::set<std::string>{"Config.agm", "Rio.agm", "dias.csv"}));
  }
}

}  // namespace
