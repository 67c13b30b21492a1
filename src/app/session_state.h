// The state of each subsystem for one run of the menus. Each dialog keeps what it types
// and reads in its own subsystem's state; the session keeps those states from one menu
// choice to the next, where values carry over: the first counted date of the climate
// report, the last continue answer of the data entry. Everything starts at zero.
#pragma once

#include "balance_screens/balance_state.h"
#include "entry_screens/entry_state.h"
#include "records/station_cache.h"
#include "report_screens/climate_report_state.h"

namespace app {

struct SessionState {
  SessionState() {
    climateReport.stationFiles = &stationFiles;
    balance.stationFiles = &stationFiles;
  }
  // The states point at the session's own cache.
  SessionState(const SessionState&) = delete;
  SessionState& operator=(const SessionState&) = delete;

  // The station file the two report screens read last, shared by them: a report and a
  // balance of the same unchanged file read it once.
  records::StationFileCache stationFiles;
  screens::EntryState entry;                  // "Arquiva Dados" and "Inicia Arquivo"
  screens::ClimateReportState climateReport;  // "Relatório Geral"
  screens::BalanceState balance;              // "Balanço Hídrico"
};

}  // namespace app
