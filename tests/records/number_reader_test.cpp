// The shared reading rules of station files and Config.agm.
#include "records/number_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using records::NumberReader;
using numbers::parseFileNumber;

TEST(ParseFileNumber, AcceptsTheFileNumberForms) {
  const std::pair<const char*, double> cases[] = {
      {"0", 0},          {"335", 335},           {"+7", 7},          {"-2.5", -2.5},
      {"1.5E+01", 15},   {"-2.0500000000E+01", -20.5}, {"7.0000000000E-02", 0.07},
      {"2e3", 2000},     {"1E5", 1e5},           {"00012.50", 12.5}, {"1e-999", 0},
      {"-0", -0.0},      {"1.7976931348623157E+308", 1.7976931348623157e308},
  };
  for (auto [text, value] : cases) {
    std::optional<double> got = parseFileNumber(text);
    ASSERT_TRUE(got) << text;
    EXPECT_EQ(*got, value) << text;
  }
}

TEST(ParseFileNumber, RefusesWhatIsNoNumber) {
  const char* cases[] = {"",    "abc", "1,5",  "1.2.3", ".5",     "5.",     "1e",    "1e+",
                         "--1", "+-1", "1-",   "0x10",  "inf",    "nan",    "1E999", "-1e400",
                         "1 ",  "12a", "+",    "E5",    "1.5E+1.5", "\xa0""1"};
  for (const char* text : cases) EXPECT_FALSE(parseFileNumber(text)) << '"' << text << '"';
  EXPECT_FALSE(parseFileNumber(std::string(65, '1')));
  EXPECT_TRUE(parseFileNumber(std::string(64, '1')));
}

// Texts laid out like the stored form ("d.ddddddddddE+dd") with a byte that is no digit:
// refused, and (under the sanitizers) without arithmetic on the stray byte.
TEST(ParseFileNumber, RefusesTheStoredLayoutWithANonDigit) {
  const char* cases[] = {"\xb1.0000000000E+00", "-\xff.0000000000E+00", "1.00000000\xff" "0E+01",
                         "1.0000000000E+\xff" "1", "1.0000000000E+0\xb1", "1.000000000:E+00"};
  for (const char* text : cases) EXPECT_FALSE(parseFileNumber(text)) << '"' << text << '"';
}

