// Turning the 17-character form into a plain decimal.
#include "cli/plain_number.h"

#include <cstdio>

#include "core/value_form.h"

namespace cli {

std::string plainFromValue17(std::string_view form17) {
  const bool negative = form17[0] == '-';
  std::string digits;
  digits += form17[1];
  digits.append(form17.substr(3, 10));
  int exponent = (form17[15] - '0') * 10 + (form17[16] - '0');
  if (form17[14] == '-') exponent = -exponent;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (digits == "0") return "0";

  // digits[0] stands for 10^exponent.
  std::string integerPart;
  std::string fraction;
  if (exponent >= 0) {
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
      integerPart = digits + std::string(integerDigits - digits.size(), '0');
    } else {
      integerPart = digits.substr(0, integerDigits);
      fraction = digits.substr(integerDigits);
    }
  } else {
    integerPart = "0";
    fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  std::string text = negative ? "-" : "";
  text += integerPart;
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

std::string storedDateText(const core::Date& date) {
  return plainStoredValue(date.day) + "/" + plainStoredValue(date.month) + "/" + plainStoredValue(date.year);
}

std::string plainStoredValue(double value) {
  if (core::isStorable(value)) return plainFromValue17(core::formatValue17(value));
  // Only a hand-edited file holds such a value; it is shown in exponent form, which
  // every CSV reader takes as a number too.
  char text[32];
  std::snprintf(text, sizeof text, "%.10e", value);
  return text;
}

}  // namespace cli
