// Cutting and cleaning quoted file contents.
#include "numbers/quoted_excerpt.h"

namespace numbers {

std::string quotedExcerpt(std::string_view text, TextEncoding encoding) {
  std::string quoted = "\"";
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const bool continuation = encoding == TextEncoding::utf8 && (c & 0xC0) == 0x80;
    // UTF-8 continuation bytes are copied without being counted, so the cut falls only where a new
    // character would start. The twenty-first character triggers it; a text of exactly twenty gets
    // no dots.
    if (!continuation && characters++ == kLongestExcerpt) {
      quoted += "...";
      break;
    }
    quoted += c < 32 || c == 127 ? '?' : static_cast<char>(c);
  }
  return quoted + "\"";
}

}  // namespace numbers
