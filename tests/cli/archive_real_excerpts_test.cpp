// "solanta import --from inmet" over excerpts of real files of INMET's archive
// (tests/archive/fixtures/inmet/README.md names each one's origin): the layout the rows give,
// the rain summed as INMET sums it, the lines that are no rows, and the files refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "support/scripted_session.h"

using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

std::string excerpt(const std::string& name) {
  return std::string(SOLANTA_TEST_DIR) + "/archive/fixtures/inmet/" + name;
}

// The file imported into a fresh directory whose Config.agm comes from the file's own header.
struct Imported {
  ScriptedSession session;
  clitest::CommandResult import;
  std::vector<std::vector<std::string>> days;  // the typed export's rows, header left out
};

void importExcerpt(Imported& run, const std::string& name, std::vector<std::string> more = {}) {
  clitest::CommandResult config = runCommand(run.session, {"config", "--from", excerpt(name)});
  ASSERT_EQ(config.exitStatus, 0) << config.err;
  std::vector<std::string> args{"import", "Posto", excerpt(name), "--from", "inmet"};
  args.insert(args.end(), more.begin(), more.end());
  run.import = runCommand(run.session, args);
  if (run.import.exitStatus != 0) return;
  const std::vector<std::string> rows = clitest::lines(runCommand(run.session, {"export", "Posto", "--typed"}).out);
  for (std::size_t i = 1; i < rows.size(); ++i) run.days.push_back(clitest::fields(rows[i], ','));
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Columns of the typed export.
constexpr std::size_t kDate = 0, kDry = 1, kWet = 2, kMax = 3, kMin = 4, kSunshine = 5, kRain = 6;

TEST(RealArchiveFiles, SynopticRainIsTheTwentyFourHoursToTwelveUtc) {
  // Petrolina (82983): the daily file's rain of a date is the day before's 1800 row plus the
  // date's 0000 and 1200 rows: 24/3/2003 is 14.6 + 8.7 + 54.6 = 77.9 in both files.
  Imported synoptic;
  importExcerpt(synoptic, "petrolina_82983_H.csv");
  ASSERT_EQ(synoptic.import.exitStatus, 0) << synoptic.import.err;
  Imported daily;
  importExcerpt(daily, "petrolina_82983_D.csv");
  ASSERT_EQ(daily.import.exitStatus, 0) << daily.import.err;
  ASSERT_EQ(synoptic.days.size(), 4u);
  ASSERT_EQ(daily.days.size(), 4u);
  EXPECT_EQ(synoptic.days[0][kRain], "");  // 22/3: the file has no 1800 row of the 21st
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(synoptic.days[i][kRain], daily.days[i][kRain]) << i;
  EXPECT_EQ(synoptic.days[2][kRain], "77.9");
  // The header says hourly; the rows are three a date, and they win.
  EXPECT_TRUE(has(synoptic.import.out,
                  "linhas: 12 em 4 datas, às 0000, 1200 e 1800 UTC: três horários por dia (o cabeçalho diz "
                  "\"Periodicidade da Medicao: Horaria\"; valem as linhas)\n"))
      << synoptic.import.out;
  EXPECT_TRUE(has(synoptic.import.out,
                  "  precipitação: \"PRECIPITACAO TOTAL, HORARIO(mm)\", soma da linha das 1800 UTC da véspera com as "
                  "das 0000 e 1200 UTC da data (as 24 h até as 12 UTC) (3 dias)\n"))
      << synoptic.import.out;
}

TEST(RealArchiveFiles, HourlyRowsWithTheRainAloneAreHourly) {
  // Porto Alegre (A801) during the flood: 120.8 mm from 03 UTC of 30/4 to 02 UTC of 1/5/2024,
  // the local day; the partial local days at either end are left out.
  Imported run;
  importExcerpt(run, "porto_alegre_A801_H_chuva.csv");
  ASSERT_EQ(run.import.exitStatus, 0) << run.import.err;
  ASSERT_EQ(run.days.size(), 1u);
  EXPECT_EQ(run.days[0][kDate], "2024-04-30");
  EXPECT_EQ(run.days[0][kRain], "120.8");
  EXPECT_TRUE(has(run.import.out, "linhas: 48 em 2 datas, a cada hora: horário\n")) << run.import.out;
}

TEST(RealArchiveFiles, AYearlyFileWithLostLettersInItsHeader) {
  // Curitiba 2019 reads "REGI?O:;", "ESTAC?O:;"; the radiation is blank in the first and last
  // sun hours, which count as nothing, so every day has its sunshine.
  Imported run;
  importExcerpt(run, "curitiba_A807_2019.csv");
  ASSERT_EQ(run.import.exitStatus, 0) << run.import.err;
  EXPECT_TRUE(has(run.import.out, "estação A807 CURITIBA;")) << run.import.out;
  ASSERT_EQ(run.days.size(), 3u);
  for (const std::vector<std::string>& day : run.days) EXPECT_NE(day[kSunshine], "") << day[kDate];
  EXPECT_EQ(run.days[0][kMax], "31.3");
  EXPECT_EQ(run.days[0][kMin], "17.7");
  EXPECT_TRUE(has(run.import.out, "    delas, com horas de sol baixo em branco contadas como zero: 3\n"))
      << run.import.out;
}

TEST(RealArchiveFiles, DailyMeansStandForTheBulbsWhereThereAreNone) {
  // Barreiras' text export has the compensated mean and the mean humidity on its 0000 rows;
  // Macaé's automatic daily CSV the mean of its hours.
  Imported text;
  importExcerpt(text, "barreiras_83236.txt");
  ASSERT_EQ(text.import.exitStatus, 0) << text.import.err;
  ASSERT_EQ(text.days.size(), 3u);
  EXPECT_EQ(text.days[0][kDry], "24.56");
  EXPECT_NE(text.days[0][kWet], "");
  EXPECT_TRUE(has(text.import.out,
                  "  bulbo seco: \"Temp Comp Media\", a temperatura média do dia (aproximação da leitura das 9 h), "
                  "linha das 0000 UTC (3 dias)\n"))
      << text.import.out;
  EXPECT_TRUE(has(text.import.out, "  bulbo seco da temperatura média diária: 3\n")) << text.import.out;
  Imported automatic;
  importExcerpt(automatic, "macae_A608_D.csv");
  ASSERT_EQ(automatic.import.exitStatus, 0) << automatic.import.err;
  ASSERT_EQ(automatic.days.size(), 4u);
  EXPECT_EQ(automatic.days[0][kDry], "23.629167");
  EXPECT_TRUE(has(automatic.import.out, "\"UMIDADE RELATIVA DO AR, MEDIA DIARIA (AUT)(%)\" (4 dias)\n"))
      << automatic.import.out;
  // A column that is there but empty on every day is not named as a source.
  EXPECT_TRUE(has(automatic.import.out,
                  "  vento: nenhum dia com valor em \"VENTO, VELOCIDADE MEDIA DIARIA (AUT)(m/s)\": ausente em todos "
                  "os dias\n"))
      << automatic.import.out;
}

TEST(RealArchiveFiles, ALastLineThatIsNoRowIsLeftOutAndSaid) {
  struct Case {
    const char* name;
    std::string warning;
    const char* lastDay;
  };
  const Case cases[] = {
      {"sao_paulo_83004_tail.txt",
       ", linha 23: a última linha não é uma linha de dados (\"</pre>\", 1 campo de 19): deixada de fora; os dias "
       "antes dela foram lidos\n",
       "2012-11-21"},  // the 22nd has only a dry bulb at 0000 UTC, which no reading takes
      {"bom_jesus_tail.txt",
       ", linha 23: a última linha não é uma linha de dados (\"82975;02/01/2008;00\", 3 campos de 11): deixada de "
       "fora; os dias antes dela foram lidos\n",
       "2008-01-01"},
  };
  for (const Case& c : cases) {
    Imported run;
    importExcerpt(run, c.name, {"--fill-gaps"});
    ASSERT_EQ(run.import.exitStatus, 0) << run.import.err;
    EXPECT_EQ(run.import.err, "solanta: aviso: " + excerpt(c.name) + c.warning);
    ASSERT_FALSE(run.days.empty());
    EXPECT_EQ(run.days.back()[kDate], c.lastDay) << c.name;
  }
}

TEST(RealArchiveFiles, AMonthlyFileIsRefused) {
  Imported run;
  importExcerpt(run, "itaperuna_83695_M.csv");
  EXPECT_EQ(run.import.exitStatus, 1);
  EXPECT_EQ(run.import.err, "solanta: " + excerpt("itaperuna_83695_M.csv") +
                                ": é um arquivo mensal do INMET: a importação lê dias; baixe os dados diários\n");
  EXPECT_FALSE(run.session.hasFile("Posto.agm"));
}

TEST(RealArchiveFiles, OptionsThatChangeNothingAreWarnedOf) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    const char* warning;
  };
  const Case cases[] = {
      {"porto_alegre_A801_H_chuva.csv",
       {"--hour", "1800"},
       "aviso: --hour não muda nada num arquivo horário: os bulbos são os das 1200 UTC"},
      {"macae_A608_D.csv", {"--hour", "0000"}, "aviso: --hour não muda nada num arquivo diário: ele não tem horários"},
      {"barreiras_83236.txt",
       {"--hour", "1800"},
       "aviso: --hour não muda nada: o arquivo não tem bulbos nos horários; o bulbo seco é a temperatura média do "
       "dia"},
      {"porto_alegre_83967_H.csv",
       {"--utc-offset", "-2"},
       "aviso: --utc-offset não muda nada: só o dia local dos arquivos horários depende dela, e este arquivo é de "
       "três horários por dia (UTC)"},
  };
  for (const Case& c : cases) {
    Imported run;
    importExcerpt(run, c.name, c.options);
    EXPECT_EQ(run.import.exitStatus, 0) << run.import.err;
    EXPECT_EQ(run.import.err, "solanta: " + std::string(c.warning) + "\n") << c.name;
  }
  // Where --hour does choose the bulbs, nothing is said.
  Imported run;
  importExcerpt(run, "porto_alegre_83967_H.csv", {"--hour", "1800"});
  EXPECT_EQ(run.import.err, "");
  ASSERT_EQ(run.days.size(), 2u);
  EXPECT_EQ(run.days[0][kDry], "28.8");
}

}  // namespace
