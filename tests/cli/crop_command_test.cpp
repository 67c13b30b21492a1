// "solanta crop" run as a user runs it: the reference seasons imported and balanced, each
// irrigation mode, a day the balance cannot go past, the chart, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "cli_run.h"
#include "support/scripted_session.h"
#include "xml_check.h"

using clitest::fields;
using clitest::lines;
using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

using Table = std::vector<std::map<std::string, std::string>>;

Table table(const std::string& csv) {
  const std::vector<std::string> text = lines(csv);
  Table rows;
  if (text.empty()) return rows;
  const std::vector<std::string> header = fields(text[0]);
  for (std::size_t i = 1; i < text.size(); ++i) {
    const std::vector<std::string> values = fields(text[i]);
    std::map<std::string, std::string> row;
    for (std::size_t c = 0; c < header.size() && c < values.size(); ++c) row[header[c]] = values[c];
    rows.push_back(row);
  }
  return rows;
}

double number(const std::map<std::string, std::string>& row, const std::string& column) {
  return std::stod(row.at(column));
}

std::string fixture(const std::string& file) {
  return testsupport::readWholeFile(std::string(SOLANTA_TEST_DIR) + "/crop/fixtures/" + file);
}

// The Belo Horizonte station of the reference seasons, with `days` imported.
void station(const ScriptedSession& session, const std::string& days) {
  ASSERT_EQ(runCommand(session, {"config", "--lat", "-19.93444444", "--lon", "-43.95222222", "--alt", "915.47"})
                .exitStatus,
            0);
  session.writeFile("dias.csv", days);
  const clitest::CommandResult imported = runCommand(session, {"import", "Estacao", "dias.csv"});
  ASSERT_EQ(imported.exitStatus, 0) << imported.err;
}

struct SeasonCase {
  const char* folder;
  std::vector<std::string> options;
};

class CropReference : public ::testing::TestWithParam<SeasonCase> {};

