// Readings not observed, typed with the missing key in both data-entry dialogs: the field
// and the results say "NA", the line holds "NA" in their fields, and a day with no reading at
// all is stored as a day not observed. The date fields take no missing value.
#include <gtest/gtest.h>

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
using testsupport::matchesGolden;
using testsupport::screenRow;
using testsupport::ScriptedSession;

namespace {

const std::string kNa = "                NA";  // the space before a field, then its "NA"

class MissingReadings : public ::testing::Test {
 protected:
  void SetUp() override { session.writeFile("Config.agm", std::string(kConfig)); }
  ScriptedSession session;
};

// Sunshine and pan not observed: the values that rest on them are missing, the others as
// always (a dry bulb of 25 and a wet one of 20 give 61.52 %, the extremes a mean of 24).
TEST_F(MissingReadings, TheFieldsResultsAndLineOfADayWithHoles) {
  auto run = session.run(startFile("Rio") + date("1", "1", "1995") + "25\r20\r30\r18\r*\r0\r12*\r10\r" + "S\r");
  EXPECT_EQ(screenRow(screenWith(run, "Vento : 10"), 13), framed("   Insolaçäo : NA"));
  EXPECT_EQ(screenRow(screenWith(run, "Vento : 10"), 15), framed("   ECA : NA"));
  EXPECT_TRUE(matchesGolden(screenWith(run, "Deseja Gravar"), "entry_screens", "start_results_missing"));
  const char* const na = "               NA";
  const char* const fields[] = {" 1.0000000000E+00",
                                " 1.0000000000E+00",
                                " 1.9950000000E+03",
                                " 2.5000000000E+01",
                                " 2.0000000000E+01",
                                " 3.0000000000E+01",
                                " 1.8000000000E+01",
                                na /* sunshine */,
                                " 0.0000000000E+00",
                                na /* pan */,
                                " 1.1500000000E+01",
                                " 2.4000000000E+01",
                                " 6.1524872582E+01",
                                " 7.5000000000E-01",
                                na /* pan ETo */,
                                na /* Penman */,
                                na /* radiation */,
                                " 4.1945262495E+00",
                                na /* Hargreaves */};
  std::string expected;
  for (const char* field : fields) expected += (expected.empty() ? "" : " ") + std::string(field);
  EXPECT_EQ(session.readFile("Rio.agm"), expected + "\r\n");
}

TEST_F(MissingReadings, ADayWithoutReadingsIsStoredAsADayNotObserved) {
  session.writeFile("Rio.agm", entrysession::storedLine(" 3.1000000000E+01", " 1.2000000000E+01", " 1.9940000000E+03"));
  auto run = session.run(appendDays("Rio") + date("1", "1", "1995") + "*\r*\r*\r*\r*\r*\r*\r*\r" + "S\rN\r");
  EXPECT_EQ(screenRow(screenWith(run, "Deseja Gravar"), 20), framed("  ETo Hargreaves : NA"));
  std::string notObserved = " 1.0000000000E+00  1.0000000000E+00  1.9950000000E+03";
  for (int i = 0; i < 16; ++i) notObserved += kNa;
  EXPECT_EQ(session.readFile("Rio.agm").substr(343), notObserved + "\r\n");
}

// The date fields ignore the key; Enter on an empty reading field still ends the dialog.
TEST_F(MissingReadings, NoMissingDateAndAnEmptyFieldStillCancels) {
  auto run = session.run(startFile("Rio") + "*1\r*1\r1995*\r" + "25\r20\r30\r18\r*\r\r");
  EXPECT_EQ(screenRow(screenWith(run, "Insolaçäo : NA"), 5), framed("      dia1"));
  EXPECT_TRUE(matchesGolden(run.lastScreen(), "app", "clima_menu"));
  EXPECT_FALSE(session.hasFile("Rio.agm"));
}

}  // namespace
