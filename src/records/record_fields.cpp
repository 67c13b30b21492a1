// What follows from missing readings, by the field table.
#include "records/record_fields.h"

namespace records {

// Collects a day's missing readings as a bit mask, by which derived values are marked missing and
// an unobserved day is recognised; also builds such a day.
RecordFields missingReadings(const DailyRecord& day) {
  RecordFields missing = 0;
  for (std::size_t i : kReadingFields)
    if (isMissing(day.*kRecordFields[i].member)) missing |= RecordFields{1} << i;
  return missing;
}

void markDerivedOfMissing(DailyRecord& day) {
  const RecordFields missing = missingReadings(day);
  if (missing == 0) return;
  // The table's inputs are all readings, so marking one derived value never affects another.
  for (std::size_t i : kDerivedFields)
    if ((inputBits(kRecordFields[i]) & missing) != 0) day.*kRecordFields[i].member = kMissing;
}

bool nothingObserved(const DailyRecord& day) {
  RecordFields all = 0;
  for (std::size_t i : kReadingFields) all |= RecordFields{1} << i;
  // The mask holds reading bits only, so a single reading present makes this false.
  return missingReadings(day) == all;
}

DailyRecord missingDay(const Date& date) {
  DailyRecord day;
  for (std::size_t i : kReadingFields) day.*kRecordFields[i].member = kMissing;
  for (std::size_t i : kDerivedFields) day.*kRecordFields[i].member = kMissing;
  // The date fields are of neither kind, so the loops leave them to be set here.
  day.day = date.day;
  day.month = date.month;
  day.year = date.year;
  return day;
}

}  // namespace records
