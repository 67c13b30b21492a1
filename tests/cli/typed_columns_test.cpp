// The wind as typed, recovered from the stored wind: the number typed, and for any wind a
// text that an import stores as the very same value again.
#include "cli/typed_columns.h"

#include <gtest/gtest.h>

#include <string>

#include "numbers/plain_number.h"
#include "records/record_fields.h"
#include "numbers/number_parse.h"
#include "numbers/number_syntax.h"
#include "numbers/value_form.h"

namespace {

// The wind as the station file holds it after `typed` was entered.
double storedWindOf(const char* typed) {
  const std::string form = numbers::formatValue17(records::scaledWind(*numbers::parseTypedNumber(typed)));
  return *numbers::parseFileNumber(form.substr(form[0] == ' ' ? 1 : 0));  // the token without its sign column
}

bool storesTheSame(const std::string& text, double storedWind) {
  std::optional<double> read = numbers::parseTypedNumber(text);
  return read && numbers::formatValue17(records::scaledWind(*read)) == numbers::formatValue17(storedWind);
}

TEST(TypedWind, AWindTypedWithFewDigitsComesBackAsTyped) {
  for (const char* typed : {"0", "10", "87.3", "143.5", "0.05", "2.05", "0.1", "1234.5678", "99999999.9"})
    EXPECT_EQ(cli::typedWindText(storedWindOf(typed)), typed) << typed;
}

TEST(TypedWind, AnyWindComesBackAsTheSameStoredValue) {
  // Typed with more digits than the file keeps: the stored value divided by 1.15 and
  // written with eleven digits would store 319.80286701, not 319.80286700.
  for (const char* typed : {"278.08944956119", "153.09333836873", "381.7782928349", "0.000123456789012"}) {
    const double stored = storedWindOf(typed);
    const std::string text = cli::typedWindText(stored);
    EXPECT_TRUE(storesTheSame(text, stored)) << typed << " -> " << text;
  }
  EXPECT_FALSE(storesTheSame(numbers::plainStoredValue(storedWindOf("278.08944956119") / 1.15),
                             storedWindOf("278.08944956119")));
}

TEST(TypedRow, ADateThatCannotBeWrittenAsTypedGivesNoRow) {
  records::DailyRecord day{};
  day.day = 1;
  day.month = 1;
  day.year = 1995;
  EXPECT_EQ(cli::typedRow(day, cli::Separator::comma), "1995-01-01,0,0,0,0,0,0,0,0\n");
  day.day = 1.4;
  EXPECT_EQ(cli::typedRow(day, cli::Separator::comma), std::nullopt);
  day.day = -3;
  EXPECT_EQ(cli::typedRow(day, cli::Separator::comma), std::nullopt);
}

// A reading not observed is an empty cell; the date is never missing.
TEST(TypedRow, AMissingReadingIsAnEmptyCell) {
  records::DailyRecord day = records::missingDay({7, 1, 2024});
  EXPECT_EQ(cli::typedRow(day, cli::Separator::semicolon), "2024-01-07;;;;;;;;\n");
  day.wind = 11.5;
  day.minTemp = -1.5;
  EXPECT_EQ(cli::typedRow(day, cli::Separator::semicolon), "2024-01-07;;;;-1,5;;;;10\n");
}

}  // namespace
