// Quoted file contents in messages: at most 20 characters, control bytes as "?".
#include "numbers/quoted_excerpt.h"

#include <gtest/gtest.h>

#include "records/number_reader.h"

namespace {

using numbers::TextEncoding;

TEST(QuotedExcerpt, CutsAndCleans) {
  struct Case {
    std::string text;
    TextEncoding encoding;
    std::string quoted;
  };
  // The limit counts characters, not bytes: "ção" is five bytes in UTF-8 but three characters, so
  // 17 digits still fit and only the 9 is cut. In the single-byte form the same word is three
  // bytes. Exactly 20 characters stay whole, 21 get the dots.
  const Case cases[] = {
      {"1,5", TextEncoding::singleByte, "\"1,5\""},
      {"", TextEncoding::utf8, "\"\""},
      {std::string(20, 'x'), TextEncoding::singleByte, "\"" + std::string(20, 'x') + "\""},
      {std::string(21, 'x'), TextEncoding::singleByte, "\"" + std::string(20, 'x') + "...\""},
      {"a\x1b[2Jb\x7f\tc", TextEncoding::utf8, "\"a?[2Jb??c\""},
      {"ção" + std::string(17, '1') + "9", TextEncoding::utf8, "\"ção" + std::string(17, '1') + "...\""},
      {"\xe7\xe3o" + std::string(17, '1') + "9", TextEncoding::singleByte, "\"\xe7\xe3o" + std::string(17, '1') + "...\""},
  };
  for (const Case& c : cases) EXPECT_EQ(numbers::quotedExcerpt(c.text, c.encoding), c.quoted) << c.text;
}

TEST(QuotedExcerpt, TheReaderKeepsABadNumberWholeForTheFrontEndsToCut) {
  const std::string bytes = "1 2 " + std::string(30, 'z') + "\x7f 4\r\n";
  records::NumberReader reader(bytes);
  double value = 0;
  // Reads 1 and 2, then stops at the third token; the loop needs no body because only the error
  // left behind matters.
  while (reader.readValue(value)) {
  }
  EXPECT_EQ(reader.error().kind, store::ProblemKind::badNumber);
  EXPECT_EQ(reader.error().line, 1);
  // All 31 bytes are kept, the control byte unchanged: shortening and replacing belong to
  // quotedExcerpt, not to the reader.
  EXPECT_EQ(reader.error().token, std::string(30, 'z') + "\x7f");
}

}  // namespace
