// CSV rows as the command line splits, quotes and reads them.
#include <gtest/gtest.h>

#include "cli/csv_format.h"

namespace cli {
namespace {

using Fields = std::vector<std::string>;

TEST(CsvFormat, SplittingRows) {
  // An empty optional stands for a row that cannot be split, as distinct from a row with empty
  // fields.
  struct Case {
    const char* line;
    Separator sep;
    std::optional<Fields> fields;
  };
  // An empty line is one empty field, not none. Blanks around a quoted field are dropped, but
  // those of an unquoted one belong to it, so "  2 " stays as it is. A quote left open, or text
  // right after the closing quote, refuses the whole row.
  const Case cases[] = {
      {"a,b,,c", Separator::comma, Fields{"a", "b", "", "c"}},
      {"", Separator::comma, Fields{""}},
      {"1,5;2,25", Separator::semicolon, Fields{"1,5", "2,25"}},
      {"\"x, y\",2", Separator::comma, Fields{"x, y", "2"}},
      {"\"say \"\"hi\"\"\";3", Separator::semicolon, Fields{"say \"hi\"", "3"}},
      {"  \"q\"  ,  2 ", Separator::comma, Fields{"q", "  2 "}},
      {"\"open,2", Separator::comma, std::nullopt},
      {"\"a\"b,2", Separator::comma, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(splitRow(c.line, c.sep), c.fields) << c.line;
}

TEST(CsvFormat, SplittingRowsIntoTheFieldsOfTheRowBefore) {
  // Rows of more, fewer and longer fields one after the other into one vector.
  const std::vector<std::string> rows = {"1/1/1995,20.5,18,30,15,8,0,5,100",
                                         "a,b",
                                         "\"long enough to leave the string's own room\",x,,y",
                                         "",
                                         "\"say \"\"hi\"\"\",3,4,5,6,7,8,9,10,11,12",
                                         "\"open,2",
                                         "q",
                                         "1/1/1995,20.5,18,30,15,8,0,5,100"};
  // Running the list both ways puts each pair of neighbours in either order, so a long row follows
  // a short one and the reverse. Fields or characters left from the row before would show up as a
  // difference from splitRow.
  for (bool reversed : {false, true}) {
    Fields reused;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const std::string& row = rows[reversed ? rows.size() - 1 - k : k];
      const std::optional<Fields> fresh = splitRow(row, Separator::comma);
      const bool split = splitRowInto(row, Separator::comma, reused);
      ASSERT_EQ(split, fresh.has_value()) << row;
      // After a refused row the content of the vector is not tested, but the next row still has to
      // come out right from whatever it holds.
      if (split) {
        EXPECT_EQ(reused, *fresh) << row;
      }
    }
  }
}

// Only the separator in use calls for quotes: "a,b" stays bare between semicolons. A quote inside
// a field is doubled, and a leading blank is quoted too.
TEST(CsvFormat, QuotingWhatNeedsIt) {
  EXPECT_EQ(quoteField("Fazenda", Separator::comma), "Fazenda");
  EXPECT_EQ(quoteField("a,b", Separator::comma), "\"a,b\"");
  EXPECT_EQ(quoteField("a,b", Separator::semicolon), "a,b");
  EXPECT_EQ(quoteField("a;b", Separator::semicolon), "\"a;b\"");
  EXPECT_EQ(quoteField("say \"hi\"", Separator::comma), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(quoteField(" lead", Separator::comma), "\" lead\"");
  EXPECT_EQ(formatRow({"mes", "1,5", ""}, Separator::comma), "mes,\"1,5\",\n");
  // What is written splits back into the same fields.
  const Fields awkward{"a,b", "say \"hi\"", " x ", "", "ok"};
  for (Separator sep : {Separator::comma, Separator::semicolon}) {
    std::string row = formatRow(awkward, sep);
    // formatRow ends the row with a line feed, which is removed because splitRow is given lines
    // without one.
    row.pop_back();
    EXPECT_EQ(splitRow(row, sep), awkward);
  }
}

// The separator also settles the decimal mark: a comma goes with the point and a semicolon with
// the decimal comma.
TEST(CsvFormat, TheHeaderDecidesTheConvention) {
  EXPECT_EQ(detectSeparator("data,seco,umido"), Separator::comma);
  EXPECT_EQ(detectSeparator("data;seco;umido"), Separator::semicolon);
  EXPECT_EQ(detectSeparator("\"a;b\",c"), Separator::comma);  // a semicolon inside quotes is text
  EXPECT_EQ(withDecimalMark("-2.5", Separator::semicolon), "-2,5");
  EXPECT_EQ(withDecimalMark("-2.5", Separator::comma), "-2.5");
  // In words only a point between digits is a decimal mark.
  EXPECT_EQ(withDecimalMarkInText("Config.agm atual: 4.5, de 12.8 h + 0.1 h.", Separator::semicolon),
            "Config.agm atual: 4,5, de 12,8 h + 0,1 h.");
  EXPECT_EQ(withDecimalMarkInText("média 23.79", Separator::comma), "média 23.79");
}

}  // namespace
}  // namespace cli
