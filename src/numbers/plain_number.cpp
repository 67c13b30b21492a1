// Turning the 17-character form into a plain decimal.
#include "numbers/plain_number.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "numbers/value_form.h"
#include <cmath>

namespace numbers {

namespace {

// Copies of a fixed sixteen bytes, which compile to single moves, where `count` of them
// matter; source and target have the room.
char* copyPart(char* to, const char* from, std::size_t count) {
  std::memcpy(to, from, 16);
  return to + count;
}

}  // namespace

void appendPlainFromValue17(std::string& out, std::string_view form17, char decimalMark) {
  // The eleven digits without the point, and room behind them for the fixed copies;
  // digits[0] stands for 10^exponent.
  char digits[32] = {};
  digits[0] = form17[1];
  std::memcpy(digits + 1, form17.data() + 3, 10);
  std::size_t count = 11;
  while (count > 1 && digits[count - 1] == '0') --count;
  if (count == 1 && digits[0] == '0') {
    out += '0';
    return;
  }
  int exponent = (form17[15] - '0') * 10 + (form17[16] - '0');
  if (form17[14] == '-') exponent = -exponent;

  // Built in place and appended once: the longest text has a sign, 99 zeros, a mark and
  // eleven digits, and the fixed copies may write up to sixteen bytes past the end.
  char text[2 + 100 + 11 + 16];
  char* end = text;
  if (form17[0] == '-') *end++ = '-';
  if (exponent >= 0) {
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (count <= integerDigits) {
      end = copyPart(end, digits, count);
      end = std::fill_n(end, integerDigits - count, '0');
    } else {
      end = copyPart(end, digits, integerDigits);
      *end++ = decimalMark;
      end = copyPart(end, digits + integerDigits, count - integerDigits);
    }
  } else {
    *end++ = '0';
    *end++ = decimalMark;
    end = std::fill_n(end, -exponent - 1, '0');
    end = copyPart(end, digits, count);
  }
  out.append(text, static_cast<std::size_t>(end - text));
}

std::string plainFromValue17(std::string_view form17) {
  std::string text;
  appendPlainFromValue17(text, form17, '.');
  return text;
}

void appendPlainStoredValue(std::string& out, double value, char decimalMark) {
  if (std::isnan(value)) return;  // a value not observed (NaN) is an empty cell
  if (isStorable(value)) {
    char form17[kValueFormWidth];
    writeValue17(value, form17);
    appendPlainFromValue17(out, std::string_view(form17, sizeof form17), decimalMark);
    return;
  }
  // Only a hand-edited file holds such a value; it is shown in exponent form, which
  // every CSV reader takes as a number too.
  char text[32];
  std::snprintf(text, sizeof text, "%.10e", value);
  for (const char* c = text; *c != '\0'; ++c) out += *c == '.' ? decimalMark : *c;
}

std::string plainStoredValue(double value) {
  std::string text;
  appendPlainStoredValue(text, value, '.');
  return text;
}

}  // namespace numbers
