// A day whose computed values no station line can hold reaches the intake's storable check
// from both dialogs: the day is refused and the file keeps its bytes.
#include <gtest/gtest.h>

#include <string>

#include "dialog_rows.h"
#include "entry_session.h"
#include "support/scripted_session.h"

using entrysession::appendDays;
using entrysession::date;
using entrysession::kReadings;
using entrysession::screenWith;
using entrysession::startFile;
using entrysession::storedLine;
using testsupport::screenRow;
using testsupport::ScriptedSession;

namespace {

// A hand-edited Config.agm whose Penman coefficient, 9E+99, the file holds: the day's Penman
// ETo (about 3.4E+100) then has no 17-character form. (No typed reading can get there: a
// field takes nothing above 1.7E+38, and the rules bound the rest.)
const std::string kConfigHugePenman =
    "  1.0000000000E+01  2.3000000000E-01 -2.0500000000E+01  3.3500000000E+02 -5.1400000000E+01"
    "  2.5000000000E-01  5.0000000000E-01  1.0000000000E+02  9.0000000000E+99  1.0000000000E+00\r\n";

const std::string kRefusal = " Cálculo impossível, verifique as leituras pressione <Esc> para voltar!";

TEST(UnstorableDay, BothDialogsRefuseItAndStoreNothing) {
  ScriptedSession session;
  session.writeFile("Config.agm", kConfigHugePenman);
  auto started = session.run(startFile("Rio") + date("1", "1", "1995") + kReadings + "x");
  EXPECT_NE(screenRow(screenWith(started, "verifique"), 19).find(kRefusal), std::string::npos);
  EXPECT_FALSE(session.hasFile("Rio.agm"));

  const std::string stored = storedLine(" 3.1000000000E+01", " 1.2000000000E+01", " 1.9940000000E+03");
  session.writeFile("Rio.agm", stored);
  auto appended = session.run(appendDays("Rio") + date("1", "1", "1995") + kReadings + "x");
  EXPECT_NE(screenRow(screenWith(appended, "verifique"), 19).find(kRefusal), std::string::npos);
  EXPECT_EQ(session.readFile("Rio.agm"), stored);
}

}  // namespace
