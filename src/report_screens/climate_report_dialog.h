// "Relatório Geral": the climate report dialog of the Clima menu.
#pragma once

#include "console/console.h"
#include "report_screens/climate_report_state.h"

namespace screens {

// The whole dialog: the opening of the station file, the period, one pass over the file and
// the two report screens; returns to the Clima menu when done or cancelled.
void climateReportDialog(console::Console& con, ClimateReportState& state);

// The dialog from the period on, once the station file named by station is opened
// and the work window is current.
void runClimateReport(console::Console& con, ClimateReportState& state);

}  // namespace screens
