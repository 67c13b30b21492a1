// What the water balance keeps while the program runs: the selections of its three menus,
// the station file and the period typed in "Parcial" mode.
#pragma once

#include <cstdint>
#include <string>

#include "records/station_cache.h"
#include "records/station_name.h"

namespace screens {

struct BalanceState {
  // Set by the menus on the way in; a balance runs only once all three are set.
  std::int16_t balanceMode = 0;   // 1 Geral, 2 Parcial
  std::int16_t etoMethod = 0;     // 1 Penman, 2 pan, 3 radiation, 4 Hargreaves, 5 Linacre
  std::int16_t periodLength = 0;  // 31: monthly step

  records::StationName station;  // named in the opening dialog
  // The station file the report screens of the session read last (SessionState), so that a
  // balance of the same unchanged file need not read it again; none reads the file itself.
  records::StationFileCache* stationFiles = nullptr;

  // The period typed in "Parcial" mode, kept until the next "Parcial" run types another.
  double periodStartDay = 0;
  double periodStartMonth = 0;
  double periodStartYear = 0;
  double periodEndDay = 0;
  double periodEndMonth = 0;
  double periodEndYear = 0;
};

}  // namespace screens
