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
  const std::string byHand = typedOnScreen(
      "13"
      "Rio\r"
      " "
      "1\r1\r1995\r"
      "25\r20\r30\r18\r*\r0\r*\r10\r"
      "S\r");
  for (const std::string& row :
       {std::string("1/1/1995,25,20,30,18,,0,,10"), std::string("1/1/1995,25,20,30,18,NA,0,null,10"),
        std::string("1/1/1995,25,20,30,18, na ,0,NuLl,10,,,"), std::string("1995-01-01,25,20,30,18,nA,0,\"\",10, ,")}) {
    SCOPED_TRACE(row);
    std::filesystem::remove(session.dir() / "Rio.agm");
    session.writeFile("dias.csv", kHeader + row + "\n");
    auto result = runCommand(session, {"import", "Rio", "dias.csv"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(session.readFile("Rio.agm"), byHand);
  }
  // Something behind the ninth column is still refused, and "N/A" is no missing cell.
  session.writeFile("dias.csv", kHeader + "1/1/1995,25,20,30,18,,0,,10,,7\n");
  EXPECT_EQ(runCommand(session, {"import", "Sul", "dias.csv"}).err,
            "solanta: dias.csv, linha 2: esperadas 9 colunas, há 11 (separador ',', reconhecido na primeira linha)\n");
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
      "quatro (2024); salve a planilha com o ano de quatro dígitos (formato de data DD/MM/AAAA) ou escreva A-M-D, "
      "como export --typed\n";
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
            "quatro (2024); salve a planilha com o ano de quatro dígitos (formato de data DD/MM/AAAA) ou escreva "
            "A-M-D, como export --typed\n");
  // A station the screens started with a two-digit year takes the two-digit years after it.
  session.writeFile("Curto.agm", *records::formatStationLine(records::missingDay({30, 12, 95})));
  session.writeFile("curto.csv", kHeader + "31/12/95,25,20,30,18,8,0,5,10\n1/1/96,25,20,30,18,8,0,5,10\n");
  EXPECT_EQ(runCommand(session, {"import", "Curto", "curto.csv"}).exitStatus, 0);
}

