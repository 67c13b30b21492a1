// Writing a date as D/M/A and reading it from D/M/A or ISO A-M-D.
#include "records/date_text.h"

#include <array>

#include "numbers/fixed_format.h"
#include "numbers/plain_number.h"

namespace records {

namespace {

constexpr std::size_t kMaxDigits = 9;

// Digits only: a sign, a decimal point or an inner space gives nothing, as does an empty part.
// Nine digits at most keep the value exact in a double.
std::optional<double> wholeNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > kMaxDigits) return std::nullopt;
  double value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Exactly three parts separated by `mark`.
std::optional<std::array<double, 3>> threeParts(std::string_view text, char mark) {
  std::array<double, 3> parts{};
  for (std::size_t i = 0; i < 3; ++i) {
    // The last part runs to the end of the text, so a fourth part is not cut off but refused: in
    // "1/2/3/4" the third part is "3/4", which wholeNumber does not take.
    std::size_t end = i < 2 ? text.find(mark) : text.size();
    if (end == std::string_view::npos) return std::nullopt;
    std::optional<double> part = wholeNumber(text.substr(0, end));
    if (!part) return std::nullopt;
    parts[i] = *part;
    // Steps over the mark as well, except after the last part, which has none behind it.
    text.remove_prefix(i < 2 ? end + 1 : end);
  }
  return parts;
}

}  // namespace

std::string formatDate(const Date& date) {
  return numbers::formatWhole(date.day) + "/" + numbers::formatWhole(date.month) + "/" +
         numbers::formatWhole(date.year);
}

std::string formatIsoDate(const Date& date) {
  auto twoDigits = [](double value) {
    std::string text = numbers::formatWhole(value);
    // Pads a single digit only: 7/1/2024 gives "2024-01-07". The year is never padded.
    return text.size() < 2 ? "0" + text : text;
  };
  return numbers::formatWhole(date.year) + "-" + twoDigits(date.month) + "-" + twoDigits(date.day);
}

std::string storedDateText(const Date& date) {
  return numbers::plainStoredValue(date.day) + "/" + numbers::plainStoredValue(date.month) + "/" +
         numbers::plainStoredValue(date.year);
}

std::optional<Date> parseDateText(std::string_view text) {
  text = trimmed(text);
  // A slash decides the form first, so a text with both marks is read as D/M/A and fails on the
  // hyphen.
  if (text.find('/') != std::string_view::npos) {
    auto parts = threeParts(text, '/');
    if (!parts) return std::nullopt;
    return Date{(*parts)[0], (*parts)[1], (*parts)[2]};
  }
  if (text.find('-') != std::string_view::npos) {
    auto parts = threeParts(text, '-');
    if (!parts) return std::nullopt;
    // The parts come year first: "1995-12-31" splits into 1995, 12, 31 and is turned round into
    // day 31, month 12, year 1995.
    return Date{(*parts)[2], (*parts)[1], (*parts)[0]};
  }
  return std::nullopt;
}

}  // namespace records
