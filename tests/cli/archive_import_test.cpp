// "solanta import --from inmet": archive files stored as typed days through the import's path,
// the summary it prints, and the files and days it refuses with the station file untouched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include <string>
#include <vector>

#include "cli_run.h"
#include "support/scripted_session.h"

using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

std::string fixture(const std::string& name) { return std::string(SOLANTA_TEST_DIR) + "/archive/fixtures/" + name; }

// The site of the fixtures, as config --from writes it.
void configure(const ScriptedSession& session) {
  clitest::CommandResult r = runCommand(session, {"config", "--from", fixture("automatic_2019.csv")});
  ASSERT_EQ(r.exitStatus, 0) << r.err;
}

// The header of the conventional text export, ISO-8859-1, and rows after it.
std::string textExport(const std::string& rows) {
  return "--------------------\r\nBDMEP - INMET\r\n--------------------\r\n"
         "Esta\xE7\xE3o           : VILA TARUVENA - XX (OMM: 80000)\r\n"
         "Latitude  (graus) : -22.71\r\nLongitude (graus) : -47.63\r\nAltitude  (metros): 546.00\r\n"
         "--------------------\r\n"
         "Estacao;Data;Hora;Precipitacao;TempBulboSeco;TempBulboUmido;TempMaxima;TempMinima;UmidadeRelativa;"
         "PressaoAtmEstacao;PressaoAtmMar;DirecaoVento;VelocidadeVentoInsolacao;Nebulosidade;Evaporacao Piche;"
         "Temp Comp Media;Umidade Relativa Media;Velocidade do Vento Media;\r\n" +
         rows;
}

const std::string kTwoDays =
    "80000;01/01/1961;0000;;;;32.4;;;;;;;1.4;;2.1;;77.75;0.5;\r\n"
    "80000;01/01/1961;1200;0;25.8;24.4;;23.9;89;1003.9;;0;0;;10;;;;;\r\n"
    "80000;01/01/1961;1800;;30.6;25;;;62;1001.1;;0;0;;10;;;;;\r\n"
    "80000;02/01/1961;0000;;;;31;;;;;;;8.2;;3.4;24.1;70;2;\r\n"
    "80000;02/01/1961;1200;12.5;22;20;;19.5;80;1004;;9;2;;8;;;;;\r\n"
    "80000;02/01/1961;1800;;29;23;;;60;1002;;9;3;;5;;;;;\r\n";

TEST(ArchiveImport, TheDaysAsTheyWouldBeTyped) {
  ScriptedSession session;
  configure(session);
  session.writeFile("dados.txt", textExport(kTwoDays));
  clitest::CommandResult r = runCommand(session, {"import", "Estação", "dados.txt", "--from", "inmet"});
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  // The readings as stored: the bulbs, the minimum and the rain of 1200 UTC, the maximum and
  // the sunshine of 0000 UTC, the pan missing, the wind the run at 2 m (0.5 and 2 m/s at 10 m:
  // 0.5 x 4.87 / ln(672.58) x 86.4 = 32.311 km/day, and 129.246).
  clitest::CommandResult e = runCommand(session, {"export", "Estação"});
  ASSERT_EQ(e.exitStatus, 0) << e.err;
  const std::vector<std::string> lines = clitest::lines(e.out);
  ASSERT_EQ(lines.size(), 3u) << e.out;
  auto readings = [](const std::string& line) {
    std::vector<std::string> f = clitest::fields(line, ',');
    return std::vector<std::string>(f.begin(), f.begin() + 11);
  };
  EXPECT_EQ(readings(lines[1]), (std::vector<std::string>{"1", "1", "1961", "25.8", "24.4", "32.4", "23.9", "1.4", "0",
                                                          "", "32.311486447"}));
  EXPECT_EQ(readings(lines[2]),
            (std::vector<std::string>{"2", "1", "1961", "22", "20", "31", "19.5", "8.2", "12.5", "", "129.24594579"}));
  // The same readings typed into a CSV give the same station file, byte for byte.
  ScriptedSession typed;
  configure(typed);
  typed.writeFile("dias.csv",
                  "data,seco,umido,max,min,insolacao,chuva,eca,vento\n"
                  "1/1/1961,25.8,24.4,32.4,23.9,1.4,0,,28.096944736743648\n"
                  "2/1/1961,22,20,31,19.5,8.2,12.5,,112.38777894697459\n");
  clitest::CommandResult t = runCommand(typed, {"import", "Estação", "dias.csv"});
  ASSERT_EQ(t.exitStatus, 0) << t.err;
  EXPECT_EQ(session.readFile("Estação.agm"), typed.readFile("Estação.agm"));
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Estação.agm: 2 dias gravados, de 1/1/1961 a 2/1/1961 (arquivo novo)");
}

