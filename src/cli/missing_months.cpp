// The check's findings on missing readings, month by month.
#include "cli/missing_months.h"

#include <algorithm>
#include <bit>

#include "records/date.h"

namespace cli {

namespace {

// Month stays below 16 and reading below kReadings, so no two combinations of year, month and
// reading share a key. With eight readings, March 1995 and reading 2 give (1995 * 16 + 3) * 8 + 2
// = 255386.
long keyOf(int year, int month, std::size_t reading) {
  return (static_cast<long>(year) * 16 + month) * static_cast<long>(records::kReadings) + static_cast<long>(reading);
}

std::string days(int count) { return std::to_string(count) + (count == 1 ? " dia" : " dias"); }

// What the month rule makes of the month: precipitation is a total, the other readings means.
std::string verdict(std::size_t field, records::DaysOfMonth withValue, int length) {
  if (records::kRecordFields[field].member == &records::DailyRecord::precipitation)
    return "o mês fica sem total de chuva";
  if (records::givesMean(withValue, length)) return "a média do mês vale (no máximo 5 dias, 3 seguidos)";
  return "o mês fica sem média (faltam mais de 5 dias ou mais de 3 seguidos)";
}

}  // namespace

void MissingMonths::add(const records::DailyRecord& day, long line) {
  const std::optional<records::RoundedDate> date = records::roundDate(day.day, day.month, day.year);
  if (!date) return;
  std::array<double, records::kReadings> readings{};
  for (std::size_t r = 0; r < records::kReadings; ++r) {
    readings[r] = day.*records::kRecordFields[records::kReadingFields[r]].member;
    // try_emplace keeps an entry already there, so the first line read wins even when a later line
    // holds an earlier day. The key uses the same rounded date that sums_ gets below; finish looks
    // it up with at, which throws if the two ever differ.
    if (records::isMissing(readings[r]))
      first_.try_emplace(keyOf(date->yearInt, date->monthInt, r), FirstMissing{line, {day.day, day.month, day.year}});
  }
  sums_.add(date->dayInt, date->monthInt, date->yearInt, readings);
}

std::vector<MissingMonth> MissingMonths::finish() const {
  std::vector<MissingMonth> found;
  for (const auto& m : sums_.months()) {
    const int length = m.length();
    for (std::size_t r = 0; r < records::kReadings; ++r) {
      if (m.missing[r] == 0) continue;
      const FirstMissing& first = first_.at(keyOf(m.year, m.month, r));
      const std::size_t field = records::kReadingFields[r];
      const int longest = records::longestMissingRun(m.withValue(r), length);
      std::string rule = "ausente em " + days(std::popcount(m.missing[r])) + " de " + std::to_string(m.month) + "/" +
                         std::to_string(m.year);
      // Days without a line of their own: a 30-day month with 28 days present gives 2. The mask
      // keeps bits beyond the month's length out of the count.
      const int absent = length - std::popcount(m.daysPresent & records::allDaysOf(length));
      if (absent > 0) rule += " (e " + days(absent) + " fora do arquivo)";
      if (longest > 1) rule += ", " + std::to_string(longest) + " seguidos";
      found.push_back({first.line, first.date, field, rule + ": " + verdict(field, m.withValue(r), length)});
    }
  }
  // One line can be the first for several readings of its month; the stable sort leaves those in
  // reading order.
  std::stable_sort(found.begin(), found.end(),
                   [](const MissingMonth& a, const MissingMonth& b) { return a.line < b.line; });
  return found;
}

}  // namespace cli
