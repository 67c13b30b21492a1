// "solanta import" against the same days typed through "Inicia Arquivo" and "Arquiva Dados",
// the CSV conventions it accepts, and the refusals that leave the station file untouched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "support/scripted_session.h"

using clitest::kConfig;
using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

// Drives the import command and compares the station file it leaves with the bytes that typed keys
// leave. One table of three consecutive days feeds both routes: a day becomes either keystrokes or
// a CSV row, from the same strings, so no digit differs between them. The fixture types all three
// days in one session and keeps a second one for imports; tests that append first put day one
// there by hand. Refusals are checked by the exact message and by the station file, which must
// keep its earlier bytes or not exist. Tests outside the fixture build their own sessions.
struct Day {
  const char *day, *month, *year;
  std::vector<std::string> readings;  // as typed: dry, wet, max, min, sunshine, rain, pan, wind
};

// Across the end of a month and of a year, with decimals in every reading.
const Day kDays[] = {
    {"30", "12", "1995", {"25", "20", "30", "18", "8", "0", "5", "10"}},
    {"31", "12", "1995", {"23.4", "19.1", "29.5", "17.2", "6.5", "12.3", "4.2", "87"}},
    {"1", "1", "1996", {"27.8", "21.35", "33.1", "19.9", "10.2", "0.4", "7.75", "143.5"}},
};

// Ends every field with a carriage return and stops after the eighth reading; the caller adds the
// "S" that answers the question after it.
std::string typedDay(const Day& d) {
  std::string keys = std::string(d.day) + "\r" + d.month + "\r" + d.year + "\r";
  for (const std::string& reading : d.readings) keys += reading + "\r";
  return keys;
}

// Gives nine comma-separated cells, the date as D/M/Y without padding. The date of the first day
// takes exactly ten characters, which the quoted-date case further down relies on when it cuts
// them off.
std::string csvRow(const Day& d) {
  std::string row = std::string(d.day) + "/" + d.month + "/" + d.year;
  for (const std::string& reading : d.readings) row += "," + reading;
  return row + "\n";
}

const std::string kHeader = "data,seco,umido,max,min,insolacao,chuva,eca,vento\n";

// The first day through "Inicia Arquivo" (the program then runs out of keys).
void startByHand(const ScriptedSession& session) {
  // Leaves Rio.agm with the single day 30/12/1995, so the day that may follow it is 31/12/1995.
  session.run("13" "Rio\r" " " + typedDay(kDays[0]) + "S\r");
}

// The two sessions have separate directories, so both can hold a Rio.agm and a Config.agm. The
// second session starts with the configuration alone; a test that needs a stored day there calls
// startByHand itself.
class Import : public ::testing::Test {
 protected:
  void SetUp() override {
    byHand.writeFile("Config.agm", kConfig);
    imported.writeFile("Config.agm", kConfig);
    // The three days typed: the first starts the file, "Arquiva Dados" appends the others.
    startByHand(byHand);
    // After the readings, "S" stores the day; the next answer is "S" for another day or "N" to
    // end, hence "S" "S" between the two days and "S" "N" after the last.
    byHand.run("11" "Rio\r" "S\r" + typedDay(kDays[1]) + "S\r" "S\r" + typedDay(kDays[2]) + "S\r" "N\r");
    typed = byHand.readFile("Rio.agm");
    // A stored day takes 343 bytes, so three take 1029. If the typed reference is incomplete, this
    // fatal check in SetUp keeps the test body from running against it.
    ASSERT_EQ(typed.size(), 3 * 343u);
  }
  ScriptedSession byHand;
  ScriptedSession imported;
  std::string typed;
};

TEST_F(Import, ANewFileEqualsTheDaysTypedByHand) {
  imported.writeFile("dias.csv", kHeader + csvRow(kDays[0]) + csvRow(kDays[1]) + csvRow(kDays[2]));
  auto result = runCommand(imported, {"import", "Rio", "dias.csv"});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, "Rio.agm: 3 dias gravados, de 30/12/1995 a 1/1/1996 (arquivo novo)\n");
  // Equality of bytes covers the calculated values in the line as well as the eight readings.
  EXPECT_EQ(imported.readFile("Rio.agm"), typed);
}

