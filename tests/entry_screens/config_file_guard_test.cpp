// No dialog writes a day into Config.agm, whatever spelling names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "records/station_file.h"
#include "entry_session.h"
#include "support/scripted_session.h"

using entrysession::appendDays;
using entrysession::kConfig;
using entrysession::screenWith;
using entrysession::startFile;
using testsupport::ScriptedSession;

namespace {

constexpr std::string_view kRefusal = "Config.agm é o arquivo de configuraçäo, näo de uma estaçäo!";

TEST(ConfigFileGuard, StartingOrAppendingToTheConfigurationIsRefused) {
  for (const std::string location : {"Config", "Config.agm", "./Config.agm", "sub/../Config.agm"}) {
    ScriptedSession session;
    session.writeFile("Config.agm", std::string(kConfig));
    std::filesystem::create_directory(session.dir() / "sub");
    auto started = session.run(startFile(location) + " 4" "5");
    EXPECT_NE(screenWith(started, kRefusal), "") << location;
    EXPECT_EQ(started.exitStatus, 0) << location;
    auto appended = session.run(appendDays(location) + " 4" "5");
    // A spelling with a path is no plain location: refused as such right after it is typed.
    const bool plain = location.find('/') == std::string::npos;
    EXPECT_NE(screenWith(appended, plain ? kRefusal : "Nome da localidade inválido"), "") << location;
    EXPECT_EQ(session.readFile("Config.agm"), kConfig) << location;
  }
}

TEST(ConfigFileGuard, NamesTheConfigurationUnderAnySpelling) {
  ScriptedSession session;
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(session.dir());
  std::filesystem::create_directory("sub");
  // Before Config.agm exists, a new station file must not take its place either.
  EXPECT_TRUE(records::isSiteConfigFile("./Config.agm"));
  session.writeFile("Config.agm", std::string(kConfig));
  std::filesystem::create_symlink("Config.agm", "Link.agm");
  std::filesystem::create_hard_link("Config.agm", "sub/Hard.agm");
  for (const char* name : {"Config.agm", "./Config.agm", "sub/../Config.agm", "Link.agm", "sub/Hard.agm"})
    EXPECT_TRUE(records::isSiteConfigFile(name)) << name;
  for (const char* name : {"config.agm", "Config.agm.agm", "sub/Config.agm", "Rio.agm", ""})
    EXPECT_FALSE(records::isSiteConfigFile(name)) << name;
  std::filesystem::current_path(previous);
}

}  // namespace
