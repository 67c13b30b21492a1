// The plausibility rules of one day's readings: what a typed or stored day should never say.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/date.h"
#include "records/record_fields.h"
#include "records/site_config.h"

namespace eto {

// The eight readings in the order the entry dialogs ask for them, which is their order in the
// field table (records::kReadingFields).
enum class Reading { dryBulb, wetBulb, maxTemp, minTemp, sunshine, rain, pan, wind };

// The reading's entry in the field table.
constexpr const records::RecordField& readingField(Reading reading) {
  return records::kRecordFields[records::kReadingFields[static_cast<std::size_t>(reading)]];
}
static_assert(readingField(Reading::wind).member == &records::DailyRecord::wind &&
                  readingField(Reading::dryBulb).member == &records::DailyRecord::dryBulbTemp,
              "the readings follow the field table");

// Temperatures outside this range (degC) are typing errors.
inline constexpr double kLowestTemperature = -60;
inline constexpr double kHighestTemperature = 60;
// The sunshine may exceed the computed day length by this much (h) before it is refused.
inline constexpr double kSunshineAllowance = 0.1;

// The Portuguese name of a reading for messages, UTF-8 ("Bulbo úmido").
std::string readingName(Reading reading);

// The value of a reading in a day (the wind as the record holds it).
double readingValue(const records::DailyRecord& day, Reading reading);

// One broken rule. `reading` is the field that completes the rule: for a rule between two
// fields, the later of them in entry order. The message is UTF-8 Portuguese of at most 76
// characters, naming the field, its value and the rule ("Bulbo úmido 27.0 maior que o
// bulbo seco 25.0"); values have one decimal, more where one would hide the fault.
struct ImplausibleReading {
  Reading reading = Reading::dryBulb;
  double value = 0;
  std::string message;
};

// Every broken rule of the day, in entry order of the readings that complete them (for one
// reading its range before its comparison with an earlier field). The rules: wet bulb <= dry
// bulb, minimum <= maximum, every temperature within -60 to 60 degC, sunshine within 0 and
// the day length of the date at the site plus 0.1 h, rain, pan evaporation and wind >= 0.
// The wind may be the typed or the stored (x 1.15) value: its rule does not tell them apart.
// A rule is skipped when its reading, or the reading it is held against, is missing.
std::vector<ImplausibleReading> implausibleReadings(const records::DailyRecord& day,
                                                    const records::RoundedDate& date,
                                                    const records::SiteConfig& site);

// For a dialog that checks each field as it is typed: the first broken rule that the reading
// just typed completes, looking only at it and the readings typed before it.
std::optional<ImplausibleReading> firstImplausibleAt(Reading justTyped, const records::DailyRecord& day,
                                                     const records::RoundedDate& date,
                                                     const records::SiteConfig& site);

}  // namespace eto
