// The climate report dialog: period entry, the pass over the file, the screens and their keys.
#include "report_screens/climate_report_dialog.h"

#include <optional>
#include <string>
#include <string_view>

#include "console/cp850.h"
#include "kit/dialog_screens.h"
#include "kit/entry_messages.h"
#include "kit/open_station_dialog.h"
#include "kit/screen_kit.h"
#include "kit/problem_text.h"
#include "report/climate_file_report.h"
#include "report_screens/climate_report_screens.h"

namespace screens {

namespace {

// The first and last year, typed in the work window, and the go-ahead. False when the user
// cancelled (an empty or malformed year, or "N").
bool askPeriod(console::Console& con, ClimateReportState& state) {
  con.textColor(kit::kWhite);
  con.textBackground(kit::kBlue);
  con.clearWindow();
  con.writeLine(" As datas a serem digitadas devem estar cadastradas.");
  con.writeLine();
  con.writeLine(console::cp(" Data para iniciar os cálculos."));
  con.write("   ano ");
  const std::optional<double> startYear = kit::readNumber(con);
  if (!startYear) return false;
  state.periodStartYear = *startYear;

  con.writeLine();
  con.writeLine(console::cp(" Data para finalizar os cálculos."));
  con.write("   ano ");
  const std::optional<double> endYear = kit::readNumber(con);
  if (!endYear) return false;
  state.periodEndYear = *endYear;

  con.write(" Digite (S) - para continuar ou (N) - para voltar --> ");
  kit::flushKeyboard(con);
  return kit::readAnswer(con) != 'N';
}

void showReport(console::Console& con, const report::ClimateTable& table, const ClimateReportHeading& heading) {
  drawMeteorologicalScreen(con, table, heading);
  con.waitForKey();  // any key; the flush below discards it
  drawEvapotranspirationScreen(con, table, heading);
  kit::flushKeyboard(con);
  con.readLine();  // ended by Enter; what was typed is not used
}

}  // namespace

void runClimateReport(console::Console& con, ClimateReportState& state) {
  if (!askPeriod(con, state)) return;

  const report::ClimatePeriod period{state.periodStartYear, state.periodEndYear};
  const report::ClimateFileReport report = report::buildClimateTable(state.station.path(), period,
                                                                     {state.firstCountedDay, state.firstCountedMonth},
                                                                     {}, records::kAllRecordFields, state.stationFiles);
  if (!report.ok()) {  // no report from a file that cannot be read to its end
    const std::string_view prefix = report.status == records::FileStatus::Damaged
                                        ? kit::kDamagedFilePrefix
                                        : kit::kCannotReadPrefix;
    kit::showFileProblemScreen(con, console::cp(prefix) + kit::describe(report.error));
    return;
  }
  state.firstCountedDay = report.table.firstCountedDate.day;
  state.firstCountedMonth = report.table.firstCountedDate.month;

  showReport(con, report.table, {state.station.shown(), period});
}

void climateReportDialog(console::Console& con, ClimateReportState& state) {
  // The period is typed afresh for every report; only the first counted date is remembered.
  state.periodStartYear = 0;
  state.periodEndYear = 0;
  std::optional<records::StationName> fileName = kit::openStationFileDialog(con);
  if (!fileName) return;
  state.station = *fileName;
  runClimateReport(con, state);
}

}  // namespace screens
