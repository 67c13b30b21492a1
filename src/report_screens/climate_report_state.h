// What the climate report keeps while the program runs: its station file and period, and
// the first counted date, which one report leaves to the next.
#pragma once

#include <string>

#include "records/station_cache.h"
#include "records/station_name.h"

namespace screens {

struct ClimateReportState {
  records::StationName station;  // named in the opening dialog
  // The station file the report screens of the session read last (SessionState), so that a
  // report of the same unchanged file need not read it again; none reads the file itself.
  records::StationFileCache* stationFiles = nullptr;

  // The period typed for the report: its first and last year, as typed.
  double periodStartYear = 0;
  double periodEndYear = 0;

  // Day and month of the first line counted. Set only when a report counts a line, so a
  // report that counts none shows the date of the last report that did (0/0 before any).
  double firstCountedDay = 0;
  double firstCountedMonth = 0;
};

}  // namespace screens
