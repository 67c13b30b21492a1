// The rows decide a file's periodicity: rows a date, the hours they hold, the dates apart.
#include "archive/row_shape.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using archive::Periodicity;

archive::ArchiveHeader headerWith(bool hourColumn, archive::StatedPeriodicity stated) {
  archive::ArchiveHeader header;
  std::string badUnit;
  header.columns = archive::readColumns(
      hourColumn ? "Data;Hora;PRECIPITACAO TOTAL, HORARIO(mm);" : "Data Medicao;PRECIPITACAO TOTAL, DIARIO(mm);",
      badUnit);
  header.stated = stated;
  return header;
}

// Rows on `dates` successive dates (or a month apart), each at the hours given.
archive::RowShape shapeOf(int dates, const std::vector<int>& hours, bool monthApart = false) {
  archive::RowShape shape;
  archive::CalendarDay day{2003, 1, 1};
  for (int i = 0; i < dates; ++i) {
    for (int hour : hours) shape.add({day, hour});
    if (monthApart)
      day =
          day.month == 12 ? archive::CalendarDay{day.year + 1, 1, 1} : archive::CalendarDay{day.year, day.month + 1, 1};
    else
      day = archive::nextDay(day);
  }
  return shape;
}

TEST(RowShape, TheRowsDecideWhateverTheHeaderSays) {
  using archive::StatedPeriodicity;
  std::vector<int> everyHour;
  for (int h = 0; h < 24; ++h) everyHour.push_back(h);
  struct Case {
    bool hourColumn;
    StatedPeriodicity stated;
    archive::RowShape shape;
    std::optional<Periodicity> expected;  // nothing: a month's summaries
    const char* what;
  };
  const Case cases[] = {
      {true, StatedPeriodicity::hourly, shapeOf(30, {0, 12, 18}), Periodicity::synoptic, "says hourly, 3 a date"},
      {true, StatedPeriodicity::hourly, shapeOf(30, everyHour), Periodicity::hourly, "24 a date"},
      {true, StatedPeriodicity::none, shapeOf(30, {3, 9, 15}), Periodicity::hourly, "off the synoptic hours"},
      {true, StatedPeriodicity::none, shapeOf(30, {0, 12}), Periodicity::synoptic, "the text export's two rows"},
      {false, StatedPeriodicity::daily, shapeOf(30, {-1}), Periodicity::daily, "one a date"},
      {false, StatedPeriodicity::monthly, shapeOf(30, {-1}, true), std::nullopt, "a month apart"},
      {false, StatedPeriodicity::daily, shapeOf(30, {-1}, true), std::nullopt, "a month apart, said daily"},
      {false, StatedPeriodicity::monthly, shapeOf(30, {-1}), Periodicity::daily, "says monthly, rows daily"},
      {false, StatedPeriodicity::monthly, shapeOf(1, {-1}), std::nullopt, "one row: the header decides"},
      {false, StatedPeriodicity::daily, shapeOf(1, {-1}), Periodicity::daily, "one daily row"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(archive::periodicityOfRows(c.shape, headerWith(c.hourColumn, c.stated)), c.expected) << c.what;
}

TEST(RowShape, DayNumbersCountTheStationsCalendar) {
  EXPECT_EQ(archive::dayNumber({2004, 3, 1}) - archive::dayNumber({2004, 2, 28}), 2);  // a leap year
  EXPECT_EQ(archive::dayNumber({2003, 3, 1}) - archive::dayNumber({2003, 2, 28}), 1);
  EXPECT_EQ(archive::dayNumber({2004, 1, 1}) - archive::dayNumber({2003, 1, 1}), 365);
}

}  // namespace
