// Program-wide state: everything the screens share for the whole run. Every
// field starts at zero; dialogs that need fresh values zero them themselves.
#pragma once

#include <cstdint>
#include <string>

#include "records/daily_record.h"
#include "records/date.h"
#include "records/site_config.h"
#include "records/station_cache.h"

namespace kit {

struct ProgramState {
  // The current day and its rounded date.
  records::DailyRecord record{};
  double windEntered = 0;  // wind as typed; record.wind holds it x 1.15
  std::int16_t dayInt = 0;
  std::int16_t monthInt = 0;
  std::int16_t yearInt = 0;

  records::SiteConfig siteConfig{};
  // The location as typed (CP850), then the station file name.
  std::string locationName;

  // Answers of the yes/no questions (first character, upper case).
  char confirmAnswer = 0;
  char saveAnswer = 0;
  char continueAnswer = 0;

  std::uint8_t mainChoice = 0;

  // Next expected date of a station file.
  records::Date lastStoredDate{};
  records::Date expectedDate{};

  // Climate report: day and month of the first counted line, kept across reports.
  double firstCountedDay = 0;
  double firstCountedMonth = 0;

  // Water balance selections.
  std::int16_t balanceMode = 0;   // 1 Geral, 2 Parcial
  std::int16_t etoMethod = 0;     // 1 Penman, 2 pan, 3 radiation, 4 Hargreaves, 5 Linacre
  std::int16_t periodLength = 0;  // 31: monthly step

  // Period typed for the water balance ("Parcial"); the years also serve the climate report.
  double periodStartDay = 0;
  double periodStartMonth = 0;
  double periodStartYear = 0;
  double periodEndDay = 0;
  double periodEndMonth = 0;
  double periodEndYear = 0;

  // The station file the report screens read last, so that the next one need not read it
  // again while it is unchanged.
  records::StationFileCache stationCache;
};

}  // namespace kit
