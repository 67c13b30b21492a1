// A typed location made into its station file once: the ".agm" rule, both encodings, and
// the verdict the screens and the command line read, in the order they refuse.
#include "records/station_name.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "support/temp_dir.h"

namespace {

using records::NameEncoding;
using records::StationName;
using records::StationVerdict;

TEST(StationName, AppendsTheExtensionOnlyWhenNoDotIsGiven) {
  const std::pair<const char*, const char*> cases[] = {
      {"Fazenda", "Fazenda.agm"}, {"dados.txt", "dados.txt"}, {"a.b.c", "a.b.c"},
      {"", ""},                   {"Fazenda.", "Fazenda."},   {".agm", ".agm"},
      {"Sao Paulo", "Sao Paulo.agm"},
  };
  for (auto [typed, name] : cases) {
    EXPECT_EQ(StationName(typed, NameEncoding::cp850).shown(), name) << typed;
    EXPECT_EQ(StationName(typed, NameEncoding::utf8).path(), name) << typed;
  }
}

TEST(StationName, ShowsTheNameInItsEncodingAndKeepsThePathInUtf8) {
  const StationName screen("S\xc6o Jos\x82", NameEncoding::cp850);  // "São José" in code page 850
  EXPECT_EQ(screen.shown(), "S\xc6o Jos\x82.agm");
  EXPECT_EQ(screen.path(), "São José.agm");
  const StationName line("São José", NameEncoding::utf8);
  EXPECT_EQ(line.path(), screen.path());
  EXPECT_EQ(line.shown(), "São José.agm");
}

class StationNamesInADirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::getcwd(previous, sizeof previous), previous);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(::chdir(previous), 0); }
  testing_support::TempDir dir;
  char previous[4096] = {};
};

TEST_F(StationNamesInADirectory, DecidesTheVerdictInTheOrderTheFrontEndsRefuse) {
  testing_support::writeBytes("Config.agm", "config\r\n");
  testing_support::writeBytes("Rio.agm", "");
  std::filesystem::create_directory("Pasta.agm");
  const std::pair<std::string, StationVerdict> cases[] = {
      {"Rio", StationVerdict::plain},
      {"Novo", StationVerdict::plain},
      {"Config", StationVerdict::siteConfig},
      {"./Config.agm", StationVerdict::siteConfig},  // the site before the form of the name
      {"sub/Rio.agm", StationVerdict::notPlain},
      {"..", StationVerdict::notPlain},
      {"Rio.agm.~1~", StationVerdict::backup},
      {".Rio.agm.solanta-lock", StationVerdict::sideFile},
      {".Rio.agm.solanta-tmp.4242", StationVerdict::sideFile},
      {".Rio.agm.solanta-append", StationVerdict::sideFile},
      {"Pasta", StationVerdict::notRegularFile},
      {std::string(300, 'L'), StationVerdict::tooLong},
  };
  for (auto [typed, verdict] : cases)
    EXPECT_EQ(StationName(typed, NameEncoding::utf8).verdict(), verdict) << typed;
  // The form alone, as the opening dialog asks it.
  EXPECT_EQ(StationName("./Config.agm", NameEncoding::utf8).formVerdict(), StationVerdict::notPlain);
  EXPECT_EQ(StationName("Rio.agm.~1~", NameEncoding::utf8).formVerdict(), StationVerdict::plain);
  EXPECT_TRUE(StationName("Pasta", NameEncoding::utf8).notAStationFile().any());
}

TEST_F(StationNamesInADirectory, FindsNamesDifferingOnlyInLetterCase) {
  testing_support::writeBytes("Piracicaba.agm", "");
  testing_support::writeBytes("PIRACICABA.AGM", "");
  testing_support::writeBytes("Config.agm", "");
  const StationName typed("piracicaba", NameEncoding::utf8);
  EXPECT_FALSE(typed.exists());
  EXPECT_EQ(typed.namesDifferingInCase(), (std::vector<std::string>{"PIRACICABA.AGM", "Piracicaba.agm"}));
  // Never the name itself, nor Config.agm.
  EXPECT_EQ(StationName("Piracicaba", NameEncoding::utf8).namesDifferingInCase(),
            std::vector<std::string>{"PIRACICABA.AGM"});
  EXPECT_TRUE(StationName("config", NameEncoding::utf8).namesDifferingInCase().empty());
}

}  // namespace
