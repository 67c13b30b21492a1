// normals, spi, spei and indices run as a user runs them: the normals against a script of
// the tests' own (normals_check.awk) on a record with holes and on INMET's daily records,
// SPI and SPEI of Belo Horizonte against the reference values, many stations in one run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli_run.h"
#include "support/holes_fixture.h"
#include "support/scripted_session.h"
#include "records/config_file.h"
#include "support/station_fixture.h"

using clitest::fields;
using clitest::lines;
using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

namespace fs = std::filesystem;

const fs::path kShared = fs::path(SOLANTA_TEST_DIR) / ".." / ".." / "shared" / "data";

// 1996-2000, every day but those left out, with values that vary from day to day; holes of
// every kind: days the file does not hold, readings missing for 5 days, 4 days in a row,
// a whole month of rain.
std::vector<records::DailyRecord> fiveYearsWithHoles() {
  std::vector<records::DailyRecord> days;
  int i = 0;
  for (int year = 1996; year <= 2000; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= records::daysInMonth(month, year); ++day, ++i) {
        if (year == 1997 && month == 3 && day >= 10 && day <= 13) continue;  // 4 days not held
        if (year == 1998 && month == 7 && day > 27) continue;                // 28-31 July not held
        records::DailyRecord r{};
        r.day = day;
        r.month = month;
        r.year = year;
        r.dryBulbTemp = 18 + (i * 7 % 13) * 0.5;
        r.wetBulbTemp = r.dryBulbTemp - 1 - (i % 5) * 0.4;
        r.maxTemp = r.dryBulbTemp + 5 + (i % 3);
        r.minTemp = r.dryBulbTemp - 4 - (i % 4) * 0.5;
        r.sunshineHours = 2 + (i * 3 % 9);
        r.precipitation = i % 6 == 0 ? (i % 11) * 2.5 : (i % 7 == 0 ? 0.6 : 0);
        r.panEvaporation = 4 + (i % 4);
        r.wind = 80 + (i % 17) * 5;
        r.meanTemp = (r.maxTemp + r.minTemp) / 2;
        r.relativeHumidity = 55 + (i % 30);
        r.panCoefficient = 0.7;
        r.etoPan = 3 + (i % 5) * 0.3;
        r.etoPenman = 3.5 + (i % 7) * 0.2;
        r.etoRadiation = 3.2 + (i % 3) * 0.4;
        r.etoLinacre = 4 + (i % 9) * 0.1;
        r.etoHargreaves = 4.5 + (i % 4) * 0.25;
        days.push_back(r);
      }
    }
  }
  using records::DailyRecord;
  testsupport::markMissing(days, &DailyRecord::maxTemp, 1996, 1, 2, 6);         // 5 days: a mean
  testsupport::markMissing(days, &DailyRecord::maxTemp, 1997, 1, 2, 7);         // 6 days: none
  testsupport::markMissing(days, &DailyRecord::minTemp, 1999, 5, 10, 13);       // 4 in a row
  testsupport::markMissing(days, &DailyRecord::precipitation, 2000, 11, 1, 30);  // no rain total
  testsupport::markMissing(days, &DailyRecord::sunshineHours, 1996, 8, 1, 20);
  testsupport::markMissing(days, &DailyRecord::sunshineHours, 1998, 8, 1, 20);   // 3 of 5 Augusts
  testsupport::markMissing(days, &DailyRecord::wind, 2000, 2, 5, 5);
  return days;
}

// "month,element" -> {normal, years} of `normals --long` or of the script.
using NormalsTable = std::map<std::string, std::pair<std::string, std::string>>;

NormalsTable normalsOfCommand(const std::string& csv) {
  NormalsTable table;
  const std::vector<std::string> rows = lines(csv);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::vector<std::string> f = fields(rows[r]);
    table[f.at(1) + "," + f.at(2)] = {f.at(3), f.at(4)};
  }
  return table;
}

