// A report's rule line ("====") with a short note in its middle, for what the report is built
// from when that differs from the usual arithmetic.
#pragma once

#include <string>
#include <string_view>

namespace kit {

// `width` glyphs with the note centred among them; a note wider than the line is cut.
std::string ruleWithNote(char glyph, std::size_t width, std::string_view cp850Note);

// "1 valor ausente", "37 valores ausentes" (CP850, plain ASCII).
std::string missingValuesText(long count);

}  // namespace kit
