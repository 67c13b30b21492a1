// The second reading of the check: the rules of each day, the quality tests of each reading
// against its climate and its neighbours, handed out in file order.
#include "check/record_check.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

#include "check/quality_thresholds.h"
#include "check/reading_limits.h"
#include "eto/day_intake.h"
#include "eto/plausibility.h"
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

std::size_t fieldOf(eto::Reading reading) { return records::kReadingFields[static_cast<std::size_t>(reading)]; }
std::size_t fieldOf(std::size_t reading) { return records::kReadingFields[reading]; }

double readingOf(const records::DailyRecord& day, std::size_t reading) {
  return day.*records::kRecordFields[fieldOf(reading)].member;
}
double readingOf(const records::DailyRecord& day, eto::Reading reading) {
  return readingOf(day, static_cast<std::size_t>(reading));
}

// The entry rules that compare two readings (the wet bulb above the dry, the minimum above
// the maximum) are the bulbs and range tests here, which also tell the suspect reading.
bool isComparisonRule(const eto::ImplausibleReading& found) {
  if (found.reading != eto::Reading::wetBulb && found.reading != eto::Reading::minTemp) return false;
  return found.value >= eto::kLowestTemperature && found.value <= eto::kHighestTemperature;
}

// The percentile of the values above zero.
double wetQuantile(const ValueHistogram& rain, double q, long& wetDays) {
  wetDays = rain.total() - rain.count(0);
  if (wetDays <= 0) return 0;
  const double wanted = q * static_cast<double>(wetDays);
  double seen = 0;
  for (std::size_t b = 1; b < rain.grid().bins; ++b) {
    seen += rain.count(b);
    if (seen >= wanted && rain.count(b) > 0) return rain.grid().valueOf(b);
  }
  return rain.grid().valueOf(rain.grid().bins - 1);
}

}  // namespace

struct RecordCheck::Statistics {
  struct Window {
    double centre = 0;
    double spread = 0;
    long values = 0;
  };
  struct Gap {
    bool low = false, high = false;
    double lowCut = 0, highCut = 0;          // a value at or beyond a cut is past the gap
    double lowNearest = 0, highNearest = 0;  // the rest's value next to the gap
    double width = 0;
  };
  std::array<std::array<Window, kPentads>, kReadingCount> windows{};
  std::array<std::array<Gap, 12>, kReadingCount> gaps{};
  std::array<double, kReadingCount> spike{};

  explicit Statistics(const Climate& climate) {
    for (std::size_t r = 0; r < kReadingCount; ++r) {
      const auto reading = static_cast<eto::Reading>(r);
      if (!climate.byPentad[r].empty()) {
        const long half = isTemperature(r) ? 1 : 3;  // 15 or 35 calendar days
        for (std::size_t p = 0; p < kPentads; ++p) {
          ValueHistogram around(climate.byPentad[r][p].grid());
          for (long k = -half; k <= half; ++k)
            around.merge(
                climate.byPentad[r][(p + kPentads + static_cast<std::size_t>(k + static_cast<long>(kPentads))) %
                                    kPentads]);
          Window& w = windows[r][p];
          if (isTemperature(r)) {
            const Biweight b = biweightOf(around);
            w = {b.mean, b.scale, around.total()};
          } else if (reading == eto::Reading::rain) {
            w.spread = wetQuantile(around, 0.95, w.values);
          } else {
            w = {around.quantile(0.5), around.quantile(0.95), around.total()};
          }
        }
      }
      if (isTemperature(r) || reading == eto::Reading::rain)
        for (std::size_t m = 0; m < 12; ++m) gaps[r][m] = gapOf(climate.byMonth[r][m], reading);
      if (climate.jumps[r]) {
        const Biweight jumps = biweightOf(*climate.jumps[r]);
        spike[r] = std::clamp(kSpikeSpreads * jumps.scale, kSmallestSpike, kLargestSpike);
        if (climate.jumps[r]->total() < kFewestWindowValues) spike[r] = kLargestSpike;
      }
    }
  }

  static Gap gapOf(const ValueHistogram& month, eto::Reading reading) {
    Gap gap;
    if (month.total() < kFewestGapValues) return gap;
    const bool rain = reading == eto::Reading::rain;
    gap.width =
        rain ? kRainGap
             : std::clamp(kGapSpreads * biweightOf(month).scale, kNarrowestTemperatureGap, kWidestTemperatureGap);
    const HistogramGrid& grid = month.grid();
    const std::size_t median = grid.binOf(month.quantile(0.5));
    std::size_t last = median;
    for (std::size_t b = median + 1; b < grid.bins; ++b) {
      if (month.count(b) == 0) continue;
      if (grid.valueOf(b) - grid.valueOf(last) >= gap.width - 1e-9) {
        gap.high = true;
        gap.highCut = grid.valueOf(b);
        gap.highNearest = grid.valueOf(last);
        break;
      }
      last = b;
    }
    if (rain) return gap;
    last = median;
    for (std::size_t b = median; b-- > 0;) {
      if (month.count(b) == 0) continue;
      if (grid.valueOf(last) - grid.valueOf(b) >= gap.width - 1e-9) {
        gap.low = true;
        gap.lowCut = grid.valueOf(b);
        gap.lowNearest = grid.valueOf(last);
        break;
      }
      last = b;
    }
    return gap;
  }
};

