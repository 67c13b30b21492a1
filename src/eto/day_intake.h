// The one way a day comes in, from the entry screens, import and check: typed readings and
// the site in; a computed record that can be stored, or the reason it cannot, out.
#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "eto/daily_estimates.h"
#include "eto/plausibility.h"
#include "records/date.h"
#include "records/record_fields.h"
#include "records/site_config.h"

namespace eto {

// A day as the operator types it: the date and the eight readings in the order of
// records::kReadingFields, the wind as typed (before x 1.15). A reading may be
// records::kMissing.
struct TypedDay {
  records::Date date;
  std::array<double, records::kReadings> readings{};
};

// Why a day is not taken. The front ends say it in their own words and spelling.
enum class RefusalKind {
  configFileAsStation,  // the station named is Config.agm: a day written there would lose it
  dateNotRounded,       // a date field too large for the month tables (or not a number)
  implausible,          // readings break plausibility rules (`broken`, in entry order)
  noVapourPressure,     // the two bulbs give a vapour pressure of zero or below
  notFinite,            // a derived value is not a number
  notStorable,          // a value cannot be written in the 17-character form
};

struct DayRefusal {
  RefusalKind kind = RefusalKind::notFinite;
  std::vector<ImplausibleReading> broken;  // implausible: every rule broken
};

// What to do with a reading that breaks a plausibility rule.
enum class ImplausibleReadings {
  refuse,       // the day is refused (the screens and a plain import)
  makeMissing,  // the reading is stored as missing and listed in TakenDay::madeMissing
};

// A day that can be stored: every value is a number of the 17-character form or missing,
// the date a number; `line` is its station line (CR LF ended). madeMissing lists the rules
// whose readings were made missing.
struct TakenDay {
  records::DailyRecord record;
  std::string line;
  std::vector<ImplausibleReading> madeMissing;
};

// The intake of one station with one site. The plausibility and the computation follow the
// same rules for every front end: the wind is stored x 1.15; a rule whose reading (or the
// reading it is held against) is missing is skipped; a derived value is missing when a
// reading its formula reads is missing; a day with every reading missing is a day not
// observed (its date and missing values).
class DayIntake {
 public:
  // Refuses the site configuration file as a station (configFileAsStation).
  static std::variant<DayIntake, DayRefusal> forStation(const std::string& path, const records::SiteConfig& site);
  // For a day already stored, whose station is known (check).
  explicit DayIntake(const records::SiteConfig& site) : site_(site) {}

  std::variant<TakenDay, DayRefusal> take(const TypedDay& typed,
                                          ImplausibleReadings implausible = ImplausibleReadings::refuse) const;
  // A stored day computed again from its readings (the wind as stored): what check compares
  // with the stored derived values. Plausibility is check's own finding, not a refusal here.
  std::variant<TakenDay, DayRefusal> recompute(const records::DailyRecord& stored) const;
  // The same without the station line: the values alone, refused as recompute refuses them
  // (a value the line could not hold is refused as notStorable). For a check of every day.
  std::variant<records::DailyRecord, DayRefusal> recomputeValues(const records::DailyRecord& stored) const;

  const records::SiteConfig& site() const { return site_; }

 private:
  std::variant<TakenDay, DayRefusal> computeStorable(records::DailyRecord observed) const;

  records::SiteConfig site_;
};

}  // namespace eto
