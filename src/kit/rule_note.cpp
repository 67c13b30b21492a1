// A note set into a rule line.
#include "kit/rule_note.h"

namespace kit {

std::string ruleWithNote(char glyph, std::size_t width, std::string_view cp850Note) {
  // Also keeps the unsigned subtraction below from wrapping around.
  if (cp850Note.size() >= width) return std::string(cp850Note.substr(0, width));
  // An odd glyph goes to the right: width 10 and a 5-character note give 2 left, 3 right.
  const std::size_t left = (width - cp850Note.size()) / 2;
  return std::string(left, glyph) + std::string(cp850Note) + std::string(width - left - cp850Note.size(), glyph);
}

// Zero takes the plural.
std::string missingValuesText(long count) {
  return std::to_string(count) + (count == 1 ? " valor ausente" : " valores ausentes");
}

}  // namespace kit