RecordCheck::RecordCheck(const records::SiteConfig& site, RecordSurvey::Result survey, Sink sink)
    : site_(site),
      sink_(std::move(sink)),
      statistics_(std::make_unique<Statistics>(*survey.climate)),
      early_(std::move(survey.findings)) {}

RecordCheck::~RecordCheck() = default;

void RecordCheck::addFinding(Finding finding) { pending_.push_back(std::move(finding)); }

void RecordCheck::add(const records::DailyRecord& day, long line) {
  ++days_;
  Slot slot;
  slot.day = day;
  slot.line = line;
  if (records::roundDate(day.day, day.month, day.year))
    slot.dayNumber = records::calendarDayNumber({day.day, day.month, day.year}).value_or(-1);
  dayFindings(slot);
  if (slot.dayNumber >= 0) {
    climateFindings(slot);
    consistencyFindings(slot);
  }
  window_.push_back(slot);
  if (window_.size() > 3) window_.pop_front();
  neighbourFindings();
  if (window_.size() >= 2) flush(window_[window_.size() - 2].line);
}

void RecordCheck::finish() { flush(LONG_MAX); }

void RecordCheck::flush(long upToLine) {
  // Most days of a sound record have nothing to hand out.
  const bool earlyDue = nextEarly_ < early_.size() && early_[nextEarly_].line <= upToLine;
  if (pending_.empty() && !earlyDue) return;
  std::vector<Finding> batch;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->line <= upToLine) {
      batch.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  while (nextEarly_ < early_.size() && early_[nextEarly_].line <= upToLine)
    batch.push_back(std::move(early_[nextEarly_++]));
  if (nextEarly_ == early_.size() && !early_.empty()) early_ = {};  // every one handed out
  std::stable_sort(batch.begin(), batch.end(), [](const Finding& a, const Finding& b) {
    return a.line != b.line ? a.line < b.line : a.kind < b.kind;
  });
  for (const Finding& f : batch) {
    ++counts_[static_cast<std::size_t>(f.kind)];
    ++total_;
    sink_(f);
  }
}

void RecordCheck::dayFindings(const Slot& slot) {
  const records::DailyRecord& day = slot.day;
  const records::Date stored{day.day, day.month, day.year};
  if (std::optional<records::DateFinding> found = dates_.next(stored, slot.line)) {
    static constexpr CheckRule kRuleOf[] = {CheckRule::notACalendarDate, CheckRule::outOfOrder, CheckRule::missingDays,
                                            CheckRule::storedTwice};
    addFinding({slot.line,
                stored,
                kRuleOf[static_cast<std::size_t>(found->fault)],
                kDateField,
                records::kMissing,
                0,
                {},
                false,
                *found});
  }

  // A date that does not round is found above; its sunshine is held against a day of 0/0/0.
  const records::RoundedDate date = records::roundDate(day.day, day.month, day.year).value_or(records::RoundedDate{});
  for (eto::ImplausibleReading& found : eto::implausibleReadings(day, date, site_)) {
    if (isComparisonRule(found)) continue;
    const std::size_t field = fieldOf(found.reading);
    const double value = found.value;
    addFinding({slot.line, stored, CheckRule::plausibility, field, value, 0, {}, false, std::move(found)});
  }

  if (!records::isMissing(day.relativeHumidity) && !(day.relativeHumidity >= 0 && day.relativeHumidity <= 100))
    addFinding({slot.line,
                stored,
                CheckRule::humidity,
                records::fieldIndex(&records::DailyRecord::relativeHumidity),
                day.relativeHumidity,
                0,
                {},
                false,
                {}});

  checkDerivedValues(day, slot.line);

  // Beyond a world record or an instrument's range, where the entry rules let the value pass.
  for (std::size_t r = 0; r < kReadingCount; ++r) {
    const double value = readingOf(day, r);
    if (records::isMissing(value)) continue;
    const bool entryRange =
        isTemperature(r) ? value >= eto::kLowestTemperature && value <= eto::kHighestTemperature : value >= 0;
    if (!entryRange || value <= kReadingLimits[r].highest) continue;
    TestDetail detail;
    detail.bound = kReadingLimits[r].highest;
    detail.high = true;
    addFinding({slot.line, stored, CheckRule::limit, fieldOf(r), value, 0, {}, false, detail});
  }
}

