// The line reader, a block at a time, against the plain reading of one character after the
// other: the same lines, line numbers and refusals for every mix of line ends (with a lone CR
// ending a line, as in a CSV, or part of it, as in an archive file), lines across block
// boundaries, a byte-order mark and lines at the length limit.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "records/text_lines.h"

namespace {

struct Line {
  records::TextLine kind;
  std::string text;
  long number;
  bool operator==(const Line&) const = default;
};

// Character by character: the reading the block reader must give.
std::vector<Line> plainLines(const std::string& bytes, records::LineEnds ends) {
  const bool loneCarriageReturnEnds = ends == records::LineEnds::anyOfThree;
  std::vector<Line> lines;
  std::size_t at = 0;
  long number = 0;
  bool afterCarriageReturn = false;
  auto nextChar = [&]() { return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : EOF; };
  for (;;) {
    std::string line;
    int c = nextChar();
    if (c == '\n' && afterCarriageReturn) c = nextChar();
    afterCarriageReturn = false;
    if (c == EOF) {
      lines.push_back({records::TextLine::end, "", number});
      return lines;
    }
    ++number;
    bool tooLong = false;
    while (c != EOF && c != '\n' && (c != '\r' || !loneCarriageReturnEnds)) {
      if (line.size() >= records::kLongestTextLine) {
        tooLong = true;
        break;
      }
      line += static_cast<char>(c);
      c = nextChar();
    }
    if (tooLong) {
      lines.push_back({records::TextLine::tooLong, "", number});
      return lines;
    }
    afterCarriageReturn = c == '\r';
    if (!loneCarriageReturnEnds && line.ends_with('\r')) line.pop_back();  // of a CR LF, or the last
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    lines.push_back({records::TextLine::line, line, number});
  }
}

std::vector<Line> blockLines(const std::string& bytes, records::LineEnds ends) {
  // Through a real file, as the import opens it.
  std::FILE* file = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::rewind(file);
  std::vector<Line> lines;
  {
    records::TextLines reader(file, ends);
    std::string text;
    for (;;) {
      const records::TextLine kind = reader.next(text);
      lines.push_back({kind, kind == records::TextLine::line ? text : "", reader.lineNumber()});
      if (kind != records::TextLine::line) break;
    }
  }
  std::fclose(file);
  return lines;
}

std::string randomText(std::mt19937_64& random, std::size_t length) {
  static const char bytes[] = {'a', '1', ',', ';', ' ', '"', '\r', '\n', '\r', '\n', '\xEF', '\xBB', '\xBF', '\0'};
  std::string text;
  for (std::size_t i = 0; i < length; ++i)
    text += bytes[std::uniform_int_distribution<std::size_t>(0, sizeof bytes - 1)(random)];
  return text;
}

constexpr records::LineEnds kBothEnds[] = {records::LineEnds::anyOfThree, records::LineEnds::lineFeed};

TEST(TextLines, BlocksReadAsCharacterByCharacter) {
  std::mt19937_64 random(850);
  for (int sample = 0; sample < 300; ++sample) {
    const std::string bytes = randomText(random, std::uniform_int_distribution<std::size_t>(0, 3000)(random));
    for (records::LineEnds ends : kBothEnds) ASSERT_EQ(blockLines(bytes, ends), plainLines(bytes, ends)) << sample;
  }
}

TEST(TextLines, LineEndsAndLinesAcrossBlocks) {
  const std::size_t block = 64 * 1024;
  const std::string longest(records::kLongestTextLine, 'x');
  const std::vector<std::string> cases = {
      "",
      "\xEF\xBB\xBF"
      "data,seco\r\n1/1/1995,20\r\n",
      "a\rb\nc\r\nd",
      "\r\n\r\n\n\r",
      std::string(block - 1, 'y') + "\r\nz\r\n",  // CR at a block's end, LF at the next one's start
      std::string(block - 2, 'y') + "\r\nz",
      std::string(3 * block + 17, 'y') + "\nz\n",  // a line over several blocks
      longest + "\n" + "after\n",                  // exactly the longest line
      longest + "\r\n",
      longest + "x\n",  // one character more
      std::string(block - 5, 'q') + "\n" + longest + "\nlast",
  };
  for (const std::string& bytes : cases)
    for (records::LineEnds ends : kBothEnds) EXPECT_EQ(blockLines(bytes, ends), plainLines(bytes, ends)) << bytes.size();
}

// A lone CR ends a line of a CSV, and is part of a line of an archive file.
TEST(TextLines, ALoneCarriageReturnEndsALineOnlyWhereAllThreeEndsCount) {
  const std::string bytes = "a\rb\r\nc\r";
  EXPECT_EQ(blockLines(bytes, records::LineEnds::anyOfThree),
            (std::vector<Line>{{records::TextLine::line, "a", 1},
                               {records::TextLine::line, "b", 2},
                               {records::TextLine::line, "c", 3},
                               {records::TextLine::end, "", 3}}));
  EXPECT_EQ(blockLines(bytes, records::LineEnds::lineFeed),
            (std::vector<Line>{{records::TextLine::line, "a\rb", 1},
                               {records::TextLine::line, "c", 2},
                               {records::TextLine::end, "", 2}}));
}

}  // namespace