TEST_F(Import, AppendingFollowsTheLastStoredDay) {
  startByHand(imported);
  imported.writeFile("dias.csv", kHeader + csvRow(kDays[1]) + csvRow(kDays[2]));
  auto result = runCommand(imported, {"import", "Rio", "dias.csv"});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  // The count and the range cover only the days added, not the one already stored, and "(arquivo
  // novo)" is absent because the file existed.
  EXPECT_EQ(result.out, "Rio.agm: 2 dias gravados, de 31/12/1995 a 1/1/1996\n");
  EXPECT_EQ(imported.readFile("Rio.agm"), typed);
}

TEST_F(Import, SpreadsheetConventionsGiveTheSameFile) {
  // Semicolons with decimal commas, ISO dates, CR LF, a byte-order mark, a quoted header
  // holding the separator, spaces around values and the empty rows spreadsheets leave.
  std::string csv = "\xEF\xBB\xBF\"data;dia\";\"seco\";umido;max;min;ins;chuva;eca;vento\r\n";
  for (const Day& d : kDays) {
    // Month and day go in as they stand in the table, so the last date is 1996-1-1: the year-first
    // form must be read without leading zeros too.
    csv += std::string(d.year) + "-" + d.month + "-" + d.day;
    // The reading is taken by value because its decimal point is overwritten; the shared table
    // stays as it is for the comma form.
    for (std::string reading : d.readings) {
      for (char& c : reading)
        if (c == '.') c = ',';
      csv += "; " + reading;
    }
    csv += "\r\n";
  }
  // Eight semicolons make a row of nine empty cells; a row with no cells at all follows. Neither
  // may count as a day or as a missing column.
  csv += ";;;;;;;;\r\n\r\n";
  imported.writeFile("planilha.csv", csv);
  auto result = runCommand(imported, {"import", "Rio", "planilha.csv"});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(imported.readFile("Rio.agm"), typed);
}

