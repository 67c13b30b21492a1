// Telling daily, synoptic, hourly and monthly files apart by their rows.
#include "archive/row_shape.h"

namespace archive {

long dayNumber(const CalendarDay& day) {
  static constexpr int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const long years = day.year - 1;
  long number = years * 365 + years / 4 + before[day.month - 1] + day.day;
  if (day.month > 2 && day.year % 4 == 0) ++number;
  return number;
}

void RowShape::add(const RowTime& time) {
  ++rows;
  if (time.hour >= 0 && time.hour < 24) ++atHour[static_cast<std::size_t>(time.hour)];
  if (!firstRow || before(time, *firstRow)) firstRow = time;
  if (lastDate_ && *lastDate_ == time.date) return;
  ++dates;
  if (lastDate_) {
    ++datesApart;
    if (dayNumber(time.date) - dayNumber(*lastDate_) >= 28) ++datesAMonthApart;
  }
  lastDate_ = time.date;
}

std::optional<Periodicity> periodicityOfRows(const RowShape& shape, const ArchiveHeader& header) {
  const bool claimsMonths = header.stated == StatedPeriodicity::monthly || header.stated == StatedPeriodicity::yearly ||
                            header.monthlyColumns;
  if (!header.columns.has(Quantity::hour)) {
    if (shape.datesApart == 0) return claimsMonths ? std::nullopt : std::optional(Periodicity::daily);
    // Nine in ten dates a month apart: the month's summaries, whatever the header says.
    if (shape.datesAMonthApart * 10 >= shape.datesApart * 9) return std::nullopt;
    return Periodicity::daily;
  }
  if (shape.rows > 4 * shape.dates || shape.offSynopticRows() * 20 > shape.rows) return Periodicity::hourly;
  return Periodicity::synoptic;
}

}  // namespace archive