// Within 0.01 mm each day in Dr, ETc adj and De, and every irrigation on its date with its depth.
TEST_P(CropReference, MatchesTheIndependentBalanceDayByDay) {
  ScriptedSession session;
  const std::string folder = GetParam().folder;
  station(session, fixture(folder + "/station.csv"));
  std::vector<std::string> args = {"crop", "Estacao"};
  args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
  const clitest::CommandResult run = runCommand(session, args);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const Table got = table(run.out);
  const Table expected = table(fixture(folder + "/expected.csv"));
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(expected[i].at("date"));
    EXPECT_EQ(got[i].at("data"), expected[i].at("date"));
    EXPECT_NEAR(number(got[i], "Dr"), number(expected[i], "dr"), 0.01);
    EXPECT_NEAR(number(got[i], "De"), number(expected[i], "de"), 0.01);
    EXPECT_NEAR(number(got[i], "ETc_aj"), number(expected[i], "etcadj"), 0.01);
    EXPECT_NEAR(number(got[i], "irrigacao"), number(expected[i], "irrigation"), 0.01);
    EXPECT_EQ(number(got[i], "irrigacao") > 0, number(expected[i], "irrigation") > 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Seasons, CropReference,
    ::testing::Values(SeasonCase{"soja-argila-auto",
                                 {"--crop", "soja", "--plant", "10/11/2013", "--kcb", "0.15,1.10,0.30", "--stages",
                                  "20,30,60,25", "--zr", "0.20,0.80", "--fc", "0.36", "--wp", "0.22", "--irrigate",
                                  "auto", "--efficiency", "85"}},
                      SeasonCase{"milho-franco-arenoso-sequeiro",
                                 {"--crop", "milho", "--plant", "20/2/2016", "--stages", "20,35,40,30", "--zr",
                                  "0.2,1.0", "--soil", "franco-arenoso", "--irrigate", "none"}}),
    [](const ::testing::TestParamInfo<SeasonCase>& param) {
      std::string name = param.param.folder;
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

// Ten days of one week's weather, the first on 1/1/2020; `rain` for day 5 (empty: not observed).
std::string tenDays(const std::string& rainOnFifth, const std::string& maxOnSeventh = "31.0") {
  std::string csv = "data,seco,umido,max,min,insolacao,chuva,eca,vento\n";
  for (int d = 1; d <= 10; ++d)
    csv += std::to_string(d) + "/1/2020,25.0,20.0," + (d == 7 ? maxOnSeventh : "31.0") + ",19.0,8.0," +
           (d == 5 ? rainOnFifth : "0.0") + ",,150\n";
  return csv;
}

const std::vector<std::string> kShortSeason = {"crop", "Estacao", "--kcb", "0.15,1.10,0.30", "--height", "0.5",
                                               "--p", "0.5", "--zr", "0.1,0.1", "--soil", "franco", "--stages",
                                               "2,2,3,2", "--plant", "1/1/2020"};

std::vector<std::string> shortSeason(const std::vector<std::string>& more) {
  std::vector<std::string> args = kShortSeason;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(CropCommand, IrrigationFromAFileEntersByTheEfficiency) {
  ScriptedSession session;
  station(session, tenDays("0.0"));
  session.writeFile("rega.csv", "data;lamina\n3/1/2020;20\n2020-01-08;10,5\n");
  const clitest::CommandResult run =
      runCommand(session, shortSeason({"--irrigate", "rega.csv", "--efficiency", "80", "--sep", ";"}));
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const std::vector<std::string> text = lines(run.out);
  ASSERT_EQ(text.size(), 11u);
  const std::vector<std::string> header = fields(text[0], ';');
  const auto column = [&](const std::string& name) {
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
  };
  EXPECT_EQ(fields(text[3], ';')[column("irrigacao")], "20,000");
  EXPECT_EQ(fields(text[3], ';')[column("lamina_liquida")], "16,000");
  EXPECT_EQ(fields(text[8], ';')[column("irrigacao")], "10,500");
  EXPECT_EQ(fields(text[8], ';')[column("lamina_liquida")], "8,400");
  EXPECT_NE(run.err.find("irrigação 30.5 mm bruta (24.4 mm líquida) em 2 vezes"), std::string::npos) << run.err;
}

TEST(CropCommand, AutomaticIrrigationAtMadRefillsTheRootZone) {
  ScriptedSession session;
  station(session, tenDays("0.0"));
  // A 0.1 m root zone of loam holds 13 mm: at MAD 0.2 it is watered every few days.
  const clitest::CommandResult run = runCommand(session, shortSeason({"--irrigate", "auto", "--mad", "0.2"}));
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const Table rows = table(run.out);
  int irrigations = 0;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const bool due = number(rows[i - 1], "Dr") > 0.2 * number(rows[i - 1], "TAW");
    EXPECT_EQ(number(rows[i], "irrigacao") > 0, due) << rows[i].at("data");
    if (!due) continue;
    ++irrigations;
    // The depth is yesterday's Dr and yesterday's coefficient times today's ETo: what stays
    // depleted is only today's ETc beyond that estimate.
    EXPECT_LE(number(rows[i], "Dr"), number(rows[i], "ETc_aj") + 0.001) << "back near field capacity";
  }
  EXPECT_GT(irrigations, 1);
}

TEST(CropCommand, ADayWithoutRainStopsTheBalanceThere) {
  ScriptedSession session;
  station(session, tenDays(""));
  const clitest::CommandResult run = runCommand(session, shortSeason({}));
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(lines(run.out).size(), 5u) << "the header and the four days before 5/1/2020";
  EXPECT_NE(run.err.find("o balanço para em 5/1/2020 (dia 4 da safra): o dia não tem chuva observada"),
            std::string::npos)
      << run.err;
}

TEST(CropCommand, ADayWithoutEtoStopsUnlessTheMonthsMeanFillsIt) {
  ScriptedSession session;
  station(session, tenDays("0.0", ""));  // no maximum on 7/1: no FAO-56 ETo, no RHmin
  const clitest::CommandResult stopped = runCommand(session, shortSeason({"--single", "--kc", "0.4,1.15,0.5"}));
  EXPECT_EQ(stopped.exitStatus, 2) << "--single and --kc with --kcb";
  const std::vector<std::string> single = {"crop", "Estacao", "--kc", "0.4,1.15,0.5", "--p", "0.5", "--zr",
                                           "0.1,0.1", "--soil", "franco", "--stages", "2,2,3,2", "--plant", "1/1/2020"};
  const clitest::CommandResult noEto = runCommand(session, single);
  EXPECT_EQ(noEto.exitStatus, 1);
  EXPECT_NE(noEto.err.find("o balanço para em 7/1/2020 (dia 6 da safra): o dia não tem ETo"), std::string::npos)
      << noEto.err;
  std::vector<std::string> filled = single;
  filled.push_back("--fill-eto");
  const clitest::CommandResult run = runCommand(session, filled);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const Table rows = table(run.out);
  ASSERT_EQ(rows.size(), 10u);
  double januaryMean = 0;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (i != 6) januaryMean += number(rows[i], "ETo") / 9;
  EXPECT_NEAR(number(rows[6], "ETo"), januaryMean, 0.002);
  EXPECT_EQ(rows[6].at("URmin"), "") << "no maximum, no RHmin";
  EXPECT_EQ(rows[6].at("Kcb"), "") << "single Kc: no Kcb, Ke or De";
  EXPECT_NE(run.err.find("--fill-eto: 1 dia sem ETo tomou a média do seu mês no registro, o primeiro 7/1/2020"),
            std::string::npos)
      << run.err;
}

TEST(CropCommand, TheChartDrawsEveryDayAndEveryIrrigation) {
  ScriptedSession session;
  station(session, tenDays("12.0"));
  const clitest::CommandResult run =
      runCommand(session, shortSeason({"--irrigate", "auto", "--mad", "0.2", "--svg", "safra.svg"}));
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const std::string svg = session.readFile("safra.svg");
  EXPECT_EQ(clitest::xmlProblem(svg), "");
  const Table rows = table(run.out);
  int irrigations = 0;
  for (const auto& row : rows) irrigations += number(row, "irrigacao") > 0 ? 1 : 0;
  EXPECT_EQ(static_cast<int>(clitest::tagsStarting(svg, "<rect data-kind=\"irrigation\"").size()), irrigations);
  EXPECT_EQ(clitest::tagsStarting(svg, "<rect data-kind=\"rain\"").size(), 1u);
  EXPECT_EQ(clitest::tagsStarting(svg, "<line class=\"stage\"").size(), 3u);
}

TEST(CropCommand, RefusesWhatItCannotRunOn) {
  ScriptedSession session;
  station(session, tenDays("0.0"));
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"crop", "Estacao", "--crop", "mandioca", "--plant", "1/1/2020", "--soil", "argila"}, "cultura desconhecida"},
      {{"crop", "Estacao", "--crop", "soja", "--soil", "argila"}, "crop precisa de --plant"},
      {{"crop", "Estacao", "--crop", "café", "--plant", "1/1/2020", "--soil", "argila"}, "dê --stages"},
      {{"crop", "Estacao", "--crop", "soja", "--plant", "1/1/2020"}, "dê --soil TEXTURA ou --fc e --wp"},
      {{"crop", "Estacao", "--crop", "soja", "--plant", "1/1/2020", "--fc", "0.2", "--wp", "0.3"}, "ponto de murcha"},
      {{"crop", "Estacao", "--crop", "soja", "--plant", "1/1/2020", "--soil", "argila", "--mad", "0.5"},
       "--mad vale só com --irrigate auto"},
      {{"crop", "Estacao", "--crop", "soja", "--plant", "1/1/2020", "--soil", "argila", "--stages", "20,30,60"},
       "--stages aceita quatro"},
  };
  for (const auto& c : cases) {
    const clitest::CommandResult run = runCommand(session, c.args);
    EXPECT_EQ(run.exitStatus, 2) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  session.writeFile("rega.csv", "1/3/2020,20\n");
  const clitest::CommandResult outside = runCommand(session, shortSeason({"--irrigate", "rega.csv"}));
  EXPECT_EQ(outside.exitStatus, 1);
  EXPECT_NE(outside.err.find("rega.csv, linha 1: 1/3/2020 fica fora da safra"), std::string::npos) << outside.err;
}

}  // namespace