NormalsTable normalsOfScript(const ScriptedSession& session, const std::string& exportFile, int from, int to) {
  const std::string command = "awk -F, -v from=" + std::to_string(from) + " -v to=" + std::to_string(to) + " -f '" +
                              (fs::path(SOLANTA_TEST_DIR) / "cli" / "normals_check.awk").string() + "' '" +
                              (session.dir() / exportFile).string() + "'";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (std::size_t n; pipe != nullptr && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  if (pipe != nullptr) ::pclose(pipe);
  NormalsTable table;
  for (const std::string& row : lines(out)) {
    const std::vector<std::string> f = fields(row);
    table[f.at(0) + "," + f.at(1)] = {f.at(2), f.at(3)};
  }
  return table;
}

// The normals of `station` from `normals --long` and from the script on its export, cell by
// cell: the same years, the same empty normals, the values equal to the two decimals written.
// Returns the normals that have a value.
int expectNormalsLikeScript(const ScriptedSession& session, const std::string& station, int from, int to) {
  const auto normals = runCommand(session, {"normals", station, "--from", std::to_string(from), "--to",
                                            std::to_string(to), "--long"});
  EXPECT_EQ(normals.exitStatus, 0) << normals.err;
  const auto exported = runCommand(session, {"export", station});
  EXPECT_EQ(exported.exitStatus, 0) << exported.err;
  session.writeFile(station + "-export.csv", exported.out);
  const NormalsTable ours = normalsOfCommand(normals.out);
  const NormalsTable script = normalsOfScript(session, station + "-export.csv", from, to);
  EXPECT_EQ(ours.size(), 12u * 15u);
  EXPECT_EQ(script.size(), ours.size());
  int values = 0;
  for (const auto& [cell, expected] : script) {
    SCOPED_TRACE(station + " " + cell);
    auto found = ours.find(cell);
    if (found == ours.end()) {
      ADD_FAILURE() << "no such cell";
      continue;
    }
    EXPECT_EQ(found->second.second, expected.second);  // years
    EXPECT_EQ(found->second.first.empty(), expected.first.empty()) << found->second.first << " / " << expected.first;
    if (found->second.first.empty() || expected.first.empty()) continue;
    EXPECT_NEAR(std::stod(found->second.first), std::stod(expected.first), 0.005 + 1e-9);
    ++values;
  }
  return values;
}

TEST(ClimateCommands, NormalsOfARecordWithHolesLikeTheScript) {
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  session.writeFile("Fazenda.agm", testsupport::stationTextOf(fiveYearsWithHoles()));
  const int values = expectNormalsLikeScript(session, "Fazenda", 1996, 2000);
  EXPECT_GT(values, 150);
  EXPECT_LT(values, 180);  // some normals are missing: August's sunshine, November's rain...
  const auto normals = runCommand(session, {"normals", "Fazenda", "--from", "1996", "--to", "2000", "--long"});
  EXPECT_NE(normals.out.find("Fazenda,8,sunshineHours,,3,3 de 5 anos com valor mensal (a normal pede 4)\n"),
            std::string::npos)
      << normals.out;
}

// INMET's records of days (and of hours, which the import makes days of), imported as a
// user would, against the script over the years the record holds whole.
TEST(ClimateCommands, NormalsOfInmetDailyRecordsLikeTheScript) {
  struct Record {
    const char* file;
    int from;
    int to;
  };
  const Record records[] = {{"dados_83587_D_1990-01-01_2020-12-31.csv", 1991, 2020},
                            {"dados_A608_D_2006-09-21_2023-09-28.csv", 2007, 2022},
                            {"dados_A801_H_2023-01-01_2024-12-31.csv", 2023, 2024},
                            {"meteo_poa_h_96-22.csv", 1996, 2022}};
  if (!fs::exists(kShared / "inmet" / "csv")) GTEST_SKIP() << "INMET's records are not beside the project: " << kShared;
  for (const Record& record : records) {
    ScriptedSession session;
    const std::string path = (kShared / "inmet" / "csv" / record.file).string();
    ASSERT_EQ(runCommand(session, {"config", "--from", path}).exitStatus, 0);
    // The sunshine of 39.2 h of 83587 would stop the import: it is stored as missing.
    const auto imported = runCommand(
        session, {"import", "Estacao", path, "--from", "inmet", "--fill-gaps", "--implausible", "missing"});
    ASSERT_EQ(imported.exitStatus, 0) << imported.err;
    EXPECT_GT(expectNormalsLikeScript(session, "Estacao", record.from, record.to), 24) << record.file;
  }
}

// The cells of a CSV with a header: row -> column name -> text.
std::vector<std::map<std::string, std::string>> csvRows(const std::string& text) {
  std::vector<std::map<std::string, std::string>> rows;
  const std::vector<std::string> all = lines(text);
  if (all.empty()) return rows;
  const std::vector<std::string> header = fields(all[0]);
  for (std::size_t r = 1; r < all.size(); ++r) {
    std::vector<std::string> f = fields(all[r]);
    f.resize(header.size());
    std::map<std::string, std::string> row;
    for (std::size_t c = 0; c < header.size(); ++c) row[header[c]] = f[c];
    rows.push_back(row);
  }
  return rows;
}

// SPI and SPEI of Belo Horizonte imported as the reference's README says, to 0.01.
TEST(ClimateCommands, DroughtIndicesOfBeloHorizonteLikeTheReference) {
  const fs::path reference = kShared / "drought-indices";
  const fs::path record = kShared / "inmet" / "csv" / "dados_83587_D_1990-01-01_2020-12-31.csv";
  if (!fs::exists(reference) || !fs::exists(record)) GTEST_SKIP() << "the reference is not beside the project";
  ScriptedSession session;
  ASSERT_EQ(runCommand(session, {"config", "--from", record.string()}).exitStatus, 0);
  ASSERT_EQ(runCommand(session, {"import", "BH", record.string(), "--from", "inmet", "--fill-gaps", "--implausible",
                                 "missing"})
                .exitStatus,
            0);
  for (const char* file : {"expected.csv", "expected-calibration-1991-2020.csv"}) {
    const bool calibrated = std::string(file) != "expected.csv";
    std::vector<std::string> spi = {"spi", "BH", "--scale", "1,3,6,12"};
    std::vector<std::string> spei = {"spei", "BH", "--method", "fao56", "--scale", "1,3,6,12"};
    if (calibrated) {
      for (auto* args : {&spi, &spei}) args->insert(args->end(), {"--calibration", "1991-2020"});
    }
    const auto spiRun = runCommand(session, spi);
    const auto speiRun = runCommand(session, spei);
    ASSERT_EQ(spiRun.exitStatus, 0) << spiRun.err;
    ASSERT_EQ(speiRun.exitStatus, 0) << speiRun.err;
    const auto expected = csvRows(testsupport::readWholeFile(reference / file));
    const auto spiRows = csvRows(spiRun.out);
    const auto speiRows = csvRows(speiRun.out);
    ASSERT_EQ(spiRows.size(), expected.size());
    ASSERT_EQ(speiRows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(spiRows[i].at("year"), expected[i].at("year"));
      EXPECT_EQ(spiRows[i].at("month"), expected[i].at("month"));
      for (const char* k : {"1", "3", "6", "12"}) {
        for (const auto* rows : {&spiRows, &speiRows}) {
          const std::string column = std::string(rows == &spiRows ? "spi" : "spei") + k;
          const std::string& want = expected[i].at(column);
          const std::string& got = (*rows)[i].at(column);
          SCOPED_TRACE(std::string(file) + " " + expected[i].at("year") + "-" + expected[i].at("month") + " " + column);
          EXPECT_EQ(got.empty(), want.empty()) << got;
          if (!got.empty() && !want.empty()) {
            EXPECT_NEAR(std::stod(got), std::stod(want), 0.01);
          }
        }
      }
    }
  }
}

// Many stations in one run: the rows of each in the order named, as one at a time would
// give them; a damaged file and a missing one are named, the others computed, status 1.
TEST(ClimateCommands, ManyStationsInTheOrderNamed) {
  ScriptedSession session;
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  std::vector<std::string> names;
  for (int s = 0; s < 12; ++s) {
    std::vector<records::DailyRecord> days = fiveYearsWithHoles();
    for (records::DailyRecord& r : days) r.maxTemp += s * 0.25;  // each station its own values
    names.push_back("E" + std::to_string(s));
    session.writeFile(names.back() + ".agm", testsupport::stationTextOf(days));
  }
  std::string damaged = testsupport::stationTextOf(fiveYearsWithHoles());
  damaged.replace(damaged.find("E+01", 40000), 4, "X+01");
  session.writeFile("Damaged.agm", damaged);
  for (const std::string command : {"normals", "spi", "spei", "indices"}) {
    SCOPED_TRACE(command);
    std::string alone;
    for (const std::string& name : names) {
      const auto one = runCommand(session, {command, name});
      ASSERT_EQ(one.exitStatus, 0) << one.err;
      const std::size_t body = one.out.find('\n') + 1;
      alone += alone.empty() ? one.out : one.out.substr(body);
    }
    std::vector<std::string> args = {command};
    args.insert(args.end(), names.begin(), names.begin() + 6);
    args.insert(args.end(), {"Damaged", "Nowhere"});
    args.insert(args.end(), names.begin() + 6, names.end());
    const auto all = runCommand(session, args);
    EXPECT_EQ(all.exitStatus, 1);
    EXPECT_EQ(all.out, alone);
    EXPECT_NE(all.err.find("Damaged.agm"), std::string::npos) << all.err;
    EXPECT_NE(all.err.find("Nowhere.agm"), std::string::npos) << all.err;
  }
}

// A station named by a path computes its FAO-56 with the Config.agm beside it; one named
// without a path, with the working directory's.
TEST(ClimateCommands, AStationNamedByAPathHasTheSiteBesideIt) {
  ScriptedSession session;
  const std::string days = testsupport::stationTextOf(fiveYearsWithHoles());
  records::SiteConfig north = testsupport::fixtureSite();
  north.latitude = 35;
  fs::create_directories(session.dir() / "rede" / "sul");
  fs::create_directories(session.dir() / "rede" / "norte");
  fs::create_directories(session.dir() / "rede" / "nenhum");
  session.writeFile("Config.agm", testsupport::fixtureConfigFile());
  session.writeFile("rede/sul/Config.agm", testsupport::fixtureConfigFile());
  session.writeFile("rede/norte/Config.agm", *records::formatConfigLine(north));
  for (const char* name : {"Fazenda.agm", "rede/sul/Fazenda.agm", "rede/norte/Fazenda.agm", "rede/nenhum/Fazenda.agm"})
    session.writeFile(name, days);
  auto rowsOf = [&](const std::string& station) {
    const auto run = runCommand(session, {"normals", station, "--from", "1996", "--to", "2000", "--long"});
    std::string rows;
    for (const std::string& row : lines(run.out))
      if (row.rfind(station + ",", 0) == 0) rows += row.substr(station.size()) + "\n";
    return std::make_pair(run, rows);
  };
  const auto [here, hereRows] = rowsOf("Fazenda");
  const auto [south, southRows] = rowsOf("rede/sul/Fazenda");
  const auto [north35, northRows] = rowsOf("rede/norte/Fazenda");
  const auto [none, noneRows] = rowsOf("rede/nenhum/Fazenda");
  EXPECT_EQ(south.exitStatus, 0) << south.err;
  EXPECT_EQ(hereRows, southRows);
  EXPECT_NE(northRows, southRows);  // the same days at 35 degrees north: another FAO-56
  EXPECT_EQ(none.exitStatus, 0);
  EXPECT_NE(none.err.find("rede/nenhum/Config.agm"), std::string::npos) << none.err;
  EXPECT_NE(noneRows.find(",12,etoFao56,,,sem Config.agm"), std::string::npos) << noneRows;
  // SPEI on FAO-56 cannot go without it: that station fails, the others are written.
  const auto spei = runCommand(session, {"spei", "rede/nenhum/Fazenda", "rede/sul/Fazenda"});
  EXPECT_EQ(spei.exitStatus, 1);
  EXPECT_NE(spei.out.find("\nrede/sul/Fazenda,1996,1,"), std::string::npos);
  EXPECT_EQ(spei.out.find("rede/nenhum"), std::string::npos);
}

TEST(ClimateCommands, UsageMistakes) {
  ScriptedSession session;
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"normals"}, "faltam argumentos"},
      {{"normals", "A", "--from", "2020", "--to", "1991"}, "depois de --to"},
      {{"normals", "A", "--from", "1991.5"}, "ano inválido"},
      {{"spi", "A", "--scale", "0,3"}, "--scale aceita"},
      {{"spi", "A", "--scale", "3,3"}, "--scale repete"},
      {{"spi", "A", "--calibration", "1991"}, "--calibration aceita"},
      {{"spei", "A", "--method", "thornthwaite"}, "método desconhecido"},
      {{"indices", "A", "--base", "x"}, "--base aceita"},
      {{"normals", "A", "B", "--svg", "n.svg"}, "uma estação só"},
  };
  for (const Case& c : cases) {
    const auto run = runCommand(session, c.args);
    EXPECT_EQ(run.exitStatus, 2) << c.args[0];
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
}

}  // namespace
