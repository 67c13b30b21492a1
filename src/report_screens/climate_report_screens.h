// The two screens of the climate report, drawn over each other: the meteorological table,
// then the evapotranspiration table. They only draw; the dialog waits for the keys.
#pragma once

#include <string>

#include "console/console.h"
#include "report/climate_table.h"

namespace screens {

// What the screens show besides the table: the station file name and the typed years.
struct ClimateReportHeading {
  std::string locationName;  // CP850
  report::ClimatePeriod period;
};

// The menu area cleared to blue; the dates, the month labels, the monthly means and totals
// of the observations and their "M/T" row, the title and the prompt "<Esc> para continuar".
void drawMeteorologicalScreen(console::Console& con, const report::ClimateTable& table,
                              const ClimateReportHeading& heading);

// Drawn over the meteorological screen: its title, header and columns replaced by those of
// the five ETo estimates, and the prompt "<Enter> para voltar". The cursor is left behind
// the prompt, where a typed line echoes without touching the table.
void drawEvapotranspirationScreen(console::Console& con, const report::ClimateTable& table,
                                  const ClimateReportHeading& heading);

}  // namespace screens
