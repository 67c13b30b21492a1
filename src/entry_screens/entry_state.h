// What the two data-entry dialogs keep while the program runs: the day being typed, its
// station file, the file's next expected date and the answers to the day's questions.
#pragma once

#include <string>

#include "records/daily_record.h"
#include "records/date.h"
#include "records/station_name.h"

namespace screens {

struct EntryState {
  // The day being typed, and its date rounded as the computation and the month tables read it.
  records::DailyRecord record{};
  double windEntered = 0;  // wind as typed; record.wind holds it x 1.15
  records::RoundedDate roundedDate{};

  // The station named by the location typed (CP850).
  records::StationName station;

  // "Arquiva Dados": the date of the file's last line and the date the next day must carry.
  records::Date lastStoredDate{};
  records::Date expectedDate{};

  // Answers to the results screen's questions (first character, upper case). The continue
  // answer outlives its dialog: "Inicia Arquivo" ends on a save answer other than "S" or "N"
  // when the last continue answer of the run, in either dialog, was "N".
  char saveAnswer = 0;
  char continueAnswer = 0;
};

}  // namespace screens
