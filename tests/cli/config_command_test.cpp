// "solanta config": Config.agm shown, written from options or from an archive header, with the
// old file kept, the same bytes as the configuration screen, and implausible values refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "support/scripted_session.h"

using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

// Fixtures are named from SOLANTA_TEST_DIR, which the build has to define, because a bare name
// such as dados.txt is looked up among the session's own files.
std::string fixture(const std::string& name) { return std::string(SOLANTA_TEST_DIR) + "/archive/fixtures/" + name; }

// The line the configuration screen writes for fetch 10, albedo 0.23, -20.5, 335 m, -51.4,
// 0.25, 0.5, CAD 100 and both coefficients 1 (the defaults of the command).
const std::string kScreenLine =
    "  1.0000000000E+01  2.3000000000E-01 -2.0500000000E+01  3.3500000000E+02 -5.1400000000E+01"
    "  2.5000000000E-01  5.0000000000E-01  1.0000000000E+02  1.0000000000E+00  1.0000000000E+00\r\n";

// Screen and command each write a Config.agm in a session of their own, and the two files are
// compared byte for byte, so a change in the number format of one side alone fails here.
TEST(ConfigCommand, TheSameBytesAsTheScreen) {
  ScriptedSession typed;
  // The "3" takes no Return; the ten answers after it each end in one. They follow the order of
  // the file, with altitude 335 before longitude -51.4, and an answer moved here lands in another
  // field.
  typed.run(
      "3"
      "10\r"
      "0.23\r"
      "-20.5\r"
      "335\r"
      "-51.4\r"
      "0.25\r"
      ".5\r"
      "100\r"
      "1\r"
      "1\r");
  // This holds the constant itself against the real screen. The later tests compare with
  // kScreenLine only, so they mean "as the screen writes it" just as long as this passes; the
  // assertion stops the test otherwise.
  ASSERT_EQ(typed.readFile("Config.agm"), kScreenLine);
  ScriptedSession session;
  // Only the site is given, and the other seven values come from the command's defaults. The
  // options come as latitude, longitude, altitude while the file stores altitude second, so values
  // written in the order of the arguments would show.
  clitest::CommandResult r = runCommand(session, {"config", "--lat", "-20.5", "--lon", "-51.4", "--alt", "335"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(session.readFile("Config.agm"), typed.readFile("Config.agm"));
  EXPECT_FALSE(session.hasFile("Config.agm.~1~"));  // nothing to keep
  EXPECT_NE(r.out.find("Config.agm gravado:\n"), std::string::npos) << r.out;
}

// None of the ten values equals the one in kScreenLine, so an option that was ignored, leaving
// either the default or the old file's value, changes the expected line.
TEST(ConfigCommand, EveryValueByItsOptionAndTheOldFileKept) {
  ScriptedSession session;
  session.writeFile("Config.agm", kScreenLine);
  clitest::CommandResult r = runCommand(
      session, {"config",  "--lat", "-22.71",   "--lon",      "-47.63",       "--alt",         "546",
                "--fetch", "100",   "--albedo", "0.2",        "--angstrom-a", "0.22",          "--angstrom-b",
                "0.55",    "--cad", "75",       "--penman-c", "1.1",          "--radiation-c", "0.9"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  // The file keeps its own order whatever the order of the options: --fetch comes fourth on the
  // command line and is the first number, 1.0000000000E+02.
  EXPECT_EQ(session.readFile("Config.agm"),
            "  1.0000000000E+02  2.0000000000E-01 -2.2710000000E+01  5.4600000000E+02 -4.7630000000E+01"
            "  2.2000000000E-01  5.5000000000E-01  7.5000000000E+01  1.1000000000E+00  9.0000000000E-01\r\n");
  // The backup has to hold the old bytes unchanged, and the message tested next must name that
  // same file.
  EXPECT_EQ(session.readFile("Config.agm.~1~"), kScreenLine);
  EXPECT_NE(r.out.find("Config.agm gravado (o anterior ficou em Config.agm.~1~):\n"), std::string::npos) << r.out;
}

// The values Config.agm already holds: nothing is written, and no backup copies what stays.
TEST(ConfigCommand, TheValuesItHoldsAlreadyWriteNothing) {
  ScriptedSession session;
  session.writeFile("Config.agm", kScreenLine);
  // With the defaults filled in, these three options give exactly the ten values of kScreenLine,
  // so there is nothing to write.
  clitest::CommandResult r = runCommand(session, {"config", "--lat", "-20.5", "--lon", "-51.4", "--alt", "335"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(session.readFile("Config.agm"), kScreenLine);
  EXPECT_FALSE(session.hasFile("Config.agm.~1~"));
  // rfind with position 0 can only match at the very start, so this tests that the output opens
  // with the sentence and leaves what follows it open.
  EXPECT_EQ(r.out.rfind("Config.agm: nenhum valor muda; nada foi gravado nem copiado:\n", 0), 0u) << r.out;
  // The same values in another layout (a hand-edited file) are written in the program's own.
  session.writeFile("Config.agm", "10 0.23 -20.5 335 -51.4 0.25 0.5 100 1 1\n");
  // The ten numbers are equal but the bytes are not. What counts as "nothing changes" is therefore
  // the line that would be written, not the values read from the old one.
  r = runCommand(session, {"config", "--lat", "-20.5", "--lon", "-51.4", "--alt", "335"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(session.readFile("Config.agm"), kScreenLine);
  // Unlike the first call, this one replaces a file, so the hand-edited layout has to survive as
  // the first backup.
  EXPECT_TRUE(session.hasFile("Config.agm.~1~"));
}

// The decimal comma of the screens, as in every number option.
TEST(ConfigCommand, ValuesTakeTheDecimalComma) {
  ScriptedSession session;
  // "-20,5" is read as -20.5. The comma is accepted on input only: the stored line is the same
  // kScreenLine, with decimal points.
  clitest::CommandResult r = runCommand(session, {"config", "--lat", "-20,5", "--lon", "-51,4", "--alt", "335"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(session.readFile("Config.agm"), kScreenLine);
}

TEST(ConfigCommand, AloneItShowsTheTenValues) {
  ScriptedSession session;
  session.writeFile("Config.agm", kScreenLine);
  clitest::CommandResult r = runCommand(session, {"config"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.out,
            "Config.agm:\n"
            "  bordadura do tanque Classe A     10 m            (--fetch)\n"
            "  albedo                           0.23            (--albedo)\n"
            "  latitude                         -20.5 graus     (--lat)\n"
            "  altitude                         335 m           (--alt)\n"
            "  longitude                        -51.4 graus     (--lon)\n"
            "  coeficiente a de Angström        0.25            (--angstrom-a)\n"
            "  coeficiente b de Angström        0.5             (--angstrom-b)\n"
            "  CAD (água disponível no solo)    100 mm          (--cad)\n"
            "  coeficiente C de Penman          1               (--penman-c)\n"
            "  coeficiente C da radiação solar  1               (--radiation-c)\n");
  EXPECT_EQ(session.readFile("Config.agm"), kScreenLine);

  ScriptedSession empty;
  r = runCommand(empty, {"config"});
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.err, clitest::kNoConfigText);
  // Every command that computes with the site says the same when it finds no Config.agm.
  empty.writeFile("dias.csv", "1/1/2024,25,20,30,18,8,0,5,10\n");
  empty.writeFile("Rio.agm", "");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"import", "Rio", "dias.csv"}, std::vector<std::string>{"check", "Rio"}}) {
    SCOPED_TRACE(args[0]);
    const clitest::CommandResult missing = runCommand(empty, args);
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_EQ(missing.err, clitest::kNoConfigText);
  }
}

// The three fixtures are read as the same station, at -22.71, -47.63 and 546 m, so one expected
// line serves them all; the seven values that a header does not give are the defaults.
TEST(ConfigCommand, TheSiteFromEachArchiveHeader) {
  for (const char* name : {"conventional_text.txt", "export_hourly.csv", "automatic_2019.csv"}) {
    // A new session for each fixture: in a shared one the Config.agm left by the first would
    // satisfy the comparison for the others even if they wrote nothing.
    ScriptedSession session;
    clitest::CommandResult r = runCommand(session, {"config", "--from", fixture(name)});
    EXPECT_EQ(r.exitStatus, 0) << name << r.err;
    EXPECT_EQ(session.readFile("Config.agm"),
              "  1.0000000000E+01  2.3000000000E-01 -2.2710000000E+01  5.4600000000E+02 -4.7630000000E+01"
              "  2.5000000000E-01  5.0000000000E-01  1.0000000000E+02  1.0000000000E+00  1.0000000000E+00\r\n")
        << name;
  }
  // A value given beside --from wins over the header's.
  ScriptedSession session;
  // The header supplies latitude and longitude, and --alt replaces its altitude. Only that field
  // is tested: 600 is stored as 6.0000000000E+02, and the blanks around it make the match a whole
  // field.
  clitest::CommandResult r = runCommand(session, {"config", "--from", fixture("export_daily.csv"), "--alt", "600"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_NE(session.readFile("Config.agm").find(" 6.0000000000E+02 "), std::string::npos);
}

TEST(ConfigCommand, RefusedWithTheFileAsItWas) {
  // The arguments are those after "config", and the error is the first line without its "solanta:
  // ". Status 1 goes with a value or a file that is refused, status 2 with a command line that
  // lacks an option or holds something that is not a number.
  struct Case {
    std::vector<std::string> args;
    int exitStatus;
    std::string error;
    std::string file = {};  // written as dados.txt
  };
  // A yearly file whose header puts the station off the globe.
  const std::string offTheGlobe =
      "REGIAO:;CO\r\nUF:;XX\r\nESTACAO:;VILA TARUVENA\r\nCODIGO (WMO):;A700\r\nLATITUDE:;-222,71\r\n"
      "LONGITUDE:;-47,63\r\nALTITUDE:;546\r\n"
      "Data;Hora UTC;PRECIPITACAO TOTAL, HORARIO (mm);\r\n2022/01/01;0100 UTC;0;\r\n";
  // In the cases about a range the other values are acceptable, so only the named one can cause
  // the refusal. The two 0 cases differ: for --fetch 0 lies below the lowest value, 1, while for
  // --angstrom-b 0 is the excluded limit itself. In the last case the message names the header as
  // the source, and -222,71 is reported as -222.71.
  const Case cases[] = {
      {{"--lat", "-95", "--lon", "0", "--alt", "0"},
       1,
       "latitude -95 fora da faixa (de -90 a 90 graus), em --lat; o Config.agm ficou como estava"},
      {{"--lat", "0", "--lon", "181", "--alt", "0"},
       1,
       "longitude 181 fora da faixa (de -180 a 180 graus), em --lon; o Config.agm ficou como estava"},
      {{"--lat", "0", "--lon", "0", "--alt", "0", "--albedo", "1.2"},
       1,
       "albedo 1.2 fora da faixa (de 0 a 1), em --albedo; o Config.agm ficou como estava"},
      {{"--lat", "0", "--lon", "0", "--alt", "0", "--fetch", "0"},
       1,
       "bordadura do tanque Classe A 0 fora da faixa (de 1 a 10000 m), em --fetch; o Config.agm ficou como estava"},
      {{"--lat", "0", "--lon", "0", "--alt", "0", "--angstrom-b", "0"},
       1,
       "coeficiente b de Angström 0 fora da faixa (maior que 0 e até 1), em --angstrom-b; o Config.agm ficou como "
       "estava"},
      {{"--lat", "0", "--lon", "0", "--alt", "0", "--cad", "-5"},
       1,
       "CAD (água disponível no solo) -5 fora da faixa (maior que 0 mm), em --cad; o Config.agm ficou como estava"},
      {{"--lat", "-22.71"}, 2, "config precisa de --lat, --lon e --alt (ou de --from ARQUIVO do INMET)"},
      {{"--lat", "1,5,1", "--lon", "0", "--alt", "0"}, 2, "--lat precisa de um número: 1,5,1"},
      {{"--from", fixture("not_archive.csv")},
       1,
       fixture("not_archive.csv") +
           ": não é um arquivo do INMET (BDMEP): a primeira linha não abre nenhum dos cabeçalhos do arquivo nacional "
           "(\"BDMEP - INMET\" entre tracejados, \"Nome:\" ou \"REGIAO:;\")"},
      {{"--from", "dados.txt"},
       1,
       "latitude -222.71 fora da faixa (de -90 a 90 graus), no cabeçalho de dados.txt; o Config.agm ficou como estava",
       offTheGlobe},
  };
  for (const Case& c : cases) {
    ScriptedSession session;
    // A configuration exists before the command runs, so that a refusal arriving after the file
    // was opened for writing would be seen in the comparison below.
    session.writeFile("Config.agm", kScreenLine);
    if (!c.file.empty()) session.writeFile("dados.txt", c.file);
    std::vector<std::string> args = {"config"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    clitest::CommandResult r = runCommand(session, args);
    EXPECT_EQ(r.exitStatus, c.exitStatus) << c.error;
    // Only the first line is compared, since a usage mistake is followed by a second one. Without
    // any line end find gives npos, and substr then takes the whole text.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "solanta: " + c.error);
    EXPECT_EQ(session.readFile("Config.agm"), kScreenLine) << c.error;
    // A backup here would mean that the old file was copied before the values were judged.
    EXPECT_FALSE(session.hasFile("Config.agm.~1~")) << c.error;
  }
}

}  // namespace

namespace {

// Config.agm with the value at `field` (file order) set to `value`, the others as the screen's line.
std::string configWith(std::size_t field, const std::string& value) {
  std::vector<std::string> values;
  for (std::size_t at = 0; at < kScreenLine.size() - 2; at += 18) values.push_back(kScreenLine.substr(at, 18));
  values[field] = " " + value;
  std::string line;
  for (const std::string& v : values) line += v;
  return line + "\r\n";
}

// A Config.agm a hand or another program wrote outside the ranges `solanta config` keeps is
// refused by every command that computes or stores days, naming the value and its range;
// `solanta config` still shows it, so that it can be mended.
TEST(ConfigCommand, AFileOutsideTheRangesIsRefusedByTheWriters) {
  const struct {
    std::size_t field;
    const char* value;
    const char* reason;
  } cases[] = {
      {3, "-1E9", "altitude -1000000000 fora da faixa (de -500 a 9000 m); corrija com solanta config --alt"},
      {8, "-1E9", "coeficiente C de Penman -1000000000 fora da faixa (maior que 0); corrija com solanta config "
                  "--penman-c"},
      {2, "1E9", "latitude 1000000000 fora da faixa (de -90 a 90 graus); corrija com solanta config --lat"},
      {6, "0", "coeficiente b de Angström 0 fora da faixa (maior que 0 e até 1); corrija com solanta config "
               "--angstrom-b"},
      {7, "0", "CAD (água disponível no solo) 0 fora da faixa (maior que 0 mm); corrija com solanta config --cad"},
      {0, "0", "bordadura do tanque Classe A 0 fora da faixa (de 1 a 10000 m); corrija com solanta config --fetch"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    ScriptedSession session;
    session.writeFile("Config.agm", configWith(c.field, c.value));
    session.writeFile("d.csv", "data,seco,umido,max,min,insolacao,chuva,eca,vento\n1/1/2000,25,20,30,18,8,0,5,10\n");
    clitest::CommandResult imported = runCommand(session, {"import", "Rio", "d.csv"});
    EXPECT_EQ(imported.exitStatus, 1);
    EXPECT_EQ(imported.err, "solanta: Config.agm: " + std::string(c.reason) + "\n");
    EXPECT_FALSE(session.hasFile("Rio.agm"));
    clitest::CommandResult shown = runCommand(session, {"config"});
    EXPECT_EQ(shown.exitStatus, 0) << shown.err;
  }
}

}  // namespace