TEST(NumberReader, AnySmallCodeSeparatesNumbers) {
  NumberReader reader("1\t2\r\n3\x01 4\f5 \x1f""6");
  std::vector<double> got;
  for (int i = 0; i < 6; ++i) {
    double v;
    ASSERT_TRUE(reader.readValue(v));
    got.push_back(v);
  }
  EXPECT_EQ(got, (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(reader.atEnd());
}

TEST(NumberReader, MissingNumbersAtTheEndReadAsZero) {
  NumberReader reader("  5 \r\n");
  double a = -1, b = -1, c = -1;
  EXPECT_TRUE(reader.readValue(a));
  EXPECT_TRUE(reader.readValue(b));
  EXPECT_TRUE(reader.readValue(c));
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
  EXPECT_FALSE(reader.failed());
  EXPECT_TRUE(reader.atEnd());
}

TEST(NumberReader, SkipLineEndsAtCrLfLoneCrOrLoneLf) {
  struct Case {
    const char* bytes;
    double second;  // first value of the line after the skipped one
  };
  const Case cases[] = {
      {"1 9 9\r\n2", 2},   // CR LF
      {"1 9 9\n2", 2},     // lone LF also ends a line
      {"1 9 9\r2", 2},     // lone CR
      {"1 9 9\r\n\r\n2", 2},  // only one line end is skipped; the empty line separates
      {"1 9 9\n\r\n3", 3},
  };
  for (const Case& c : cases) {
    NumberReader reader(c.bytes);
    double v;
    reader.readValue(v);
    reader.skipLine();
    reader.readValue(v);
    EXPECT_EQ(v, c.second) << c.bytes;
  }
}

TEST(NumberReader, SkipLinePassesOneLineEndOnly) {
  // After the skip the reader stands at the start of the next line, even an empty one.
  NumberReader reader("1\r\n\r\n");
  double v;
  reader.readValue(v);
  reader.skipLine();
  EXPECT_FALSE(reader.atEnd());
  reader.skipLine();
  EXPECT_TRUE(reader.atEnd());
}

TEST(NumberReader, CtrlZEndsTheFile) {
  NumberReader reader("1 2\x1a 3 4\r\n5");
  double a, b, c;
  reader.readValue(a);
  reader.readValue(b);
  EXPECT_TRUE(reader.atEnd());
  EXPECT_TRUE(reader.readValue(c));
  EXPECT_EQ(c, 0);
  reader.skipLine();
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);

  NumberReader endsNumber("12\x1a""34");
  endsNumber.readValue(a);
  EXPECT_EQ(a, 12);
  EXPECT_TRUE(endsNumber.atEnd());

  NumberReader stopsSkip("1 x y\x1a\r\n5");
  stopsSkip.readValue(a);
  stopsSkip.skipLine();
  EXPECT_TRUE(stopsSkip.atEnd());
}

TEST(NumberReader, EmptyInputIsAtEndAndReadsZero) {
  NumberReader reader("");
  EXPECT_TRUE(reader.atEnd());
  double v = -1;
  EXPECT_TRUE(reader.readValue(v));
  EXPECT_EQ(v, 0);
  reader.skipLine();
  EXPECT_TRUE(reader.atEnd());
}

TEST(NumberReader, BadTokenFailsWithItsLine) {
  struct Case {
    const char* bytes;
    long line;
  };
  const Case cases[] = {
      {"abc", 1},
      {"1 2\r\n3 1,5\r\n", 2},
      {"1\n2\n\nx", 4},          // LF-only lines counted
      {"1\r2\r\n3\n\r\n4 ?", 5},  // lone CR, CR LF, lone LF, CR LF
      {"1\r\n\r\n   \t 1e999", 3},
  };
  for (const Case& c : cases) {
    NumberReader reader(c.bytes);
    double v = 0;
    while (reader.readValue(v)) {
      if (reader.atEnd()) break;
    }
    EXPECT_TRUE(reader.failed()) << c.bytes;
    EXPECT_EQ(reader.problem(), records::ReadProblem::BadNumber);
    EXPECT_EQ(reader.line(), c.line) << c.bytes;
    EXPECT_EQ(v, 0);
    EXPECT_EQ(reader.error().line, c.line) << c.bytes;
  }
}

TEST(NumberReader, FailureStopsAllFurtherReading) {
  NumberReader reader("1 x 3\r\n4");
  double v;
  EXPECT_TRUE(reader.readValue(v));
  EXPECT_FALSE(reader.readValue(v));
  EXPECT_FALSE(reader.readValue(v));
  EXPECT_EQ(v, 0);
  reader.skipLine();
  EXPECT_TRUE(reader.atEnd());  // loops reading "until at end" finish
  EXPECT_EQ(reader.error().kind, store::ProblemKind::badNumber);
  EXPECT_EQ(reader.error().token, "x");  // the token as read: the front ends quote it
}

TEST(NumberReader, NumbersLongerThanSixtyFourCharactersAreRefused) {
  std::string longest = "1." + std::string(62, '0');
  std::string fitsBytes = longest + " 2";
  NumberReader fits(fitsBytes);
  double v;
  EXPECT_TRUE(fits.readValue(v));
  EXPECT_EQ(v, 1);

  std::string tooLongBytes = "7\r\n" + longest + "0 2";
  NumberReader tooLong(tooLongBytes);
  tooLong.readValue(v);
  EXPECT_FALSE(tooLong.readValue(v));
  EXPECT_EQ(tooLong.line(), 2);
  EXPECT_EQ(tooLong.error().kind, store::ProblemKind::numberTooLong);
  EXPECT_EQ(tooLong.error().line, 2);
}

TEST(NumberReader, BytesAboveAsciiArePartOfATokenNotSeparators) {
  NumberReader reader("1\xff 2");
  double v;
  EXPECT_FALSE(reader.readValue(v));
  EXPECT_TRUE(reader.failed());
}

}  // namespace

TEST(NumberReader, OffsetCountsTheBytesPassedFromMemoryAndFromAFile) {
  // Lines of different lengths and line ends, more than one block of a file reader.
  std::string bytes;
  std::vector<std::size_t> lineStarts;
  for (int i = 0; bytes.size() < 3 * 64 * 1024; ++i) {
    lineStarts.push_back(bytes.size());
    bytes += std::to_string(i) + std::string(static_cast<std::size_t>(i % 40), ' ') + " 7" +
             (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
  }
  records::NumberReader memory(bytes);
  testing_support::TempDir dir;
  testing_support::writeBytes(dir.file("n.txt"), bytes);
  const int fd = ::open(dir.file("n.txt").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  records::NumberReader file(fd);
  for (std::size_t start : lineStarts) {
    ASSERT_EQ(memory.offset(), start);
    ASSERT_EQ(file.offset(), start);
    double value = 0;
    memory.readValue(value);
    memory.skipLine();
    file.readValue(value);
    file.skipLine();
  }
  EXPECT_EQ(memory.offset(), bytes.size());
  EXPECT_EQ(file.offset(), bytes.size());
  ::close(fd);
}

namespace {

// A station file asks at every line whether a day follows; the answer must leave a line in
// the written layout where it stands, so that it is still read in one go.
TEST(NumberReader, AskingWhetherOnlySeparatorsRemainLeavesTheNextLineInPlace) {
  std::string line;
  for (int field = 0; field < 19; ++field) line += (field ? " " : "") + std::string(" 1.0000000000E+00");
  line += "\r\n";
  const std::string bytes = line + line + "\r\n" + std::string(2, '\0');
  records::NumberReader reader(bytes);
  double values[19] = {};
  for (int n = 0; n < 2; ++n) {
    const std::size_t before = reader.offset();
    EXPECT_FALSE(reader.onlySeparatorsRemain());
    EXPECT_EQ(reader.offset(), before);
    EXPECT_TRUE(reader.readStoredLine(~0u, 0, values)) << "line " << n + 1;
    EXPECT_EQ(values[18], 1.0);
  }
  EXPECT_TRUE(reader.onlySeparatorsRemain());
}

}  // namespace