void RecordCheck::checkDerivedValues(const records::DailyRecord& day, long line) {
  const std::optional<records::RoundedDate> date = records::roundDate(day.day, day.month, day.year);
  if (!date) return;  // the import takes no such date: there is nothing to recompute
  const records::Date stored{day.day, day.month, day.year};
  std::variant<records::DailyRecord, eto::DayRefusal> computed = eto::DayIntake(site_).recomputeValues(day);
  if (auto* refusal = std::get_if<eto::DayRefusal>(&computed)) {
    addFinding(
        {line, stored, CheckRule::derivedValues, kWholeDay, records::kMissing, 0, {}, false, std::move(*refusal)});
    return;
  }
  const auto storedValues = records::values(day);
  const auto recomputed = records::values(std::get<records::DailyRecord>(computed));
  for (std::size_t f : records::kDerivedFields)
    if (!agreesWithStored(storedValues[f], recomputed[f]))
      addFinding(
          {line, stored, CheckRule::derivedValues, f, storedValues[f], 0, {}, false, DerivedMismatch{recomputed[f]}});
}

void RecordCheck::climateFindings(const Slot& slot) {
  const records::DailyRecord& day = slot.day;
  const records::Date stored{day.day, day.month, day.year};
  const records::RoundedDate date = *records::roundDate(day.day, day.month, day.year);
  const std::size_t pentad = pentadOf(date.monthInt, date.dayInt);
  const auto month = static_cast<std::size_t>(date.monthInt - 1);
  for (std::size_t r = 0; r < kReadingCount; ++r) {
    const double value = readingOf(day, r);
    if (!fitForStatistics(r, value)) continue;
    const auto reading = static_cast<eto::Reading>(r);
    const Statistics::Gap& gap = statistics_->gaps[r][month];
    if ((gap.high && value >= gap.highCut - 1e-9) || (gap.low && value <= gap.lowCut + 1e-9)) {
      TestDetail detail;
      detail.high = gap.high && value >= gap.highCut - 1e-9;
      detail.bound = detail.high ? gap.highNearest : gap.lowNearest;
      detail.limit = gap.width;
      addFinding({slot.line, stored, CheckRule::gap, fieldOf(r), value, 0, {}, false, detail});
    }
    if (reading == eto::Reading::sunshine) continue;
    const Statistics::Window& w = statistics_->windows[r][pentad];
    TestDetail detail;
    detail.days = w.values;
    detail.centre = w.centre;
    detail.spread = w.spread;
    bool outlier = false;
    if (isTemperature(r)) {
      if (w.values < kFewestWindowValues || !(w.spread > 0)) continue;
      detail.score = (value - w.centre) / w.spread;
      detail.limit = kOutlierScore;
      detail.high = detail.score > 0;
      outlier = std::fabs(detail.score) >= kOutlierScore;
    } else if (reading == eto::Reading::rain) {
      if (w.values < kFewestWetDays || !(w.spread > 0)) continue;
      detail.score = value / w.spread;
      detail.limit = kRainPercentileMultiple;
      outlier = detail.score > kRainPercentileMultiple;
    } else {
      if (w.values < kFewestWindowValues || !(w.spread > w.centre)) continue;
      detail.score = (value - w.centre) / (w.spread - w.centre);
      detail.limit = kSkewedScore;
      outlier = detail.score >= kSkewedScore;
    }
    if (outlier) addFinding({slot.line, stored, CheckRule::outlier, fieldOf(r), value, 0, {}, false, detail});
  }
}

