// Typed numbers: the field syntax against a plain reference, and readNumber fed the bytes as keys.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/device.h"
#include "fuzz_check.h"
#include "key_device.h"
#include "kit/screen_kit.h"
#include "numbers/number_syntax.h"

namespace {

// Sign, digits and at most one point, and something besides the sign.
bool hasFieldSyntax(std::string_view t) {
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
  if (t.empty()) return false;
  int points = 0;
  for (char c : t) {
    if (c == '.') {
      if (++points > 1) return false;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

void checkSyntax(std::string_view text) {
  std::optional<double> value = numbers::parseTypedNumber(text);
  if (value) {
    FUZZ_CHECK(std::isfinite(*value));
    FUZZ_CHECK(std::fabs(*value) <= numbers::kLargestTypedNumber);
    FUZZ_CHECK(!std::signbit(*value) || *value != 0);  // no negative zero
  }
  if (!hasFieldSyntax(text)) {
    FUZZ_CHECK(!value);
    return;
  }
  std::string copy(text);
  if (copy == "." || copy == "+." || copy == "-.") {
    FUZZ_CHECK(value && *value == 0);
    return;
  }
  double reference = std::strtod(copy.c_str(), nullptr);
  if (!std::isfinite(reference) || std::fabs(reference) > numbers::kLargestTypedNumber) {
    FUZZ_CHECK(!value);
  } else if (std::fabs(reference) < DBL_MIN) {
    FUZZ_CHECK(value && (*value == 0 || *value == reference));
  } else {
    FUZZ_CHECK(value && *value == reference);
  }
}

// A screen field takes a "," for the point: the same number as the text with a point, or
// nothing when the text already has a point besides.
void checkFieldSyntax(std::string_view text) {
  std::optional<double> value = numbers::parseFieldNumber(text);
  std::string withPoint(text);
  std::size_t comma = withPoint.find(',');
  if (comma != std::string::npos) withPoint[comma] = '.';
  std::optional<double> reference = numbers::parseTypedNumber(withPoint);
  FUZZ_CHECK(value.has_value() == reference.has_value());
  if (value) FUZZ_CHECK(*value == *reference);
}

// Fields one after another until the keys run out, number fields and reading fields (which
// also take the missing key) in turn; the first byte picks the field's column.
void typeIntoFields(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return;
  int column = 1 + data[0] % 76;
  fuzzsupport::KeyDevice device(data + 1, size - 1);
  console::Console con(device);  // no printer: the print key prints nothing
  try {
    for (std::size_t fields = 0; fields < size; ++fields) {
      kit::openWindow(con, kit::kWorkWindow);
      con.gotoXY(column, 1 + static_cast<int>(fields % 17));
      const bool reading = fields % 2 == 1;
      const std::optional<double> value = reading ? kit::readReading(con) : kit::readNumber(con);
      if (value) {
        const bool missing = std::isnan(*value);
        FUZZ_CHECK(missing ? reading : std::isfinite(*value) && std::fabs(*value) <= numbers::kLargestTypedNumber);
        FUZZ_CHECK(con.screen().window() == kit::kWorkWindow);
      }
    }
  } catch (const console::InputExhausted&) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkSyntax(std::string_view(reinterpret_cast<const char*>(data), size));
  checkFieldSyntax(std::string_view(reinterpret_cast<const char*>(data), size));
  typeIntoFields(data, size);
  return 0;
}