// LibreOffice's pt_BR short date (01/01/22) would start a file in the year 22: refused at its
// line, with plain import and with --replace into an empty file alike.
TEST_F(MissingImport, ATwoDigitYearNeverStartsAFile) {
  session.writeFile("planilha.csv", kHeader + "01/01/22,25,20,30,18,8,0,5,10\n02/01/22,25,20,30,18,8,0,5,10\n");
  const std::string message =
      "solanta: planilha.csv, linha 2, coluna 1 (data): data 1/1/22 com ano de dois dígitos: um arquivo novo começa "
      "com o ano inteiro; salve a planilha com o ano de quatro dígitos (formato de data DD/MM/AAAA) ou escreva "
      "A-M-D, como export --typed\n";
  auto result = runCommand(session, {"import", "Novo", "planilha.csv"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, message);
  EXPECT_FALSE(session.hasFile("Novo.agm"));
  session.writeFile("Vazio.agm", "");
  result = runCommand(session, {"import", "Vazio", "planilha.csv", "--replace"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, message);
  EXPECT_EQ(session.readFile("Vazio.agm"), "");
}

}  // namespace

namespace {

std::string row(const std::string& date, const std::string& readings = "25,20,30,18,8,0,5,10") {
  return date + "," + readings + "\n";
}

// The station lines of a run of days as a plain import of complete rows gives them, with
// the days named in `notObserved` as days not observed.
std::string expectedFile(const std::vector<std::pair<std::string, bool>>& days) {
  ScriptedSession reference;
  reference.writeFile("Config.agm", kConfig);
  std::string csv = kHeader;
  for (const auto& [date, observed] : days) csv += row(date, observed ? "25,20,30,18,8,0,5,10" : ",,,,,,,");
  reference.writeFile("dias.csv", csv);
  EXPECT_EQ(runCommand(reference, {"import", "Ref", "dias.csv"}).exitStatus, 0);
  return reference.readFile("Ref.agm");
}

TEST_F(MissingImport, FillGapsStoresTheDaysBetweenAsNotObservedAndSaysWhere) {
  session.writeFile("dias.csv", kHeader + row("30/12/1995") + row("2/1/1996") + row("3/1/1996") + row("6/1/1996"));
  auto refused = runCommand(session, {"import", "Rio", "dias.csv"});
  EXPECT_EQ(refused.exitStatus, 1);
  EXPECT_EQ(refused.err,
            "solanta: dias.csv, linha 3, coluna 1 (data): data 2/1/1996 fora de sequência: esperada "
            "31/12/1995 (os dias seguem sem falhas; com --fill-gaps os dias que faltam ficam gravados "
            "como não observados)\n");
  EXPECT_FALSE(session.hasFile("Rio.agm"));

  auto filled = runCommand(session, {"import", "Rio", "dias.csv", "--fill-gaps"});
  EXPECT_EQ(filled.exitStatus, 0) << filled.err;
  EXPECT_EQ(filled.out,
            "Rio.agm: 8 dias gravados, de 30/12/1995 a 6/1/1996 (arquivo novo); 4 dias sem observação "
            "preenchidos (--fill-gaps): 31/12/1995 a 1/1/1996, 4/1/1996 a 5/1/1996\n");
  EXPECT_EQ(session.readFile("Rio.agm"), expectedFile({{"30/12/1995", true},
                                                       {"31/12/1995", false},
                                                       {"1/1/1996", false},
                                                       {"2/1/1996", true},
                                                       {"3/1/1996", true},
                                                       {"4/1/1996", false},
                                                       {"5/1/1996", false},
                                                       {"6/1/1996", true}}));

  // Appending to the file: one day filled; a date the file holds is refused, naming --replace.
  session.writeFile("mais.csv", kHeader + row("8/1/1996"));
  EXPECT_EQ(runCommand(session, {"import", "Rio", "mais.csv", "--fill-gaps"}).out,
            "Rio.agm: 2 dias gravados, de 7/1/1996 a 8/1/1996; 1 dia sem observação preenchido (--fill-gaps): "
            "7/1/1996\n");
  // A year typed wrong is not a century to fill: fifty years at most, and the file stays.
  const std::string eightDays = session.readFile("Rio.agm");
  session.writeFile("erro.csv", kHeader + row("9/1/2096"));
  EXPECT_EQ(runCommand(session, {"import", "Rio", "erro.csv", "--fill-gaps"}).err,
            "solanta: erro.csv, linha 2, coluna 1 (data): data 9/1/2096: faltariam 36525 dias desde 9/1/1996, e "
            "--fill-gaps preenche no máximo 18262 (cinquenta anos) de uma vez; a data está certa?\n");
  EXPECT_EQ(session.readFile("Rio.agm"), eightDays);
  session.writeFile("antes.csv", kHeader + row("5/1/1996"));
  EXPECT_EQ(runCommand(session, {"import", "Rio", "antes.csv", "--fill-gaps"}).err,
            "solanta: antes.csv, linha 2, coluna 1 (data): data 5/1/1996 já gravada (o arquivo vai de 30/12/1995 a "
            "8/1/1996): a importação simples só acrescenta depois do último; com --replace as linhas substituem os "
            "dias gravados\n");
  // A station closed for twenty years and opened again: the years between are filled.
  session.writeFile("reaberta.csv", kHeader + row("9/1/2016"));
  EXPECT_EQ(runCommand(session, {"import", "Rio", "reaberta.csv", "--fill-gaps"}).exitStatus, 0);
  EXPECT_EQ(session.readFile("Rio.agm").size(), eightDays.size() + (7305 + 1) * 343);
}

// --implausible missing stores the reading that breaks a rule as missing, names each on
// standard error, and leaves the rest of the day as it is; without it, all or nothing.
TEST_F(MissingImport, ImplausibleReadingsCanBeStoredAsMissing) {
  session.writeFile("dias.csv", kHeader + row("1/1/1995") + row("2/1/1995", "25,27,30,18,8,0,5,10") +
                                    row("3/1/1995", "25,20,30,18,8,-3,5,-1"));
  auto refused = runCommand(session, {"import", "Rio", "dias.csv"});
  EXPECT_EQ(refused.err,
            "solanta: dias.csv, linha 3, coluna 3 (bulbo úmido): Bulbo úmido 27.0 maior que o bulbo "
            "seco 25.0\n");
  EXPECT_FALSE(session.hasFile("Rio.agm"));

  auto kept = runCommand(session, {"import", "Rio", "dias.csv", "--implausible", "missing"});
  EXPECT_EQ(kept.exitStatus, 0) << kept.err;
  EXPECT_EQ(kept.err,
            "solanta: dias.csv, linha 3, coluna 3 (bulbo úmido): Bulbo úmido 27.0 maior que o bulbo seco 25.0; "
            "gravada como faltante\n"
            "solanta: dias.csv, linha 4, coluna 7 (precipitação): Precipitação -3.0 menor que zero; gravada como "
            "faltante\n"
            "solanta: dias.csv, linha 4, coluna 9 (vento): Vento -1.0 menor que zero; gravada como faltante\n");
  EXPECT_EQ(kept.out,
            "Rio.agm: 3 dias gravados, de 1/1/1995 a 3/1/1995 (arquivo novo); 3 leituras implausíveis "
            "gravadas como faltantes (veja a saída de erros)\n");
  ScriptedSession reference;
  reference.writeFile("Config.agm", kConfig);
  reference.writeFile("dias.csv", kHeader + row("1/1/1995") + row("2/1/1995", "25,,30,18,8,0,5,10") +
                                      row("3/1/1995", "25,20,30,18,8,,5,"));
  ASSERT_EQ(runCommand(reference, {"import", "Rio", "dias.csv"}).exitStatus, 0);
  EXPECT_EQ(session.readFile("Rio.agm"), reference.readFile("Rio.agm"));

  EXPECT_EQ(lines(runCommand(session, {"import", "Sul", "dias.csv", "--implausible", "zero"}).err).at(0),
            "solanta: --implausible aceita só missing (a leitura implausível gravada como faltante), não 'zero'");
}

// Bulbs of 35 and 10 pass the entry rules but give no vapour pressure. With --implausible
// missing the readings of the impossible computation are stored as missing and listed with
// the readings that break a rule, the day's others kept.
TEST_F(MissingImport, ReadingsThatMakeAComputationImpossibleCanBeStoredAsMissing) {
  session.writeFile("dias.csv", kHeader + row("1/1/1995") + row("2/1/1995", "35,10,36,18,8,0,5,10") +
                                    row("3/1/1995", "25,20,30,18,8,-3,5,10"));
  auto refused = runCommand(session, {"import", "Rio", "dias.csv"});
  EXPECT_EQ(refused.exitStatus, 1);
  EXPECT_FALSE(session.hasFile("Rio.agm"));

  auto kept = runCommand(session, {"import", "Rio", "dias.csv", "--implausible", "missing"});
  EXPECT_EQ(kept.exitStatus, 0) << kept.err;
  EXPECT_EQ(kept.err,
            "solanta: dias.csv, linha 3, coluna 2 (bulbo seco): Bulbos seco 35.0 e úmido 10.0: pressão de vapor nula "
            "ou negativa; gravada como faltante\n"
            "solanta: dias.csv, linha 3, coluna 3 (bulbo úmido): Bulbos seco 35.0 e úmido 10.0: pressão de vapor "
            "nula ou negativa; gravada como faltante\n"
            "solanta: dias.csv, linha 4, coluna 7 (precipitação): Precipitação -3.0 menor que zero; gravada como "
            "faltante\n");
  EXPECT_EQ(kept.out,
            "Rio.agm: 3 dias gravados, de 1/1/1995 a 3/1/1995 (arquivo novo); 3 leituras implausíveis "
            "gravadas como faltantes (veja a saída de erros)\n");
  ScriptedSession reference;
  reference.writeFile("Config.agm", kConfig);
  reference.writeFile("dias.csv", kHeader + row("1/1/1995") + row("2/1/1995", ",,36,18,8,0,5,10") +
                                      row("3/1/1995", "25,20,30,18,8,,5,10"));
  ASSERT_EQ(runCommand(reference, {"import", "Rio", "dias.csv"}).exitStatus, 0);
  EXPECT_EQ(session.readFile("Rio.agm"), reference.readFile("Rio.agm"));
}

// Older years before days typed on the screens, or days the file holds, are no plain
// import: the refusal names --replace, which does it.
TEST_F(MissingImport, RowsTheFileCoversOrPrecedesNameReplace) {
  session.writeFile("recentes.csv", kHeader + row("9/3/2025") + row("10/3/2025"));
  ASSERT_EQ(runCommand(session, {"import", "Rio", "recentes.csv"}).exitStatus, 0);
  const std::string before = session.readFile("Rio.agm");
  const struct {
    std::string rows;
    std::string message;
  } cases[] = {
      {row("1/1/2022") + row("2/1/2022"),
       "data 1/1/2022 anterior ao primeiro dia gravado (o arquivo vai de 9/3/2025 a 10/3/2025): a importação simples "
       "só acrescenta depois do último; com --replace os dias anteriores entram antes do primeiro"},
      {row("10/3/2025"),
       "data 10/3/2025 já gravada (o arquivo vai de 9/3/2025 a 10/3/2025): a importação simples só acrescenta "
       "depois do último; com --replace as linhas substituem os dias gravados"},
  };
  for (const auto& c : cases) {
    session.writeFile("antigos.csv", kHeader + c.rows);
    auto result = runCommand(session, {"import", "Rio", "antigos.csv"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "solanta: antigos.csv, linha 2, coluna 1 (data): " + c.message + "\n");
    EXPECT_EQ(session.readFile("Rio.agm"), before);
  }
  session.writeFile("antigos.csv", kHeader + row("7/3/2025") + row("8/3/2025"));
  EXPECT_EQ(runCommand(session, {"import", "Rio", "antigos.csv", "--replace"}).exitStatus, 0);
}

// A station that typed its last days loads the older ones with --replace: they go before the
// first stored day, up to the day before it (or, with --fill-gaps, the days between filled).
TEST_F(MissingImport, ReplaceTakesOlderDaysBeforeTheFirst) {
  session.writeFile("semana.csv", kHeader + row("5/1/1996") + row("6/1/1996"));
  ASSERT_EQ(runCommand(session, {"import", "Rio", "semana.csv"}).exitStatus, 0);
  session.writeFile("antigos.csv", kHeader + row("30/12/1995") + row("31/12/1995") + row("2/1/1996") + row("4/1/1996") +
                                       row("6/1/1996", "24,20,30,18,8,0,5,10"));
  auto refused = runCommand(session, {"import", "Rio", "antigos.csv", "--replace"});
  EXPECT_EQ(refused.exitStatus, 1);
  EXPECT_EQ(refused.err,
            "solanta: antigos.csv, linha 4, coluna 1 (data): data 2/1/1996 fora de sequência: esperada "
            "1/1/1996 (os dias seguem sem falhas; com --fill-gaps os dias que faltam ficam gravados como "
            "não observados)\n");

  auto loaded = runCommand(session, {"import", "Rio", "antigos.csv", "--replace", "--fill-gaps"});
  EXPECT_EQ(loaded.exitStatus, 0) << loaded.err;
  EXPECT_EQ(loaded.out,
            "Rio.agm: 1 dia substituído, 6 dias acrescentados antes do primeiro e 0 dias acrescentados; 2 "
            "dias sem observação preenchidos (--fill-gaps): 1/1/1996, 3/1/1996; o arquivo anterior ficou "
            "em Rio.agm.~1~\n");
  std::string expected = expectedFile({{"30/12/1995", true},
                                       {"31/12/1995", true},
                                       {"1/1/1996", false},
                                       {"2/1/1996", true},
                                       {"3/1/1996", false},
                                       {"4/1/1996", true},
                                       {"5/1/1996", true}});
  ScriptedSession sixth;
  sixth.writeFile("Config.agm", kConfig);
  sixth.writeFile("d.csv", kHeader + row("6/1/1996", "24,20,30,18,8,0,5,10"));
  ASSERT_EQ(runCommand(sixth, {"import", "S", "d.csv"}).exitStatus, 0);
  EXPECT_EQ(session.readFile("Rio.agm"), expected + sixth.readFile("S.agm"));

  // Older days that stop short of the first stored day are refused without --fill-gaps.
  session.writeFile("curto.csv", kHeader + row("27/12/1995"));
  EXPECT_EQ(runCommand(session, {"import", "Rio", "curto.csv", "--replace"}).err,
            "solanta: curto.csv, linha 2, coluna 1 (data): data 27/12/1995: os dias antes do primeiro gravado "
            "(30/12/1995) seguem até a véspera dele, sem falhas (com --fill-gaps os dias que faltam ficam gravados "
            "como não observados)\n");
}

}  // namespace