// What LibreOffice in pt_BR saves: with commas between the fields it quotes every decimal-
// comma number ("27,1") and a header holding a comma; as "texto" it separates by tabs with
// decimal commas. Both with a byte-order mark and CR LF, four-digit years (DD/MM/AAAA).
TEST_F(Import, CommaAndTabFilesOfASpreadsheetInPtBrGiveTheSameFile) {
  for (const char separator : {',', '\t'}) {
    SCOPED_TRACE(separator == ',' ? "comma" : "tab");
    std::string csv = std::string("\xEF\xBB\xBF\"data, dia\"") + separator + "seco" + separator + "umido" + separator +
                      "max" + separator + "min" + separator + "ins" + separator + "chuva" + separator + "eca" +
                      separator + "vento\r\n";
    for (const Day& d : kDays) {
      csv += std::string(d.day).size() == 1 ? "0" + std::string(d.day) : std::string(d.day);
      csv += std::string("/") + (std::string(d.month).size() == 1 ? "0" : "") + d.month + "/" + d.year;
      for (std::string reading : d.readings) {
        const bool decimal = reading.find('.') != std::string::npos;
        for (char& c : reading)
          if (c == '.') c = ',';
        csv += separator + (decimal && separator == ',' ? "\"" + reading + "\"" : reading);
      }
      csv += "\r\n";
    }
    std::filesystem::remove(imported.dir() / "Rio.agm");
    imported.writeFile("planilha.csv", csv);
    auto result = runCommand(imported, {"import", "Rio", "planilha.csv"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(imported.readFile("Rio.agm"), typed);
  }
}

// A refusal of a number or of a row's columns says which separator and decimal mark the
// first line gave, so that a file of the wrong convention is seen as such.
TEST_F(Import, RefusalsNameTheSeparatorAndDecimalMarkRecognised) {
  const struct {
    std::string csv;
    std::string message;
  } cases[] = {
      {"data,a,b,c,d,e,f,g,h\n30/12/1995,25,\"1.234,5\",30,18,8,0,5,10\n",
       "linha 2, coluna 3 (bulbo úmido): número inválido \"1.234,5\" (separador ',', reconhecido na primeira "
       "linha: a decimal é ponto, ou vírgula entre aspas)"},
      {"data\ta\tb\tc\td\te\tf\tg\th\n30/12/1995\t25\t20.5\t30\t18\t8\t0\t5\t10\n",
       "linha 2, coluna 3 (bulbo úmido): número inválido \"20.5\" (separador tabulação, reconhecido na primeira "
       "linha: a decimal é vírgula)"},
      {"data,a,b,c,d,e,f,g,h\n30/12/1995;25;20;30;18;8;0;5;10\n",
       "linha 2: esperadas 9 colunas, há 1 (separador ',', reconhecido na primeira linha)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    imported.writeFile("dias.csv", c.csv);
    auto result = runCommand(imported, {"import", "Rio", "dias.csv"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "solanta: dias.csv, " + c.message + "\n");
    EXPECT_FALSE(imported.hasFile("Rio.agm"));
  }
}

TEST(ImportDigits, ASpreadsheetsLongDigitsComeBackUnchangedThroughTheTypedExport) {
  // A spreadsheet's formulas give fifteen digits; the file keeps eleven. The day is computed
  // from what the file keeps, so that export --typed and import --replace, with nothing
  // edited, change no byte.
  ScriptedSession session;
  session.writeFile("Config.agm", kConfig);
  session.writeFile("dias.csv", kHeader + "1/1/2024,25.3333333333333,20.6666666666667,30,18,8.33333333333333,0,5,"
                                          "100.123456789012\n");
  ASSERT_EQ(runCommand(session, {"import", "Rio", "dias.csv"}).exitStatus, 0);
  clitest::CommandResult typed = runCommand(session, {"export", "Rio", "--typed"});
  ASSERT_EQ(typed.exitStatus, 0) << typed.err;
  // Eleven significant digits remain, rounded: 20.6666666666667 becomes 20.666666667 and
  // 100.123456789012 becomes 100.12345679. The substr skips the header line of the export.
  EXPECT_EQ(typed.out.substr(typed.out.find('\n') + 1),
            "2024-01-01,25.333333333,20.666666667,30,18,8.3333333333,0,5,100.12345679\n");
  // The export goes back in whole, header included, under the name of the original CSV.
  session.writeFile("dias.csv", typed.out);
  clitest::CommandResult r = runCommand(session, {"import", "Rio", "dias.csv", "--replace"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.out, "Rio.agm: nenhum dia muda (1 linha igual ao dia gravado); nada foi gravado nem copiado\n");
  // A replacement that changes something leaves the earlier file under this name; when no day
  // changes there must be no copy either.
  EXPECT_FALSE(session.hasFile("Rio.agm.~1~"));
}

TEST_F(Import, StandardInputAsTheFile) {
  // No CSV is written in this test, so the days can come only from the text passed as standard
  // input.
  auto result = runCommand(imported, {"import", "Rio", "-"}, kHeader + csvRow(kDays[0]) + csvRow(kDays[1]) + csvRow(kDays[2]));
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(imported.readFile("Rio.agm"), typed);
}

TEST_F(Import, AFirstLineThatReadsAsADayIsTheFirstDay) {
  struct Case {
    const char* what;
    std::string csv;
  };
  // In the last case substr(10) removes the unquoted "30/12/1995" from the row and leaves
  // ",25,20,...", so only the date is in quotes.
  const Case cases[] = {
      {"commas, D/M/Y", csvRow(kDays[0]) + csvRow(kDays[1]) + csvRow(kDays[2])},
      {"semicolons, Y-M-D", "1995-12-30;25;20;30;18;8;0;5;10\n1995-12-31;23,4;19,1;29,5;17,2;6,5;12,3;4,2;87\n"
                            "1996-01-01;27,8;21,35;33,1;19,9;10,2;0,4;7,75;143,5\n"},
      {"a quoted date", "\"30/12/1995\"" + csvRow(kDays[0]).substr(10) + csvRow(kDays[1]) + csvRow(kDays[2])},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the second case would find 30/12/1995 already stored and its first day would be
    // out of sequence. On the first pass there is no file, and remove then just returns false.
    std::filesystem::remove(imported.dir() / "Rio.agm");
    imported.writeFile("dias.csv", c.csv);
    auto result = runCommand(imported, {"import", "Rio", "dias.csv"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, "Rio.agm: 3 dias gravados, de 30/12/1995 a 1/1/1996 (arquivo novo)\n");
    EXPECT_EQ(imported.readFile("Rio.agm"), typed);
  }

  // Read as a day, a first line is checked as one: line 1 is named, nothing is written.
  imported.writeFile("dias.csv", "31/2/1995,25,20,30,18,8,0,5,10\n" + csvRow(kDays[0]));
  // Another station name is used because Rio.agm still exists from the loop, and the check below
  // needs a file that was never there.
  auto wrong = runCommand(imported, {"import", "Sul", "dias.csv"});
  EXPECT_EQ(wrong.exitStatus, 1);
  EXPECT_EQ(wrong.err, "solanta: dias.csv, linha 1, coluna 1 (data): data inválida: dia além do fim do mês, ou mês "
                       "acima de 12\n");
  EXPECT_FALSE(imported.hasFile("Sul.agm"));
}

// A hand-edited Config.agm whose Penman coefficient (9E+99) makes the day's Penman ETo too
// large for a station line: the intake's storable check refuses the day, for a new file, for
// days appended and for a replacement alike, and nothing is written.
TEST_F(Import, ADayNoLineCanHoldIsRefusedAndNothingWritten) {
  // The stored day must be typed while Config.agm still has its normal coefficients; the file is
  // replaced only afterwards.
  startByHand(imported);
  const std::string before = imported.readFile("Rio.agm");
  imported.writeFile("Config.agm",
                     "  1.0000000000E+01  2.3000000000E-01 -2.0500000000E+01  3.3500000000E+02 -5.1400000000E+01"
                     "  2.5000000000E-01  5.0000000000E-01  1.0000000000E+02  9.0000000000E+99  1.0000000000E+00\r\n");
  const std::string refusal = ": valor calculado que não pode ser gravado (fora da faixa)\n";
  imported.writeFile("novo.csv", kHeader + csvRow(kDays[0]));
  auto fresh = runCommand(imported, {"import", "Novo", "novo.csv"});
  EXPECT_EQ(fresh.exitStatus, 1);
  EXPECT_EQ(fresh.err, "solanta: novo.csv, linha 2" + refusal);
  EXPECT_FALSE(imported.hasFile("Novo.agm"));
  imported.writeFile("dias.csv", kHeader + csvRow(kDays[1]));
  // The vectors are spelled out in full because a braced list in a range-for needs elements of one
  // type that can be deduced.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"import", "Rio", "dias.csv"},
                                               std::vector<std::string>{"import", "Rio", "dias.csv", "--replace"}}) {
    auto result = runCommand(imported, args);
    // The size tells the two runs apart in a failure: 3 arguments without --replace, 4 with it.
    EXPECT_EQ(result.exitStatus, 1) << args.size();
    EXPECT_EQ(result.err, "solanta: dias.csv, linha 2" + refusal);
    EXPECT_EQ(imported.readFile("Rio.agm"), before);
  }
}

TEST_F(Import, TheFirstBadRowStopsEverythingAndTheFileKeepsItsBytes) {
  const std::string day2 = csvRow(kDays[1]);
  const std::string day3 = csvRow(kDays[2]);
  struct Case {
    const char* what;
    std::string rows;     // after the header
    std::string message;  // the whole error line
  };
  const Case cases[] = {
      {"gap", day2 + "2/1/1996,25,20,30,18,8,0,5,10\n",
       "solanta: dias.csv, linha 3, coluna 1 (data): data 2/1/1996 fora de sequência: esperada 1/1/1996 (os dias "
       "seguem sem falhas; com --fill-gaps os dias que faltam ficam gravados como não observados)"},
      {"first day not the expected one", day3,
       "solanta: dias.csv, linha 2, coluna 1 (data): data 1/1/1996 fora de sequência: esperada 31/12/1995 (os dias "
       "seguem sem falhas; com --fill-gaps os dias que faltam ficam gravados como não observados)"},
      {"malformed number", day2 + "1/1/1996,25,2x.5,30,18,8,0,5,10\n",
       "solanta: dias.csv, linha 3, coluna 3 (bulbo úmido): número inválido \"2x.5\""},
      {"day beyond its month", "32/12/1995,25,20,30,18,8,0,5,10\n",
       "solanta: dias.csv, linha 2, coluna 1 (data): data inválida: dia além do fim do mês, ou mês acima de 12"},
      {"no date", "31-12,25,20,30,18,8,0,5,10\n",
       "solanta: dias.csv, linha 2, coluna 1 (data): data inválida \"31-12\" (use D/M/A ou A-M-D)"},
      {"missing column", day2 + "1/1/1996,25,20,30,18,8,0,5\n",
       "solanta: dias.csv, linha 3: esperadas 9 colunas, há 8 (separador ',', reconhecido na primeira linha)"},
      {"open quote", day2 + "\"1/1/1996,25,20,30,18,8,0,5,10\n",
       "solanta: dias.csv, linha 3: aspas sem fechamento ou texto depois das aspas"},
      {"no vapour pressure", day2 + "1/1/1996,40,5,41,18,8,0,5,10\n",
       "solanta: dias.csv, linha 3: cálculo impossível: pressão de vapor nula ou negativa (verifique os bulbos seco "
       "e úmido)"},
      {"header only", "", "solanta: dias.csv: nenhum dia depois da linha de cabeçalho"},
  };
  startByHand(imported);
  const std::string before = imported.readFile("Rio.agm");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    imported.writeFile("dias.csv", kHeader + c.rows);
    auto result = runCommand(imported, {"import", "Rio", "dias.csv"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, c.message + "\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(imported.readFile("Rio.agm"), before);
  }
  imported.writeFile("dias.csv", "");
  auto empty = runCommand(imported, {"import", "Rio", "dias.csv"});
  EXPECT_EQ(empty.exitStatus, 1);
  EXPECT_EQ(empty.err, "solanta: dias.csv: arquivo vazio, nenhum dia\n");
  EXPECT_EQ(imported.readFile("Rio.agm"), before);
}

TEST_F(Import, EachPlausibilityRuleRefusesTheImportAndNamesItsColumn) {
  // The second row of each case breaks one rule (31/12/1995 at the site: day length 13.2 h).
  struct Case {
    std::string readings;  // dry, wet, max, min, sunshine, rain, pan, wind
    std::string message;
  };
  // Column numbers are one higher than the place in the readings, because the date is column 1.
  // The sunshine limit is 13.2 + 0.1 = 13.3 hours. Where 61 and 62 both pass 60, the message
  // expected names the earlier column.
  const Case cases[] = {
      {"25,27,30,18,8,0,5,10", "coluna 3 (bulbo úmido): Bulbo úmido 27.0 maior que o bulbo seco 25.0"},
      {"25,20,30,31,8,0,5,10", "coluna 5 (temperatura mínima): Temperatura mínima 31.0 maior que a máxima 30.0"},
      {"61,20,62,18,8,0,5,10", "coluna 2 (bulbo seco): Bulbo seco 61.0 fora de -60 a 60 °C"},
      {"25,-61,30,18,8,0,5,10", "coluna 3 (bulbo úmido): Bulbo úmido -61.0 fora de -60 a 60 °C"},
      {"25,20,60.5,18,8,0,5,10", "coluna 4 (temperatura máxima): Temperatura máxima 60.5 fora de -60 a 60 °C"},
      {"25,20,30,-75,8,0,5,10", "coluna 5 (temperatura mínima): Temperatura mínima -75.0 fora de -60 a 60 °C"},
      {"25,20,30,18,-0.5,0,5,10", "coluna 6 (insolação): Insolação -0.5 menor que zero"},
      {"25,20,30,18,62,0,5,10", "coluna 6 (insolação): Insolação 62.0 maior que o dia de 13.2 h + 0.1 h"},
      {"25,20,30,18,8,-5,5,10", "coluna 7 (precipitação): Precipitação -5.0 menor que zero"},
      {"25,20,30,18,8,0,-1,10", "coluna 8 (ECA): ECA -1.0 menor que zero"},
      {"25,20,30,18,8,0,5,-10", "coluna 9 (vento): Vento -10.0 menor que zero"},  // as typed, not x 1.15
  };
  startByHand(imported);
  const std::string before = imported.readFile("Rio.agm");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The date is the one expected after the stored day and a good 1/1/1996 follows, so only the
    // readings can cause the refusal.
    imported.writeFile("dias.csv", kHeader + "31/12/1995," + c.readings + "\n" + csvRow(kDays[2]));
    auto result = runCommand(imported, {"import", "Rio", "dias.csv"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "solanta: dias.csv, linha 2, " + c.message + "\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(imported.readFile("Rio.agm"), before);
  }
}

TEST_F(Import, ADecimalMarkOfTheOtherConventionIsRefused) {
  imported.writeFile("dias.csv", "data;a;b;c;d;e;f;g;h\n30/12/1995;25;20.5;30;18;8;0;5;10\n");
  auto result = runCommand(imported, {"import", "Rio", "dias.csv"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err,
            "solanta: dias.csv, linha 2, coluna 3 (bulbo úmido): número inválido \"20.5\" (separador ';', "
            "reconhecido na primeira linha: a decimal é vírgula)\n");
  EXPECT_FALSE(imported.hasFile("Rio.agm"));
}

TEST_F(Import, WithoutAUsableConfigurationNothingIsWritten) {
  startByHand(imported);
  const std::string before = imported.readFile("Rio.agm");
  imported.writeFile("dias.csv", kHeader + csvRow(kDays[1]));
  for (const char* config : {"", "  1.0 x 2\r\n"}) {
    SCOPED_TRACE(config);
    std::filesystem::remove(imported.dir() / "Config.agm");
    if (*config) imported.writeFile("Config.agm", config);
    auto result = runCommand(imported, {"import", "Rio", "dias.csv"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("Config.agm"), std::string::npos) << result.err;
    // A missing one is said with how to make it.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), *config ? 1 : 2);
    EXPECT_EQ(imported.readFile("Rio.agm"), before);
  }
}

TEST_F(Import, AMissingCsvFileAndAStationDirectoryAreReported) {
  auto missing = runCommand(imported, {"import", "Rio", "nada.csv"});
  EXPECT_EQ(missing.exitStatus, 1);
  EXPECT_EQ(missing.err, "solanta: nada.csv: arquivo ou diretório inexistente\n");

  // The directory takes the very name the station file would have, while the CSV is good, so the
  // destination is what fails.
  std::filesystem::create_directory(imported.dir() / "Pasta.agm");
  imported.writeFile("dias.csv", kHeader + csvRow(kDays[0]));
  auto directory = runCommand(imported, {"import", "Pasta", "dias.csv"});
  EXPECT_EQ(directory.exitStatus, 1);
  EXPECT_NE(directory.err.find("Pasta.agm"), std::string::npos) << directory.err;
}

TEST_F(Import, ALocationWithAccentsNamesTheSameFileAsTheDialogs) {
  imported.writeFile("dias.csv", kHeader + csvRow(kDays[0]));
  auto result = runCommand(imported, {"import", "São João", "dias.csv"});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.out, "São João.agm: 1 dia gravado, de 30/12/1995 a 30/12/1995 (arquivo novo)\n");
  // The reference was typed under the name Rio, so equality with its first 343 bytes also shows
  // that the line does not depend on the location's name.
  EXPECT_EQ(imported.readFile("São João.agm"), typed.substr(0, 343));
}

}  // namespace

TEST_F(Import, TheConfigurationIsNeverTakenForAStationFile) {
  imported.writeFile("dias.csv", kHeader + csvRow(kDays[0]));
  // The location is given without its extension; with .agm added it becomes the configuration's
  // own file name.
  auto result = runCommand(imported, {"import", "Config", "dias.csv"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_NE(result.err.find("Config.agm"), std::string::npos) << result.err;
  EXPECT_EQ(imported.readFile("Config.agm"), kConfig);
}

namespace {

// The first day of a file is a calendar date: the screens' date rules let 0/1/1995 or 32/0
// through, and check then calls the day outside the calendar.
TEST(ImportFirstDay, AFirstDayOutsideTheCalendarIsRefused) {
  // A zero day, a zero month, and zeros throughout. These get a message of their own, unlike 31/2
  // or 32/12, which are refused as "data inválida".
  const char* dates[] = {"0/1/1995", "1/0/1995", "0/0/0"};
  for (const char* date : dates) {
    SCOPED_TRACE(date);
    ScriptedSession session;
    session.writeFile("Config.agm", kConfig);
    session.writeFile("dias.csv", kHeader + date + ",25,20,30,18,8,0,5,10\n");
    auto result = runCommand(session, {"import", "Novo", "dias.csv"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "solanta: dias.csv, linha 2, coluna 1 (data): data " + std::string(date) +
                              " fora do calendário: o primeiro dia de um arquivo é uma data do calendário\n");
    EXPECT_FALSE(session.hasFile("Novo.agm"));
  }
}

// An empty or blank-only station file holds no day: the import takes any first day into it,
// not only a day after 0/0/0.
TEST(ImportFirstDay, AnEmptyFileTakesAnyFirstDay) {
  // The third content is three zero bytes and a Ctrl-Z. It needs the count constructor, since a
  // string built from a literal would stop at the first zero byte.
  for (const std::string& old : {std::string(), std::string("\r\n  \r\n"), std::string(3, '\0') + "\x1a"}) {
    ScriptedSession session;
    session.writeFile("Config.agm", kConfig);
    session.writeFile("Rio.agm", old);
    session.writeFile("dias.csv", kHeader + "5/3/1997,25,20,30,18,8,0,5,10\n");
    auto result = runCommand(session, {"import", "Rio", "dias.csv"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    // The file was there before, even if it held no day, so the summary does not say "(arquivo
    // novo)".
    EXPECT_EQ(result.out, "Rio.agm: 1 dia gravado, de 5/3/1997 a 5/3/1997\n");
    // Exactly one line remains: the old blank bytes are gone. Had the day been added behind the
    // six bytes of the second case, the size would be 349.
    EXPECT_EQ(session.readFile("Rio.agm").size(), 343u);
  }
}

}  // namespace