TEST(ArchiveImport, TheHourOfTheBulbsAndTheLocalTime) {
  // --hour 1800 takes the bulbs of the 1800 UTC row (30.6 and 25 on 1 January); the summary
  // says so.
  ScriptedSession session;
  configure(session);
  session.writeFile("dados.txt", textExport(kTwoDays));
  clitest::CommandResult r = runCommand(session, {"import", "Rio", "dados.txt", "--hour", "1800"});
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_NE(r.out.find("  bulbo seco: \"TempBulboSeco\", linha das 1800 UTC (2 dias)\n"), std::string::npos) << r.out;
  EXPECT_EQ(clitest::lines(runCommand(session, {"export", "Rio", "--typed"}).out).at(1),
            "1961-01-01,30.6,25,32.4,23.9,1.4,0,,28.0969447365");
  // --utc-offset 0: the local day is the UTC day, so 3 January holds 14 of its hours.
  ScriptedSession utc;
  configure(utc);
  r = runCommand(utc, {"import", "Rio", fixture("export_hourly.csv"), "--utc-offset", "0"});
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Rio.agm: 3 dias gravados, de 1/1/2020 a 3/1/2020 (arquivo novo)");
  EXPECT_NE(r.out.find("dias com menos de 18 horas: 1\n"), std::string::npos) << r.out;
}

TEST(ArchiveImport, TheSummaryOfSeveralYearlyFiles) {
  ScriptedSession session;
  configure(session);
  clitest::CommandResult r =
      runCommand(session, {"import", "Taruvena", fixture("automatic_2020.csv"), fixture("automatic_2019.csv")});
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.out,
            "Taruvena.agm: 4 dias gravados, de 30/12/2019 a 2/1/2020 (arquivo novo)\n"
            "INMET, arquivos anuais das estações automáticas, horário: estação A700 VILA TARUVENA; 2 arquivos, 96 "
            "linhas\n"
            "linhas: 96 em 4 datas, a cada hora: horário\n"
            "colunas usadas:\n"
            "  bulbo seco: \"TEMPERATURA DO AR - BULBO SECO, HORARIA (°C)\", às 1200 UTC (4 dias)\n"
            "  bulbo úmido: do bulbo seco e do ponto de orvalho \"TEMPERATURA DO PONTO DE ORVALHO (°C)\", às 1200 UTC "
            "(4 dias)\n"
            "  temperatura máxima: \"TEMPERATURA MÁXIMA NA HORA ANT. (AUT) (°C)\", a maior das horas (4 dias)\n"
            "  temperatura mínima: \"TEMPERATURA MÍNIMA NA HORA ANT. (AUT) (°C)\", a menor das horas (4 dias)\n"
            "  insolação: da radiação global \"RADIACAO GLOBAL (Kj/m²)\" (Angström), soma das horas do dia local "
            "(UTC-3); hora em branco de sol baixo conta zero (4 dias)\n"
            "  precipitação: \"PRECIPITAÇÃO TOTAL, HORÁRIO (mm)\", soma das 24 horas do dia local (UTC-3) (3 dias)\n"
            "  ECA: nenhuma (a evaporação Piche não é a do tanque Classe A)\n"
            "  vento: \"VENTO, VELOCIDADE HORARIA (m/s)\", m/s a 10 m, levado a 2 m, média das horas (4 dias)\n"
            "leituras derivadas (dias):\n"
            "  bulbo úmido do ponto de orvalho: 4\n"
            "  insolação da radiação global: 4\n"
            "  vento a 2 m do vento a 10 m: 4\n"
            "dias com menos de 18 horas: 0\n");
  // The last day has 21 of its hours: its rain is missing, the rest is there.
  clitest::CommandResult e = runCommand(session, {"export", "Taruvena", "--typed"});
  EXPECT_EQ(e.exitStatus, 0) << e.err;
  const std::vector<std::string> lines = clitest::lines(e.out);
  ASSERT_EQ(lines.size(), 5u) << e.out;
  EXPECT_EQ(clitest::fields(lines[4], ',')[6], "");  // precipitação
  EXPECT_NE(clitest::fields(lines[4], ',')[5], "");  // insolação
  EXPECT_EQ(clitest::fields(lines[3], ',')[6], "0");
}

