// Soak: many random but plausible key scripts through the real program over fixture files.
// Every run must end (0 after "5. Sair", 3 when the keys run out) within its time bound,
// and leave every station file whole lines, one day after another, and Config.agm whole.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/config_file.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"

namespace {

constexpr int kRuns = 200;
constexpr unsigned kSecondsPerRun = 10;

class KeyScript {
 public:
  explicit KeyScript(unsigned seed) : random_(seed) {}

  std::string next() {
    std::string keys;
    int tokens = pick(5, 60);
    for (int i = 0; i < tokens; ++i) keys += token();
    if (chance(50)) keys += "4455";  // most runs try to leave through the menus
    return keys;
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(int percent) { return pick(1, 100) <= percent; }
  std::string number() {
    static const std::vector<std::string> plausible = {
        "1", "2", "12", "28", "31", "1994", "1995", "25", "20.5", "-3", "0", ".", "-", "100",
        "1.2.3", "0.23", "-20.4", "335", "99999999999", "4600", "-0", "+7"};
    return plausible[static_cast<std::size_t>(pick(0, static_cast<int>(plausible.size()) - 1))];
  }
  std::string token() {
    switch (pick(0, 13)) {
      case 0: case 1: case 2: return std::string(1, static_cast<char>('1' + pick(0, 4)));  // menu digit
      case 3: case 4: return number() + "\r";
      case 5: return "\r";
      case 6: return chance(50) ? "S\r" : "N\r";
      case 7: return chance(50) ? "Fazenda\r" : "Novo\r";
      case 8: {
        static const int codes[] = {59, 68, 72, 75, 77, 80, 13, 48};  // F1, F10, arrows, oddities
        return testsupport::extendedKey(codes[pick(0, 7)]);
      }
      case 9: return "\b";
      case 10: return "\x10";  // Ctrl-P, the screen-print key
      case 11: return "\x1b";
      case 12: return " ";
      default: return std::string(1, static_cast<char>(pick(1, 255)));  // any other byte
    }
  }

  std::mt19937 random_;
};

bool endsInAgm(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name.size() >= 4 && name.ends_with(".agm");
}

TEST(Soak, RandomKeyScriptsEndInTimeAndLeaveFilesWhole) {
  const std::string station = testsupport::fixtureStationFile(5);
  const std::string site = testsupport::fixtureConfigFile();
  ASSERT_EQ(testsupport::stationFileProblem(station), "");
  KeyScript scripts(20240601);
  for (int run = 0; run < kRuns; ++run) {
    std::string keys = scripts.next();
    SCOPED_TRACE("run " + std::to_string(run) + ", keys: " + ::testing::PrintToString(keys));
    testsupport::ScriptedSession session;
    session.writeFile("Fazenda.agm", station);
    session.writeFile(records::kConfigFileName, site);
    testsupport::SessionResult result = session.run(keys, kSecondsPerRun);
    ASSERT_TRUE(result.exitStatus == 0 || result.exitStatus == 3)
        << "exit status " << result.exitStatus << "\n" << result.errors;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(session.dir())) {
      std::string name = entry.path().filename().string();
      if (!entry.is_regular_file() || !endsInAgm(name)) continue;
      std::string bytes = testsupport::readWholeFile(entry.path());
      if (name == records::kConfigFileName) {
        EXPECT_EQ(bytes.size(), records::kConfigLineWidth + 2) << name;
      } else {
        EXPECT_EQ(testsupport::stationFileProblem(bytes), "") << name;
      }
    }
    if (HasFatalFailure() || HasNonfatalFailure()) break;  // one failing script is enough to read
  }
}

}  // namespace
