// The first reading of the check: statistics by time of year, runs of one value, and what
// each month of each year holds.
#include "check/record_survey.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>

#include "check/reading_limits.h"
#include "eto/plausibility.h"
#include "records/date.h"

namespace check {

namespace {

constexpr std::array<int, 12> kDaysBefore = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

HistogramGrid gridOf(std::size_t reading) {
  switch (static_cast<eto::Reading>(reading)) {
    case eto::Reading::sunshine: return {0, 0.1, 251};
    case eto::Reading::rain: return {0, 0.1, 6001};
    case eto::Reading::pan: return {0, 0.1, 1001};
    case eto::Reading::wind: return {0, 1, 3001};
    default: return {-90, 0.1, 1501};
  }
}

double readingOf(const records::DailyRecord& day, std::size_t reading) {
  return day.*records::kRecordFields[records::kReadingFields[reading]].member;
}

// The days of a streak of one value that need no test: a run this short is weather.
constexpr long kShortestStreakKept = 5;
// The paper's streak for temperatures: twenty days.
constexpr long kLongestStreakNeeded = 20;
// A value on at least this many days of one month is tested as frequent.
constexpr long kFewestFrequentDays = 10;
// A month's readings are compared with the others' when it has this many values, this many
// of them not zero.
constexpr long kFewestCompared = 10;
constexpr long kFewestNonZeroCompared = 5;
// A month is flat when this many of its days have both readings, every one equal.
constexpr long kFewestFlatDays = 10;
// The chance, over the whole record, of a false streak or frequent value the thresholds allow.
constexpr double kRecordFalseAlarm = 0.01;

// log P(X >= k) for X binomial(n, p).
double binomialTail(long n, long k, double p) {
  if (p <= 0) return k <= 0 ? 0 : -INFINITY;
  if (p >= 1) return 0;
  double total = 0;
  bool any = false;
  for (long i = k; i <= n; ++i) {
    const double term = std::lgamma(static_cast<double>(n) + 1) - std::lgamma(static_cast<double>(i) + 1) -
                        std::lgamma(static_cast<double>(n - i) + 1) + static_cast<double>(i) * std::log(p) +
                        static_cast<double>(n - i) * std::log1p(-p);
    total = any ? std::max(total, term) + std::log1p(std::exp(-std::fabs(total - term))) : term;
    any = true;
  }
  return any ? total : -INFINITY;
}

std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  return hash * 0x100000001b3ULL;
}

}  // namespace

std::size_t pentadOf(int month, int day) {
  const int dayOfYear =
      kDaysBefore[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)] + std::min(day, month == 2 ? 28 : 31) - 1;
  return std::min<std::size_t>(static_cast<std::size_t>(std::max(dayOfYear, 0)) / 5, kPentads - 1);
}

bool isTemperature(std::size_t reading) { return reading <= static_cast<std::size_t>(eto::Reading::minTemp); }
bool zeroIsNoStreak(std::size_t reading) { return !isTemperature(reading); }

bool fitForStatistics(std::size_t reading, double value) {
  if (records::isMissing(value)) return false;
  const ReadingLimit& limit = kReadingLimits[reading];
  if (!(value >= limit.lowest && value <= limit.highest)) return false;
  if (isTemperature(reading)) return value >= eto::kLowestTemperature && value <= eto::kHighestTemperature;
  return value >= 0;
}

// The days of the month being read, reading by reading.
struct RecordSurvey::MonthState {
  bool open = false;
  int year = 0;
  int month = 0;
  long firstLine = 0;
  long lastLine = 0;
  records::Date firstDate{};
  records::Date lastDate{};
  std::array<std::array<double, 31>, kReadingCount> values{};
  long extremesBoth = 0, extremesEqual = 0;
  long bulbsBoth = 0, bulbsEqual = 0;

  void reset(int y, int m) {
    open = true;
    year = y;
    month = m;
    firstLine = lastLine = 0;
    for (auto& reading : values) reading.fill(records::kMissing);
    extremesBoth = extremesEqual = bulbsBoth = bulbsEqual = 0;
  }
};