TEST(ArchiveImport, EachExportRecognisedByItsFirstLine) {
  for (const char* name : {"conventional_text.txt", "export_hourly.csv", "export_daily.csv", "export_synoptic.csv"}) {
    ScriptedSession session;
    configure(session);
    // Without --from inmet; the text export stops at its gap, the others are stored.
    clitest::CommandResult r = runCommand(session, {"import", "Taruvena", fixture(name)});
    const bool gap = std::string(name) == "conventional_text.txt";
    EXPECT_EQ(r.exitStatus, gap ? 1 : 0) << name << r.err;
    EXPECT_NE((gap ? r.err : r.out).find(gap ? "fora de sequência" : "INMET, "), std::string::npos) << name;
    EXPECT_EQ(session.hasFile("Taruvena.agm"), !gap) << name;
  }
}

TEST(ArchiveImport, DaysAbsentFromTheArchiveBecomeMissingDays) {
  ScriptedSession session;
  configure(session);
  clitest::CommandResult r =
      runCommand(session, {"import", "Estação", fixture("conventional_text.txt"), "--from", "inmet", "--fill-gaps"});
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            "Estação.agm: 5 dias gravados, de 1/1/1961 a 5/1/1961 (arquivo novo); 2 dias sem observação preenchidos "
            "(--fill-gaps): 3/1/1961 a 4/1/1961");
  clitest::CommandResult e = runCommand(session, {"export", "Estação", "--typed"});
  const std::vector<std::string> lines = clitest::lines(e.out);
  ASSERT_EQ(lines.size(), 6u) << e.out;
  EXPECT_EQ(lines[3], "1961-01-03,,,,,,,,");
  EXPECT_EQ(lines[4], "1961-01-04,,,,,,,,");
  EXPECT_EQ(lines[5], "1961-01-05,21,,29.5,18,,3.2,,");  // the readings the file leaves empty
  // Without --fill-gaps the gap stops the import and names the option.
  ScriptedSession plain;
  configure(plain);
  r = runCommand(plain, {"import", "Estação", fixture("conventional_text.txt")});
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.err, "solanta: " + fixture("conventional_text.txt") +
                       ", linha 24 (dia 5/1/1961): data 5/1/1961 fora de sequência: esperada 3/1/1961 (os dias seguem "
                       "sem falhas; com --fill-gaps os dias que faltam ficam gravados como não observados)\n");
  EXPECT_FALSE(plain.hasFile("Estação.agm"));
}

