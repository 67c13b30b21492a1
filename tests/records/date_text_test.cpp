// A date as text: D/M/A written, D/M/A or ISO read back, the stored form of an edited date,
// and the month labels.
#include <gtest/gtest.h>

#include <optional>

#include "records/date_text.h"

namespace {

// Moves dates between text and their three numbers. parseDateText reads two layouts of whole,
// unsigned fields and gives nothing for other text; formatDate writes rounded fields, while
// storedDateText keeps a fraction that rounding would lose. The month labels are looked up by an
// index from 0.
TEST(DateText, BothFormsAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<records::Date> date;
  };
  const Case cases[] = {
      {"31/12/1995", records::Date{31, 12, 1995}}, {"1/1/95", records::Date{1, 1, 95}},
      {"1995-12-31", records::Date{31, 12, 1995}}, {" 01/02/1996 ", records::Date{1, 2, 1996}},
      {"0/0/1995", records::Date{0, 0, 1995}},     {"31/12", std::nullopt},
      {"31/12/1995/1", std::nullopt},           {"1.5/1/1995", std::nullopt},
      {"-1/1/1995", std::nullopt},              {"1995-12", std::nullopt},
      {"31.12.1995", std::nullopt},             {"", std::nullopt},
      {"1/1/1234567890", std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<records::Date> got = records::parseDateText(c.text);
    // Asserted before the comparison, so that *c.date is reached only when both sides hold a date.
    ASSERT_EQ(got.has_value(), c.date.has_value()) << c.text;
    if (got) {
      EXPECT_EQ(records::compareDates(*got, *c.date), 0) << c.text;
    }
  }
}

TEST(DateText, WholeNumbersAsTheScreensWriteThem) {
  EXPECT_EQ(records::formatDate({1, 1, 1995}), "1/1/1995");
  EXPECT_EQ(records::formatDate({31, 12, 95}), "31/12/95");
  EXPECT_EQ(records::formatDate({1.4, 12.6, 1995}), "1/13/1995");  // each field rounded on its own
  EXPECT_EQ(records::formatDate({0, 0, 0}), "0/0/0");
}

// formatDate would write 2/13/1995 for the second date and so show another day than the stored
// one.
TEST(DateText, AStoredDateKeepsWhatFormatDateWouldRound) {
  EXPECT_EQ(records::storedDateText({5, 1, 1995}), "5/1/1995");
  EXPECT_EQ(records::storedDateText({1.5, 13, 1995}), "1.5/13/1995");
}

TEST(DateText, MonthLabelsFromJanuary) {
  EXPECT_STREQ(records::monthLabel(0), "Jan");
  EXPECT_STREQ(records::monthLabel(1), "Fev");
  EXPECT_STREQ(records::monthLabel(11), "Dez");
  // An index past December gives an empty string, not a null pointer.
  EXPECT_STREQ(records::monthLabel(12), "");
}

}  // namespace
