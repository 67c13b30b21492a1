// The intake of a day: plausibility, the wind rule, the computation and the storable check.
#include "eto/day_intake.h"

#include <optional>

#include "numbers/fixed_format.h"
#include "numbers/value_form.h"
#include "records/date.h"
#include "records/station_file.h"

namespace eto {

namespace {

DayRefusal refusal(RefusalKind kind) { return DayRefusal{kind, {}}; }

// The readings of `day` that made a computation impossible: both bulbs for a vapour
// pressure of zero or below. Nothing for the other refusals: a typed reading is at most
// about 1.7E+38, which the file holds, so a value that is no number or cannot be stored comes
// from the site's values, and the day stays refused.
std::vector<ImplausibleReading> impossibleReadings(RefusalKind kind, const records::DailyRecord& day) {
  std::vector<ImplausibleReading> found;
  if (kind != RefusalKind::noVapourPressure) return found;
  const double dry = readingValue(day, Reading::dryBulb);
  const double wet = readingValue(day, Reading::wetBulb);
  const std::string message = "Bulbos seco " + numbers::formatFixed(dry, 1) + " e úmido " +
                              numbers::formatFixed(wet, 1) + ": pressão de vapor nula ou negativa";
  found.push_back({Reading::dryBulb, dry, message});
  found.push_back({Reading::wetBulb, wet, message});
  return found;
}

}  // namespace

std::variant<DayIntake, DayRefusal> DayIntake::forStation(const std::string& path,
                                                          const records::SiteConfig& site) {
  if (records::isSiteConfigFile(path)) return refusal(RefusalKind::configFileAsStation);
  return DayIntake(site);
}

std::variant<TakenDay, DayRefusal> DayIntake::take(const TypedDay& typed, ImplausibleReadings implausible) const {
  const std::optional<records::RoundedDate> date =
      records::roundDate(typed.date.day, typed.date.month, typed.date.year);
  if (!date) return refusal(RefusalKind::dateNotRounded);
  records::DailyRecord day;
  day.day = typed.date.day;
  day.month = typed.date.month;
  day.year = typed.date.year;
  for (std::size_t i = 0; i < records::kReadings; ++i)
    day.*records::kRecordFields[records::kReadingFields[i]].member = typed.readings[i];

  // The rules judge the wind as typed (its rule does not tell the two apart).
  std::vector<ImplausibleReading> broken = implausibleReadings(day, *date, site_);
  if (!broken.empty() && implausible == ImplausibleReadings::refuse)
    return DayRefusal{RefusalKind::implausible, std::move(broken)};
  // Each rule is completed by its later reading; without it the rule has nothing to judge.
  for (const ImplausibleReading& rule : broken) day.*readingField(rule.reading).member = records::kMissing;

  day.wind = records::scaledWind(day.wind);
  std::variant<TakenDay, DayRefusal> computed = computeStorable(day);
  // A computation the readings make impossible: with makeMissing, the readings it read are
  // stored as missing and the day computed without them, the others kept.
  if (const auto* refused = std::get_if<DayRefusal>(&computed); refused && implausible == ImplausibleReadings::makeMissing) {
    std::vector<ImplausibleReading> impossible = impossibleReadings(refused->kind, day);
    if (!impossible.empty()) {
      for (ImplausibleReading& rule : impossible) {
        day.*readingField(rule.reading).member = records::kMissing;
        broken.push_back(std::move(rule));
      }
      computed = computeStorable(day);
    }
  }
  if (auto* taken = std::get_if<TakenDay>(&computed)) taken->madeMissing = std::move(broken);
  return computed;
}

std::variant<TakenDay, DayRefusal> DayIntake::recompute(const records::DailyRecord& stored) const {
  return computeStorable(stored);
}

std::variant<records::DailyRecord, DayRefusal> DayIntake::recomputeValues(const records::DailyRecord& stored) const {
  records::DailyRecord day = stored;
  const std::optional<records::RoundedDate> date = records::roundDate(day.day, day.month, day.year);
  if (!date) return refusal(RefusalKind::dateNotRounded);
  switch (computeDailyEstimates(*date, site_, day)) {
    case EstimateStatus::ok: break;
    case EstimateStatus::noVapourPressure: return refusal(RefusalKind::noVapourPressure);
    case EstimateStatus::notFinite: return refusal(RefusalKind::notFinite);
  }
  // The writer's rule (formatStationLine): the date and every value observed must be storable.
  const auto values = records::values(day);
  for (std::size_t f = 0; f < values.size(); ++f) {
    const bool ofDate = (records::kDateFields >> f) & 1U;
    if ((ofDate || !records::isMissing(values[f])) && !numbers::isStorable(values[f]))
      return refusal(RefusalKind::notStorable);
  }
  return day;
}

std::variant<TakenDay, DayRefusal> DayIntake::computeStorable(records::DailyRecord day) const {
  const std::optional<records::RoundedDate> date = records::roundDate(day.day, day.month, day.year);
  if (!date) return refusal(RefusalKind::dateNotRounded);
  switch (computeDailyEstimates(*date, site_, day)) {
    case EstimateStatus::ok: break;
    case EstimateStatus::noVapourPressure: return refusal(RefusalKind::noVapourPressure);
    case EstimateStatus::notFinite: return refusal(RefusalKind::notFinite);
  }
  // The line the file will hold: the writer's rule is the one test of what can be stored.
  std::optional<std::string> line = records::formatStationLine(day);
  if (!line) return refusal(RefusalKind::notStorable);
  return TakenDay{day, std::move(*line), {}};
}

}  // namespace eto