TEST(ArchiveImport, AnImplausibleReadingMadeMissing) {
  ScriptedSession session;
  configure(session);
  session.writeFile("x.txt", textExport("80000;01/01/1961;0000;;;;32.4;;;;;;;1.4;;2.1;;77.75;0.5;\r\n"
                                        "80000;01/01/1961;1200;0;25.8;26.4;;23.9;89;1003.9;;0;0;;10;;;;;\r\n"));
  clitest::CommandResult r = runCommand(session, {"import", "Rio", "x.txt", "--implausible", "missing"});
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.err,
            "solanta: x.txt, linha 10 (dia 1/1/1961), bulbo úmido: Bulbo úmido 26.4 maior que o bulbo seco 25.8; "
            "gravada como faltante\n");
  EXPECT_NE(r.out.find("; 1 leitura implausível gravada como faltante"), std::string::npos) << r.out;
  clitest::CommandResult e = runCommand(session, {"export", "Rio", "--typed"});
  EXPECT_EQ(clitest::lines(e.out).at(1), "1961-01-01,25.8,,32.4,23.9,1.4,0,,28.0969447365");
}

TEST(ArchiveImport, RefusedWithTheStationFileUntouched) {
  struct Case {
    std::string file;  // written in the session ("" for a fixture below)
    std::vector<std::string> args;
    int exitStatus;
    std::string error;
  };
  const std::string implausible = textExport(
      "80000;01/01/1961;0000;;;;32.4;;;;;;;1.4;;2.1;;77.75;0.5;\r\n"
      "80000;01/01/1961;1200;0;25.8;26.4;;23.9;89;1003.9;;0;0;;10;;;;;\r\n");
  const std::string badNumber = textExport("80000;01/01/1961;0000;;;;32,4,1;;;;;;;1.4;;2.1;;77.75;0.5;\r\n");
  const Case cases[] = {
      {implausible,
       {"import", "Rio", "x.txt"},
       1,
       "x.txt, linha 10 (dia 1/1/1961), bulbo úmido: Bulbo úmido 26.4 maior que o bulbo seco 25.8"},
      {badNumber,
       {"import", "Rio", "x.txt"},
       1,
       "x.txt, linha 10: número inválido \"32,4,1\" na coluna \"TempMaxima\""},
      {"",
       {"import", "Rio", fixture("not_archive.csv"), "--from", "inmet"},
       1,
       fixture("not_archive.csv") +
           ": não é um arquivo do INMET (BDMEP): a primeira linha não abre nenhum dos cabeçalhos do arquivo nacional "
           "(\"BDMEP - INMET\" entre tracejados, \"Nome:\" ou \"REGIAO:;\")"},
      {"",
       {"import", "Rio", fixture("second_station.txt")},
       1,
       fixture("second_station.txt") +
           ", linha 20: estação \"80001\" depois da estação \"80000\": um arquivo de estação guarda uma estação só"},
      {"",
       {"import", "Rio", fixture("automatic_2020.csv"), fixture("automatic_other_station.csv")},
       1,
       fixture("automatic_other_station.csv") +
           ": estação \"A701\" depois da estação \"A700\": um arquivo de estação guarda uma estação só"},
      {"",
       {"import", "Rio", fixture("automatic_2020.csv"), fixture("export_hourly.csv")},
       1,
       fixture("export_hourly.csv") + ": outro tipo de arquivo do INMET que " + fixture("automatic_2020.csv") +
           "; importe cada tipo à parte"},
      {"",
       {"import", "Rio", fixture("not_archive.csv"), fixture("not_archive.csv")},
       2,
       fixture("not_archive.csv") +
           ": não é um arquivo do INMET; vários arquivos de uma vez só do INMET (--from inmet)"},
      {"",
       {"import", "Rio", "-", "--from", "inmet"},
       2,
       "a entrada padrão não serve para arquivos do INMET: dê o nome de cada arquivo"},
  };
  for (const Case& c : cases) {
    ScriptedSession session;
    configure(session);
    if (!c.file.empty()) session.writeFile("x.txt", c.file);
    clitest::CommandResult r = runCommand(session, c.args);
    EXPECT_EQ(r.exitStatus, c.exitStatus) << c.error << r.err;
    EXPECT_EQ(r.err, "solanta: " + c.error + "\n");
    EXPECT_FALSE(session.hasFile("Rio.agm")) << c.error;
    EXPECT_EQ(r.out, "");
  }
}