// A month's sequence of one reading, to find copies; a value too frequent, to test at the end.
// Kept small: a record of centuries holds one for each month and reading.
struct MonthPrint {
  std::uint64_t hash = 0;
  std::int32_t firstLine = 0, lastLine = 0;
  std::int16_t year = 0;
  std::uint8_t month = 0;
  std::uint8_t reading = 0;
  std::uint8_t days = 0;
  std::uint8_t firstDay = 0, lastDay = 0;  // the days of the month on the first and last line
};
struct FrequentCandidate {
  std::size_t reading = 0;
  int month = 0;
  double value = 0;
  long days = 0, among = 0;
  long firstLine = 0, lastLine = 0;
  records::Date firstDate{}, lastDate{};
};
struct StreakCandidate {
  std::size_t reading = 0;
  double value = 0;
  long days = 0;
  long firstLine = 0, lastLine = 0;
  records::Date firstDate{}, lastDate{};
};

struct RecordSurvey::Runs {
  struct Run {
    bool open = false;
    double value = 0;
    long days = 0;
    long firstLine = 0, lastLine = 0;
    records::Date firstDate{}, lastDate{};
    double previous = records::kMissing;  // the day before's value, for the jumps
    long previousLine = -1;
  };
  std::array<Run, kReadingCount> current{};
  std::array<long, kReadingCount> pairs{}, equalPairs{};
  std::vector<StreakCandidate> streaks;
  std::vector<MonthPrint> prints;
  std::vector<FrequentCandidate> frequent;

  void close(std::size_t r) {
    Run& run = current[r];
    if (run.open && run.days >= kShortestStreakKept)
      streaks.push_back({r, run.value, run.days, run.firstLine, run.lastLine, run.firstDate, run.lastDate});
    run.open = false;
  }
};

RecordSurvey::RecordSurvey()
    : climate_(std::make_unique<Climate>()), month_(std::make_unique<MonthState>()), runs_(std::make_unique<Runs>()) {
  for (std::size_t r = 0; r < kReadingCount; ++r) {
    const HistogramGrid grid = gridOf(r);
    climate_->byMonth[r].assign(12, ValueHistogram(grid));
    if (static_cast<eto::Reading>(r) != eto::Reading::sunshine)
      climate_->byPentad[r].assign(kPentads, ValueHistogram(grid));
    if (isTemperature(r)) climate_->jumps[r] = std::make_unique<ValueHistogram>(HistogramGrid{-150, 0.1, 3001});
  }
}

RecordSurvey::~RecordSurvey() = default;

void RecordSurvey::add(const records::DailyRecord& day, long line) {
  ++days_;
  if (firstLine_ == 0) {
    firstLine_ = line;
    firstDate_ = {day.day, day.month, day.year};
  }
  missing_.add(day, line);
  const std::optional<records::RoundedDate> date = records::roundDate(day.day, day.month, day.year);
  if (!date) return;
  const records::Date stored{day.day, day.month, day.year};
  if (!month_->open || month_->year != date->yearInt || month_->month != date->monthInt) {
    closeMonth();
    month_->reset(date->yearInt, date->monthInt);
  }
  MonthState& m = *month_;
  if (m.firstLine == 0) {
    m.firstLine = line;
    m.firstDate = stored;
  }
  m.lastLine = line;
  m.lastDate = stored;
  const std::size_t pentad = pentadOf(date->monthInt, date->dayInt);
  const auto monthIndex = static_cast<std::size_t>(date->monthInt - 1);

  for (std::size_t r = 0; r < kReadingCount; ++r) {
    const double value = readingOf(day, r);
    Runs::Run& run = runs_->current[r];
    if (!records::isMissing(value)) ++climate_->present[r];
    if (!fitForStatistics(r, value)) {
      runs_->close(r);
      run.previousLine = -1;
      continue;
    }
    ++climate_->observed[r];
    m.values[r][static_cast<std::size_t>(date->dayInt - 1)] = value;
    climate_->byMonth[r][monthIndex].add(value);
    if (!climate_->byPentad[r].empty()) climate_->byPentad[r][pentad].add(value);
    if (climate_->jumps[r] && run.previousLine == line - 1) climate_->jumps[r]->add(value - run.previous);
    run.previous = value;
    run.previousLine = line;

    const bool counts = !(zeroIsNoStreak(r) && value == 0);
    if (!counts) {
      runs_->close(r);
      continue;
    }
    if (run.open && run.lastLine == line - 1) {
      ++runs_->pairs[r];
      if (run.value == value) {
        ++runs_->equalPairs[r];
        ++run.days;
        run.lastLine = line;
        run.lastDate = stored;
        continue;
      }
    }
    runs_->close(r);
    run = {true, value, 1, line, line, stored, stored, run.previous, run.previousLine};
  }
  auto reading = [&day](eto::Reading r) { return readingOf(day, static_cast<std::size_t>(r)); };
  const double max = reading(eto::Reading::maxTemp), min = reading(eto::Reading::minTemp);
  if (!records::isMissing(max) && !records::isMissing(min)) {
    ++m.extremesBoth;
    if (max == min) ++m.extremesEqual;
  }
  const double dry = reading(eto::Reading::dryBulb), wet = reading(eto::Reading::wetBulb);
  if (!records::isMissing(dry) && !records::isMissing(wet)) {
    ++m.bulbsBoth;
    if (dry == wet) ++m.bulbsEqual;
  }
}