void RecordCheck::consistencyFindings(Slot& slot) {
  const records::DailyRecord& day = slot.day;
  const records::Date stored{day.day, day.month, day.year};
  auto fit = [&day](eto::Reading r) {
    const double v = readingOf(day, r);
    return fitForStatistics(static_cast<std::size_t>(r), v) ? std::optional<double>(v) : std::nullopt;
  };
  const std::optional<double> dry = fit(eto::Reading::dryBulb), wet = fit(eto::Reading::wetBulb);
  const std::optional<double> max = fit(eto::Reading::maxTemp), min = fit(eto::Reading::minTemp);
  // One row for each suspect reading of a pair; both when nothing tells them apart.
  auto pair = [&](CheckRule rule, eto::Reading a, double aValue, eto::Reading b, double bValue, int suspect) {
    const double bulb = dry.value_or(records::kMissing);
    for (int side = 0; side < 2; ++side) {
      if (suspect != 2 && suspect != side) continue;
      TestDetail detail;
      detail.otherField = fieldOf(side == 0 ? b : a);
      detail.otherValue = side == 0 ? bValue : aValue;
      detail.dryBulb = bulb;
      detail.bothSuspect = suspect == 2;
      addFinding(
          {slot.line, stored, rule, fieldOf(side == 0 ? a : b), side == 0 ? aValue : bValue, 0, {}, false, detail});
    }
  };
  if (max && min && *max < *min) {
    slot.rangeBroken = true;
    // The dry bulb, read between the two, tells which is out of place.
    int suspect = 2;
    if (dry && *dry > *min)
      suspect = 0;  // above both: the maximum is too low
    else if (dry && *dry < *max)
      suspect = 1;  // below both: the minimum is too high
    pair(CheckRule::range, eto::Reading::maxTemp, *max, eto::Reading::minTemp, *min, suspect);
  }
  if (dry && wet && *wet > *dry) {
    int suspect = 2;
    if (max && *wet > *max)
      suspect = 0;  // the wet bulb above the maximum too
    else if (min && *dry < *min)
      suspect = 1;  // the dry bulb below the minimum too
    pair(CheckRule::bulbs, eto::Reading::wetBulb, *wet, eto::Reading::dryBulb, *dry, suspect);
  }
  if (slot.rangeBroken || !dry) return;
  if (max && *dry > *max) {
    // Both bulbs above the maximum: the maximum is too low.
    pair(CheckRule::bulbs, eto::Reading::dryBulb, *dry, eto::Reading::maxTemp, *max, wet && *wet > *max ? 1 : 2);
  } else if (min && *dry < *min) {
    pair(CheckRule::bulbs, eto::Reading::dryBulb, *dry, eto::Reading::minTemp, *min, 2);
  }
}

void RecordCheck::neighbourFindings() {
  const std::size_t n = window_.size();
  if (n < 2) return;
  const Slot& before = window_[n - 2];
  const Slot& last = window_[n - 1];
  const bool nextDay = before.dayNumber >= 0 && last.dayNumber == before.dayNumber + 1;

  // The lagged range: a maximum below the minimum of the day next to it.
  auto lagged = [this](const Slot& maxDay, const Slot& minDay) {
    if (maxDay.rangeBroken || minDay.rangeBroken) return;
    const double max = readingOf(maxDay.day, eto::Reading::maxTemp);
    const double min = readingOf(minDay.day, eto::Reading::minTemp);
    if (!fitForStatistics(static_cast<std::size_t>(eto::Reading::maxTemp), max) ||
        !fitForStatistics(static_cast<std::size_t>(eto::Reading::minTemp), min) || !(max < min - kLagTolerance))
      return;
    const double dryOfMax = readingOf(maxDay.day, eto::Reading::dryBulb);
    const double dryOfMin = readingOf(minDay.day, eto::Reading::dryBulb);
    int suspect = 2;
    if (!records::isMissing(dryOfMax) && dryOfMax > max)
      suspect = 0;
    else if (!records::isMissing(dryOfMin) && dryOfMin < min)
      suspect = 1;
    for (int side = 0; side < 2; ++side) {
      if (suspect != 2 && suspect != side) continue;
      const Slot& own = side == 0 ? maxDay : minDay;
      const Slot& other = side == 0 ? minDay : maxDay;
      TestDetail detail;
      detail.otherField = fieldOf(side == 0 ? eto::Reading::minTemp : eto::Reading::maxTemp);
      detail.otherValue = side == 0 ? min : max;
      detail.other = {other.day.day, other.day.month, other.day.year};
      detail.dryBulb = side == 0 ? dryOfMax : dryOfMin;
      detail.bothSuspect = suspect == 2;
      addFinding({own.line,
                  {own.day.day, own.day.month, own.day.year},
                  CheckRule::lagRange,
                  fieldOf(side == 0 ? eto::Reading::maxTemp : eto::Reading::minTemp),
                  side == 0 ? max : min,
                  0,
                  {},
                  false,
                  detail});
    }
  };
  if (nextDay) {
    lagged(before, last);
    lagged(last, before);
  }

  if (n < 3) return;
  const Slot& first = window_[0];
  if (!(first.dayNumber >= 0 && before.dayNumber == first.dayNumber + 1 && nextDay)) return;
  for (std::size_t r = 0; r < kReadingCount; ++r) {
    if (!isTemperature(r)) continue;
    const double a = readingOf(first.day, r), b = readingOf(before.day, r), c = readingOf(last.day, r);
    if (!fitForStatistics(r, a) || !fitForStatistics(r, b) || !fitForStatistics(r, c)) continue;
    const double up = std::min(b - a, b - c), down = std::min(a - b, c - b);
    const double limit = statistics_->spike[r];
    if (!(up >= limit || down >= limit)) continue;
    TestDetail detail;
    detail.before = a;
    detail.after = c;
    detail.limit = limit;
    detail.high = up >= limit;
    addFinding({before.line,
                {before.day.day, before.day.month, before.day.year},
                CheckRule::spike,
                fieldOf(r),
                b,
                0,
                {},
                false,
                detail});
  }
}

}  // namespace check