TEST(ArchiveImport, TheStoredHumidityIsTheArchivesOwn) {
  // The wet bulb of the mean humidity, stored: the program's humidity of the two bulbs is that
  // humidity again; the dry bulb is the compensated mean.
  ScriptedSession session;
  configure(session);
  ASSERT_EQ(runCommand(session, {"import", "Rio", fixture("export_daily.csv")}).exitStatus, 0);
  clitest::CommandResult e = runCommand(session, {"export", "Rio"});
  const std::vector<std::string> lines = clitest::lines(e.out);
  ASSERT_EQ(lines.size(), 4u) << e.out;
  const double humidity[] = {65.5, 88, 80};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::vector<std::string> f = clitest::fields(lines[i + 1], ',');
    EXPECT_NEAR(std::stod(f[12]), humidity[i], 1e-7) << lines[i + 1];
  }
  EXPECT_EQ(clitest::fields(lines[1], ',')[3], "24.6");
}

TEST(ArchiveImport, APipeIsReadAsACsv) {
  // A first line read to recognise an archive file would be lost to a pipe: a pipe is a CSV.
  ScriptedSession session;
  configure(session);
  const std::string fifo = (session.dir() / "dias.csv").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  clitest::StartedCommand started = clitest::startCommand(session, {"import", "Rio", "dias.csv"});
  {
    std::ofstream pipe(fifo);  // opens once the program opens its end
    pipe << "data,seco,umido,max,min,insolacao,chuva,eca,vento\n1/1/2020,25,20,30,18,8,0,5,10\n";
  }
  clitest::CommandResult r = clitest::finishCommand(started);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.out, "Rio.agm: 1 dia gravado, de 1/1/2020 a 1/1/2020 (arquivo novo)\n");
}

TEST(ArchiveImport, APipeNamedAsAnArchiveFileIsRefusedNotWaitedFor) {
  // The archive's files are read twice (their order, then their rows): the second reading of a
  // pipe would wait for a writer that never comes.
  ScriptedSession session;
  configure(session);
  ASSERT_EQ(::mkfifo((session.dir() / "dados.txt").c_str(), 0600), 0);
  clitest::CommandResult r = runCommand(session, {"import", "Rio", "dados.txt", "--from", "inmet"});
  EXPECT_EQ(r.exitStatus, 2);
  EXPECT_EQ(r.err,
            "solanta: dados.txt: não é um arquivo comum (um pipe ou um dispositivo): os arquivos do INMET são lidos "
            "mais de uma vez; grave-o num arquivo e dê o nome dele\n");
  EXPECT_FALSE(session.hasFile("Rio.agm"));
}

TEST(ArchiveImport, ControlCharactersOfTheFileNeverReachTheTerminal) {
  // A station or column name with an escape sequence is shown by its glyphs, as on the screens.
  ScriptedSession session;
  configure(session);
  std::string named = textExport(kTwoDays);
  named.replace(named.find("VILA TARUVENA"), 13, "VILA\x1b[2J\x07");
  named.replace(named.find("TempMinima"), 10, "TempMinima\x1b[5m");
  session.writeFile("dados.txt", named);
  clitest::CommandResult r = runCommand(session, {"import", "Rio", "dados.txt"});
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_NE(r.out.find("estação 80000 VILA\u2190[2J\u2022 - XX;"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"TempMinima\u2190[5m\""), std::string::npos) << r.out;

  std::string unknown = textExport(kTwoDays);
  unknown.replace(unknown.find("Temp Comp Media"), 15, "Temp Comp Media (K\x1b[5m)");
  session.writeFile("outro.txt", unknown);
  clitest::CommandResult u = runCommand(session, {"import", "Outro", "outro.txt"});
  EXPECT_EQ(u.exitStatus, 1);
  EXPECT_EQ(u.err, "solanta: outro.txt, linha 9: coluna \"Temp Comp Media (K\u2190[5m)\" numa unidade desconhecida\n");
  for (const std::string* text : {&r.out, &r.err, &u.out, &u.err})
    EXPECT_EQ(std::count_if(text->begin(), text->end(),
                            [](char c) { return c != '\n' && static_cast<unsigned char>(c) < 0x20; }),
              0)
        << *text;
}