void RecordSurvey::closeMonth() {
  MonthState& m = *month_;
  if (!m.open || m.firstLine == 0) return;
  m.open = false;
  for (std::size_t r = 0; r < kReadingCount; ++r) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    long values = 0, nonZero = 0;
    std::array<double, 31> counted{};  // the values a streak or a frequent value may be made of
    std::size_t countedSize = 0;
    for (std::size_t d = 0; d < m.values[r].size(); ++d) {
      const double v = m.values[r][d];
      std::uint64_t bits = 0;
      std::memcpy(&bits, &v, sizeof bits);
      hash = mix(hash, records::isMissing(v) ? 0x7ff8000000000001ULL : bits);
      if (records::isMissing(v)) continue;
      ++values;
      if (v != 0) ++nonZero;
      if (!(zeroIsNoStreak(r) && v == 0)) counted[countedSize++] = v;
    }
    std::sort(counted.begin(), counted.begin() + static_cast<long>(countedSize));
    const bool varies = countedSize > 1 && counted[0] != counted[countedSize - 1];
    if (values >= kFewestCompared && nonZero >= kFewestNonZeroCompared && varies)
      runs_->prints.push_back({hash, static_cast<std::int32_t>(m.firstLine), static_cast<std::int32_t>(m.lastLine),
                               static_cast<std::int16_t>(m.year), static_cast<std::uint8_t>(m.month),
                               static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(values),
                               static_cast<std::uint8_t>(m.firstDate.day), static_cast<std::uint8_t>(m.lastDate.day)});
    for (std::size_t i = 0; i < countedSize;) {
      std::size_t end = i + 1;
      while (end < countedSize && counted[end] == counted[i]) ++end;
      const auto count = static_cast<long>(end - i);
      if (count >= kFewestFrequentDays)
        runs_->frequent.push_back(
            {r, m.month, counted[i], count, values, m.firstLine, m.lastLine, m.firstDate, m.lastDate});
      i = end;
    }
  }
  auto flat = [&m, this](long both, long equal, eto::Reading a, eto::Reading b) {
    if (both < kFewestFlatDays || equal != both) return;
    for (const auto& [suspect, other] : {std::pair{a, b}, std::pair{b, a}}) {
      const std::size_t field = records::kReadingFields[static_cast<std::size_t>(suspect)];
      TestDetail detail;
      detail.days = both;
      detail.otherField = records::kReadingFields[static_cast<std::size_t>(other)];
      findings_.push_back({m.firstLine, m.firstDate, CheckRule::flatMonth, field, records::kMissing, m.lastLine,
                           m.lastDate, false, detail});
    }
  };
  flat(m.extremesBoth, m.extremesEqual, eto::Reading::maxTemp, eto::Reading::minTemp);
  flat(m.bulbsBoth, m.bulbsEqual, eto::Reading::dryBulb, eto::Reading::wetBulb);
}

