// The climate report dialog: period entry, the pass over the file, the screens and their keys.
#include "report/climate_report_dialog.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "console/cp850.h"
#include "report/climate_file_report.h"
#include "report/climate_report_screens.h"
#include "shell/screen_kit.h"
#include "station/dialog_screens.h"
#include "station/entry_messages.h"
#include "station/open_station_dialog.h"

namespace report {

namespace {

// The 16-bit month index of a stored month: rounded half away from zero, held to the range
// of the type so that a hand-edited value cannot overflow it.
std::int16_t roundedMonth(double month) {
  const double rounded = std::round(month);
  if (!(rounded >= std::numeric_limits<std::int16_t>::min())) return std::numeric_limits<std::int16_t>::min();
  if (rounded > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(rounded);
}

// The first and last year, typed in the work window, and the go-ahead. False when the user
// cancelled (an empty or malformed year, or "N").
bool askPeriod(console::Console& con, shell::ProgramState& state) {
  con.textColor(shell::kWhite);
  con.textBackground(shell::kBlue);
  con.clearWindow();
  con.writeLine(" As datas a serem digitadas devem estar cadastradas.");
  con.writeLine();
  con.writeLine(console::cp(" Data para iniciar os cálculos."));
  con.write("   ano ");
  shell::readNumber(con, state.periodStartYear, state.fieldAccepted);
  if (!state.fieldAccepted) return false;

  con.writeLine();
  con.writeLine(console::cp(" Data para finalizar os cálculos."));
  con.write("   ano ");
  shell::readNumber(con, state.periodEndYear, state.fieldAccepted);
  if (!state.fieldAccepted) return false;

  con.write(" Digite (S) - para continuar ou (N) - para voltar --> ");
  shell::flushKeyboard(con);
  state.confirmAnswer = shell::readAnswer(con);
  return state.confirmAnswer != 'N';
}

void showReport(console::Console& con, const ClimateTable& table, const ClimateReportHeading& heading) {
  drawMeteorologicalScreen(con, table, heading);
  con.waitForKey();  // any key; the flush below discards it
  drawEvapotranspirationScreen(con, table, heading);
  shell::flushKeyboard(con);
  con.readLine();  // ended by Enter; what was typed is not used
}

}  // namespace

void runClimateReport(console::Console& con, shell::ProgramState& state) {
  if (!askPeriod(con, state)) return;

  const ClimatePeriod period{state.periodStartYear, state.periodEndYear};
  const ClimateFileReport report =
      buildClimateTable(state.locationName, period, {state.firstCountedDay, state.firstCountedMonth});
  if (!report.ok()) {  // no report from a file that cannot be read to its end
    const std::string_view prefix = report.status == station::FileStatus::Damaged
                                        ? station::kDamagedFilePrefix
                                        : station::kCannotReadPrefix;
    station::showFileProblemScreen(con, console::cp(prefix) + report.error);
    return;
  }
  state.record = report.lastRecord;
  state.monthInt = roundedMonth(report.lastRecord.month);
  state.firstCountedDay = report.table.firstCountedDate.day;
  state.firstCountedMonth = report.table.firstCountedDate.month;

  showReport(con, report.table, {state.locationName, period});
}

void climateReportDialog(console::Console& con, shell::ProgramState& state) {
  // The period is typed afresh for every report; only the first counted date is remembered.
  state.periodStartYear = 0;
  state.periodEndYear = 0;
  if (!station::openStationFileDialog(con, state)) return;
  runClimateReport(con, state);
}

}  // namespace report