TEST(ArchiveImport, ItsDaysComeBackUnchangedThroughTheTypedExport) {
  // The derived readings (a wet bulb from the dew point, a sunshine from the radiation, a wind
  // brought to 2 m) are stored as they would have been typed, so that export --typed and
  // import --replace, with nothing edited, change no byte.
  for (const std::string& file : {fixture("automatic_2020.csv"), fixture("conventional_text.txt"),
                                  fixture("export_daily.csv"), fixture("export_hourly.csv")}) {
    ScriptedSession session;
    configure(session);
    ASSERT_EQ(runCommand(session, {"import", "Rio", file, "--fill-gaps"}).exitStatus, 0) << file;
    clitest::CommandResult typed = runCommand(session, {"export", "Rio", "--typed"});
    ASSERT_EQ(typed.exitStatus, 0) << typed.err;
    session.writeFile("dias.csv", typed.out);
    clitest::CommandResult r = runCommand(session, {"import", "Rio", "dias.csv", "--replace"});
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_NE(r.out.find("nenhum dia muda"), std::string::npos) << file << "\n" << r.out;
    EXPECT_FALSE(session.hasFile("Rio.agm.~1~")) << file;
  }
}

TEST(ArchiveImport, AnOlderYearBeforeTheStoredDays) {
  // A station holding 2020 loads the year before with --replace: its days go before the first.
  ScriptedSession session;
  configure(session);
  ASSERT_EQ(runCommand(session, {"import", "Rio", fixture("automatic_2020.csv")}).exitStatus, 0);
  const std::string stored2020 = session.readFile("Rio.agm");
  clitest::CommandResult r = runCommand(session, {"import", "Rio", fixture("automatic_2019.csv"), "--replace"});
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            "Rio.agm: 0 dias substituídos, 2 dias acrescentados antes do primeiro e 0 dias acrescentados; o arquivo "
            "anterior ficou em Rio.agm.~1~");
  EXPECT_NE(r.out.find("INMET, arquivos anuais"), std::string::npos);
  EXPECT_EQ(session.readFile("Rio.agm.~1~"), stored2020);
  const std::string now = session.readFile("Rio.agm");
  EXPECT_EQ(now.substr(now.size() - stored2020.size()), stored2020);  // the 2020 days keep their bytes
  EXPECT_EQ(now.size(), stored2020.size() + 2 * 343);
  // The same days again change nothing: nothing is written, no backup is kept.
  r = runCommand(session, {"import", "Rio", fixture("automatic_2019.csv"), "--replace"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_FALSE(session.hasFile("Rio.agm.~2~"));
}

TEST(ArchiveImport, WithoutConfigAgmItSaysHowToMakeIt) {
  ScriptedSession session;
  clitest::CommandResult r = runCommand(session, {"import", "Rio", fixture("export_daily.csv")});
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.err,
            "solanta: Config.agm: arquivo ou diretório inexistente\n"
            "solanta: crie-o do cabeçalho do arquivo com: solanta config --from " +
                fixture("export_daily.csv") + "\n");
}

TEST(ArchiveImport, LaterDaysAppendToTheStation) {
  ScriptedSession session;
  configure(session);
  ASSERT_EQ(runCommand(session, {"import", "Rio", fixture("automatic_2019.csv")}).exitStatus, 0);
  // The 2019 file alone ends with 31/12 of 21 hours (its rain missing). The first three UTC hours
  // of the 2020 file belong to that local day and hold no reading of their own: the file goes
  // on from 1/1, the day the station expects.
  clitest::CommandResult r = runCommand(session, {"import", "Rio", fixture("automatic_2020.csv")});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Rio.agm: 2 dias gravados, de 1/1/2020 a 2/1/2020");
}

}  // namespace