RecordSurvey::Result RecordSurvey::finish() {
  closeMonth();
  for (std::size_t r = 0; r < kReadingCount; ++r) runs_->close(r);
  Runs& runs = *runs_;

  // Streaks: as long as the station's own chance of repeating a value makes a false one
  // unlikely over the whole record, between 5 days and the paper's 20.
  for (const StreakCandidate& s : runs.streaks) {
    const long observed = std::max<long>(climate_->observed[s.reading], 1);
    const double repeat = runs.pairs[s.reading] > 0 ? static_cast<double>(runs.equalPairs[s.reading]) /
                                                          static_cast<double>(runs.pairs[s.reading])
                                                    : 0;
    long needed = kShortestStreakKept;
    if (repeat >= 1)
      needed = kLongestStreakNeeded;
    else if (repeat > 0)
      needed = std::clamp(static_cast<long>(std::ceil(1 + std::log(kRecordFalseAlarm / static_cast<double>(observed)) /
                                                              std::log(repeat))),
                          kShortestStreakKept, kLongestStreakNeeded);
    if (s.days < needed) continue;
    TestDetail detail;
    detail.days = s.days;
    detail.limit = static_cast<double>(needed);
    findings_.push_back({s.firstLine, s.firstDate, CheckRule::streak, records::kReadingFields[s.reading], s.value,
                         s.lastLine, s.lastDate, true, detail});
  }

  // Frequent values: on half the month's days or more, and far more days than the value's share of that calendar month over the
  // record makes likely, over every month tested.
  const double monthsTested = std::max<double>(1, static_cast<double>(runs.prints.size()));
  for (const FrequentCandidate& f : runs.frequent) {
    if (2 * f.days < f.among) continue;  // a coarse reading has a few values half the month
    const ValueHistogram& month = climate_->byMonth[f.reading][static_cast<std::size_t>(f.month - 1)];
    const double share =
        month.total() > 0 ? static_cast<double>(month.countOf(f.value)) / static_cast<double>(month.total()) : 1;
    if (binomialTail(f.among, f.days, share) + std::log(monthsTested) > std::log(kRecordFalseAlarm)) continue;
    TestDetail detail;
    detail.days = f.days;
    detail.among = f.among;
    detail.spread = share;
    findings_.push_back({f.firstLine, f.firstDate, CheckRule::frequent, records::kReadingFields[f.reading], f.value,
                         f.lastLine, f.lastDate, true, detail});
  }

  // Copied months: equal sequences of one reading.
  std::sort(runs.prints.begin(), runs.prints.end(), [](const MonthPrint& a, const MonthPrint& b) {
    return a.reading != b.reading ? a.reading < b.reading
           : a.hash != b.hash     ? a.hash < b.hash
                                  : a.firstLine < b.firstLine;
  });
  for (std::size_t i = 0; i < runs.prints.size();) {
    std::size_t end = i + 1;
    while (end < runs.prints.size() && runs.prints[end].reading == runs.prints[i].reading &&
           runs.prints[end].hash == runs.prints[i].hash)
      ++end;
    if (end - i > 1)
      for (std::size_t k = i; k < end; ++k) {
        const MonthPrint& p = runs.prints[k];
        const MonthPrint& other = runs.prints[k == i ? i + 1 : i];
        TestDetail detail;
        detail.days = p.days;
        detail.other = {1, static_cast<double>(other.month), static_cast<double>(other.year)};
        const records::Date first{static_cast<double>(p.firstDay), static_cast<double>(p.month),
                                  static_cast<double>(p.year)};
        const records::Date last{static_cast<double>(p.lastDay), static_cast<double>(p.month),
                                 static_cast<double>(p.year)};
        findings_.push_back({p.firstLine, first, CheckRule::copiedMonth, records::kReadingFields[p.reading],
                             records::kMissing, p.lastLine, last, false, detail});
      }
    i = end;
  }

  // Missing readings: one row for a reading never observed, a row a month for the others.
  for (std::size_t r = 0; r < kReadingCount; ++r) {
    if (days_ == 0 || climate_->present[r] > 0) continue;
    TestDetail detail;
    detail.days = days_;
    findings_.push_back({firstLine_,
                         firstDate_,
                         CheckRule::missingValues,
                         records::kReadingFields[r],
                         records::kMissing,
                         0,
                         {},
                         false,
                         detail});
  }
  for (MissingMonth& m : missing_.finish()) {
    const std::size_t reading =
        static_cast<std::size_t>(std::find(records::kReadingFields.begin(), records::kReadingFields.end(), m.field) -
                                 records::kReadingFields.begin());
    if (reading < kReadingCount && climate_->present[reading] == 0) continue;
    findings_.push_back({m.line, m.date, CheckRule::missingValues, m.field, records::kMissing, 0, {}, false, m});
  }
  std::stable_sort(findings_.begin(), findings_.end(), [](const Finding& a, const Finding& b) {
    return a.line != b.line ? a.line < b.line : a.kind < b.kind;
  });
  Result result;
  result.findings = std::move(findings_);
  result.climate = std::move(climate_);
  result.days = days_;
  return result;
}

}  // namespace check
