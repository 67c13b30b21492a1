// The water balance dialog: period entry, refusal messages and the report.
#include "balance_screens/water_balance_dialog.h"

#include <string>
#include <string_view>
#include <vector>

#include "balance/balance_run.h"
#include "balance_screens/balance_report.h"
#include "console/cp850.h"
#include "records/station_scan.h"
#include "kit/open_station_dialog.h"
#include "kit/screen_kit.h"
#include "kit/problem_text.h"

namespace screens {
namespace {

constexpr console::Rect kPeriodWindow{3, 4, 77, 20};

// Prompt, then the number typed behind it; false when the field was refused.
bool readField(console::Console& con, std::string_view prompt, double& value) {
  con.write(prompt);
  const std::optional<double> typed = kit::readNumber(con);
  if (typed) value = *typed;
  return typed.has_value();
}

// The start and end dates of "Parcial"; false as soon as one field is refused.
bool readPeriod(console::Console& con, BalanceState& state) {
  kit::showDialogFrame(con);
  kit::openWindow(con, kPeriodWindow);
  con.clearWindow();
  con.writeLine(" As datas a serem digitadas devem estar cadastradas.");
  con.writeLine();
  con.writeLine(console::cp(" Data para iniciar os cálculos:"));
  if (!readField(con, "   dia: ", state.periodStartDay) ||
      !readField(con, "   mes: ", state.periodStartMonth) ||
      !readField(con, "   ano: ", state.periodStartYear)) {
    return false;
  }
  con.writeLine();
  con.writeLine(console::cp(" Data para finalizar os cálculos."));
  return readField(con, "   dia: ", state.periodEndDay) &&
         readField(con, "   mes: ", state.periodEndMonth) &&
         readField(con, "   ano: ", state.periodEndYear);
}

// A refusal on a fresh frame screen, laid out like "Arquivo inexistente": the
// headline, an optional detail (which may take several rows, so a long file
// name is shown whole), the key prompt; waits for a key and leaves it unread.
void showRefusal(console::Console& con, std::string_view headline, std::string_view detail = {}) {
  kit::showDialogFrame(con);
  kit::openWindow(con, kit::kWorkWindow);
  con.gotoXY(18, 7);
  con.write(headline);
  int promptRow = 9;
  if (!detail.empty()) {
    // Wrapped between words inside the window, each row from column 2 (a list of months
    // ran on into the frame).
    constexpr auto kWidth = static_cast<std::size_t>(kit::kWorkWindow.right - kit::kWorkWindow.left - 1);
    int row = 9;
    std::string_view rest = detail;
    while (!rest.empty()) {
      std::size_t cut = rest.size();
      if (cut > kWidth) {
        cut = rest.rfind(' ', kWidth);
        if (cut == std::string_view::npos || cut == 0) cut = kWidth;
      }
      con.gotoXY(2, row++);
      con.write(rest.substr(0, cut));
      rest.remove_prefix(cut);
      while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    }
    promptRow = row + 1;
  }
  con.gotoXY(20, promptRow);
  con.write("Pressione <Esc> para voltar ao menu");
  con.waitForKey();
}

// "fev, mar" for months 2 and 3.
std::string monthList(const std::vector<int>& months) {
  static constexpr const char* kNames[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                           "jul", "ago", "set", "out", "nov", "dez"};
  std::string list;
  for (int m : months) list += (list.empty() ? "" : ", ") + std::string(kNames[m - 1]);
  return list;
}

balance::BalancePeriod typedPeriod(const BalanceState& state) {
  return {{state.periodStartDay, state.periodStartMonth, state.periodStartYear},
          {state.periodEndDay, state.periodEndMonth, state.periodEndYear}};
}

}  // namespace

void runWaterBalance(console::Console& con, BalanceState& state) {
  std::optional<records::StationName> fileName = kit::openStationFileDialog(con, kit::QuestionWording::waterBalance);
  if (!fileName) return;
  state.station = *fileName;
  balanceConfirmedFile(con, state);
}

void balanceConfirmedFile(console::Console& con, BalanceState& state) {
  // Opened before the period is asked for, and closed whichever way the run ends.
  const std::string& path = state.station.path();
  records::StationFileScan scan = state.stationFiles != nullptr ? records::StationFileScan(path, *state.stationFiles)
                                                                : records::StationFileScan(path);
  if (scan.status() != records::FileStatus::Ok) {
    showRefusal(con, console::cp("Erro na leitura do arquivo de dados !"), kit::describe(scan.error()));
    return;
  }
  const auto mode = static_cast<balance::BalanceMode>(state.balanceMode);
  if (mode == balance::BalanceMode::period && !readPeriod(con, state)) return;

  const balance::BalanceRun run = balance::runBalanceOverScan(scan, mode, static_cast<eto::EtoMethod>(state.etoMethod),
                                            typedPeriod(state), state.periodLength);
  switch (run.status) {
    case balance::BalanceRunStatus::fileError:
      showRefusal(con, console::cp("Erro na leitura do arquivo de dados !"), kit::describe(run.error));
      return;
    case balance::BalanceRunStatus::noYears:
      // Years of the file may lie in the period and still not count: a year counts
      // only by its first line, compared day, month and year each on its own.
      showRefusal(con, console::cp("Nenhum ano foi contado no período digitado !"),
                  console::cp("Comece o período na primeira data do arquivo ou em 1/1."));
      return;
    case balance::BalanceRunStatus::incompleteMonths:
      // With missing values the months are means of their complete years; one without any
      // leaves the balance without a month to carry the soil water through.
      showRefusal(con, console::cp("Meses sem nenhum ano completo de dados !"),
                  console::cp("Em todos os anos falta ETo ou chuva em: " + monthList(run.monthsWithoutYear)));
      return;
    case balance::BalanceRunStatus::ok:
      showBalanceReport(con, state, run);
      return;
  }
}

}  // namespace screens
