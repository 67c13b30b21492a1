// The rules of the check, applied day by day, and the monthly outliers at the end.
#include "check/record_check.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "records/date.h"

namespace check {

namespace {

// Stored and recomputed agree to 1e-8 of the value (of 1 below 1). The file keeps eleven
// digits, but the observations the recomputation starts from were rounded to eleven digits
// themselves, and the formulas carry that rounding into the last two or three digits of the
// derived values (relative humidity most: up to about 1e-10 on a century of full-precision
// days). A hand edit or a changed Config.agm moves a value by far more.
// A value missing in both agrees; missing in one only does not.
bool agreesWithStored(double stored, double recomputed) {
  if (records::isMissing(stored) || records::isMissing(recomputed))
    return records::isMissing(stored) && records::isMissing(recomputed);
  constexpr double kTolerance = 1e-8;
  const double magnitude = std::max({1.0, std::fabs(stored), std::fabs(recomputed)});
  return std::fabs(stored - recomputed) <= kTolerance * magnitude;
}

}  // namespace

RecordCheck::RecordCheck(const records::SiteConfig& site)
    : site_(site), outliers_(std::make_unique<MonthlyOutliers>()) {}

void RecordCheck::addFinding(CheckRule kind, const records::DailyRecord& day, std::size_t field, double value,
                             FindingDetail detail) {
  findings_.push_back({line_, {day.day, day.month, day.year}, kind, field, value, std::move(detail)});
}

void RecordCheck::add(const records::DailyRecord& day, long line) {
  line_ = line;
  ++days_;
  if (std::optional<records::DateFinding> found = dates_.next({day.day, day.month, day.year}, line_)) {
    static constexpr CheckRule kRuleOf[] = {CheckRule::notACalendarDate, CheckRule::outOfOrder,
                                            CheckRule::missingDays, CheckRule::storedTwice};
    addFinding(kRuleOf[static_cast<std::size_t>(found->fault)], day, kDateField, records::kMissing, *found);
  }

  // A date that does not round is found above; its sunshine is held against a day of 0/0/0.
  const records::RoundedDate date = records::roundDate(day.day, day.month, day.year).value_or(records::RoundedDate{});
  for (eto::ImplausibleReading& found : eto::implausibleReadings(day, date, site_)) {
    const std::size_t field = records::kReadingFields[static_cast<std::size_t>(found.reading)];
    const double value = found.value;
    addFinding(CheckRule::plausibility, day, field, value, std::move(found));
  }

  if (!records::isMissing(day.relativeHumidity) && !(day.relativeHumidity >= 0 && day.relativeHumidity <= 100))
    addFinding(CheckRule::humidity, day, records::fieldIndex(&records::DailyRecord::relativeHumidity),
               day.relativeHumidity, {});

  checkDerivedValues(day);
  outliers_->add(day, line_);
  missing_.add(day, line_);
}

void RecordCheck::checkDerivedValues(const records::DailyRecord& day) {
  const std::optional<records::RoundedDate> date = records::roundDate(day.day, day.month, day.year);
  if (!date) return;  // the import takes no such date: there is nothing to recompute
  std::variant<eto::TakenDay, eto::DayRefusal> computed = eto::DayIntake(site_).recompute(day);
  if (auto* refusal = std::get_if<eto::DayRefusal>(&computed)) {
    addFinding(CheckRule::derivedValues, day, kWholeDay, records::kMissing, std::move(*refusal));
    return;
  }
  const auto stored = records::values(day);
  const auto recomputed = records::values(std::get<eto::TakenDay>(computed).record);
  for (std::size_t f : records::kDerivedFields)
    if (!agreesWithStored(stored[f], recomputed[f]))
      addFinding(CheckRule::derivedValues, day, f, stored[f], DerivedMismatch{recomputed[f]});
}

RecordCheck::Result RecordCheck::finish() const {
  Result result;
  result.days = days_;
  result.findings = findings_;
  const OutlierResult outliers = outliers_->finish();
  for (const Outlier& o : outliers.outliers)
    result.findings.push_back({o.line, o.date, CheckRule::outlier, o.field, o.value, o});
  result.unlistedOutliers = outliers.more;
  for (const MissingMonth& m : missing_.finish())
    result.findings.push_back({m.line, m.date, CheckRule::missingValues, m.field, records::kMissing, m});
  // The outliers and the missing readings join their lines after the findings made while
  // reading them.
  std::stable_sort(result.findings.begin(), result.findings.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
  for (const Finding& f : result.findings) ++result.counts[static_cast<std::size_t>(f.kind)];
  return result;
}

}  // namespace check
