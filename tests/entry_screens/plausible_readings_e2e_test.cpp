// A reading that breaks a plausibility rule is named and asked again on its own row, in both
// data-entry dialogs; nothing is stored until the day is plausible.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dialog_rows.h"
#include "entry_session.h"
#include "support/scripted_session.h"

using dialogrows::framed;
using entrysession::appendDays;
using entrysession::date;
using entrysession::kConfig;
using entrysession::screenWith;
using entrysession::startFile;
using entrysession::storedLine;
using testsupport::matchesGolden;
using testsupport::screenRow;
using testsupport::ScriptedSession;

namespace {

constexpr int kMessageRow = 19;  // three rows below the last reading (the manual says so)
constexpr int kFirstReadingRow = 9;

// The readings that pass every rule: dry 25, wet 20, max 30, min 18, sunshine 8, rain 0,
// pan 5, wind 10, and their prompts.
const char* const kGood[] = {"25", "20", "30", "18", "8", "0", "5", "10"};
const char* const kPrompts[] = {"   Temp. Bulbo Seco : ", "   Temp. Bulbo Umido : ", "   Temp. Máxima : ",
                                "   Temp. Mínima : ",     "   Insolaçäo : ",         "   Precipitaçäo : ",
                                "   ECA : ",              "   Vento : "};

struct Case {
  int field;         // 0-7, the reading that completes the broken rule
  const char* value;  // typed there instead of the good one
  const char* message;
};

// One case per rule, 1/1/1995 at the site of kConfig (day length 13.2 h).
const Case kCases[] = {
    {1, "27", " Bulbo úmido 27.0 maior que o bulbo seco 25.0"},
    {3, "31", " Temperatura mínima 31.0 maior que a máxima 30.0"},
    {0, "61", " Bulbo seco 61.0 fora de -60 a 60 °C"},
    {1, "-60.5", " Bulbo úmido -60.5 fora de -60 a 60 °C"},
    {2, "75", " Temperatura máxima 75.0 fora de -60 a 60 °C"},
    {3, "-70", " Temperatura mínima -70.0 fora de -60 a 60 °C"},
    {4, "-1", " Insolaçäo -1.0 menor que zero"},
    {4, "62", " Insolaçäo 62.0 maior que o dia de 13.2 h + 0.1 h"},
    {5, "-5", " Precipitaçäo -5.0 menor que zero"},
    {6, "-0,5", " ECA -0.5 menor que zero"},
    {7, "-10", " Vento -10.0 menor que zero"},  // the wind as typed, not x 1.15
};

// The readings up to the case's field, with its bad value last.
std::string readingsUpTo(const Case& c) {
  std::string keys;
  for (int i = 0; i < c.field; ++i) keys += std::string(kGood[i]) + "\r";
  return keys + c.value + "\r";
}
std::string readingsFrom(int field) {
  std::string keys;
  for (int i = field; i < 8; ++i) keys += std::string(kGood[i]) + "\r";
  return keys;
}

// The first screen whose row holds just this text inside the frame; empty when none does.
std::string screenWithRow(const testsupport::SessionResult& run, int row, std::string_view text) {
  for (const std::string& screen : run.screens)
    if (screenRow(screen, row) == framed(text)) return screen;
  return {};
}

class PlausibleReadings : public ::testing::Test {
 protected:
  void SetUp() override { session.writeFile("Config.agm", std::string(kConfig)); }
  ScriptedSession session;
};

// The dialogs as the cases run them: the opening keys and the file they leave.
struct Dialog {
  const char* name;
  std::string opening;   // up to the first reading
  std::string before;    // the station file before the run (empty: none)
  std::string saveKeys;  // after the results screen
};

const std::string kStoredDay = storedLine(" 3.1000000000E+01", " 1.2000000000E+01", " 1.9940000000E+03");

const Dialog kDialogs[] = {
    {"Inicia Arquivo", startFile("Rio") + date("1", "1", "1995"), "", "S\r"},
    {"Arquiva Dados", appendDays("Rio") + date("1", "1", "1995"), kStoredDay, "S\rN\r"},
};

TEST_F(PlausibleReadings, EachRuleNamesTheReadingAndAsksItAgainOnItsRow) {
  for (const Dialog& dialog : kDialogs) {
    for (const Case& c : kCases) {
      const std::string label = std::string(dialog.name) + ": " + c.message;
      if (dialog.before.empty()) std::filesystem::remove(session.dir() / "Rio.agm");
      else session.writeFile("Rio.agm", dialog.before);

      // Out of keys while the field waits again: the message, the field empty on its row,
      // the readings before it kept, nothing stored.
      auto asked = session.run(dialog.opening + readingsUpTo(c));
      const std::string& screen = asked.lastScreen();
      EXPECT_EQ(screenRow(screen, kMessageRow), framed(c.message)) << label;
      EXPECT_EQ(screenRow(screen, kFirstReadingRow + c.field), framed(kPrompts[c.field])) << label;
      for (int i = 0; i < c.field; ++i)
        EXPECT_EQ(screenRow(screen, kFirstReadingRow + i), framed(std::string(kPrompts[i]) + kGood[i])) << label;
      EXPECT_EQ(screenRow(screen, kFirstReadingRow + c.field + 1), framed("")) << label;
      EXPECT_EQ(session.hasFile("Rio.agm") ? session.readFile("Rio.agm") : "", dialog.before) << label;

      // The good value then: the message goes, the day is computed and stored with it.
      auto mended = session.run(dialog.opening + readingsUpTo(c) + readingsFrom(c.field) + dialog.saveKeys);
      if (c.field < 7) {  // the wind's Enter leads straight to the results
        const std::string next = screenWithRow(mended, kFirstReadingRow + c.field + 1, kPrompts[c.field + 1]);
        EXPECT_EQ(screenRow(next, kMessageRow), framed("")) << label;
        EXPECT_EQ(screenRow(next, kFirstReadingRow + c.field), framed(std::string(kPrompts[c.field]) + kGood[c.field]))
            << label;
      }
      const std::string file = session.readFile("Rio.agm");
      ASSERT_EQ(file.size(), dialog.before.size() + 343) << label;
      EXPECT_EQ(file.substr(dialog.before.size() + 3 * 18, 5 * 18),
                " 2.5000000000E+01  2.0000000000E+01  3.0000000000E+01  1.8000000000E+01  8.0000000000E+00 ")
          << label;
    }
  }
}

TEST_F(PlausibleReadings, EnterOnTheFieldAskedAgainEndsTheDialog) {
  for (const Dialog& dialog : kDialogs) {
    if (dialog.before.empty()) std::filesystem::remove(session.dir() / "Rio.agm");
    else session.writeFile("Rio.agm", dialog.before);
    auto run = session.run(dialog.opening + "25\r27\r" + "\r");
    EXPECT_TRUE(matchesGolden(run.lastScreen(), "app", "clima_menu")) << dialog.name;
    EXPECT_EQ(session.hasFile("Rio.agm") ? session.readFile("Rio.agm") : "", dialog.before) << dialog.name;
  }
  // A malformed text still ends it too.
  std::filesystem::remove(session.dir() / "Rio.agm");
  auto malformed = session.run(startFile("Rio") + date("1", "1", "1995") + "25\r20\r30\r18\r6,2.\r");
  EXPECT_TRUE(matchesGolden(malformed.lastScreen(), "app", "clima_menu"));
  EXPECT_FALSE(session.hasFile("Rio.agm"));
}

TEST_F(PlausibleReadings, TheMessageScreen) {
  auto run = session.run(startFile("Rio") + date("1", "1", "1995") + "25\r20\r30\r18\r62\r");
  EXPECT_TRUE(matchesGolden(run.lastScreen(), "entry_screens", "start_implausible"));
}

TEST_F(PlausibleReadings, AnotherBrokenRuleReplacesTheMessage) {
  // Sunshine refused twice, for two rules, then rain refused: each message replaces the last.
  auto run = session.run(startFile("Rio") + date("1", "1", "1995") + "25\r20\r30\r18\r62\r-1\r8\r-5\r");
  EXPECT_EQ(screenRow(run.lastScreen(), kMessageRow), framed(" Precipitaçäo -5.0 menor que zero"));
  EXPECT_EQ(screenRow(run.lastScreen(), kFirstReadingRow + 4), framed("   Insolaçäo : 8"));
  EXPECT_NE(screenWith(run, "Insolaçäo -1.0 menor que zero"), "");
}

}  // namespace
