// Archive text as it arrives: encodings, folded names, cells, dates and hours.
#include "archive/archive_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "numbers/number_syntax.h"
#include "records/date.h"

namespace archive {

namespace {

// Length of the UTF-8 sequence starting at `i`, or 0 when it is not one.
std::size_t utf8Sequence(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  std::size_t length = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  else
    return 0;
  if (i + length > s.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return length;
}

bool isUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t length = utf8Sequence(s, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// The plain letter of a Latin-1 code point (0xC0-0xFF), or 0 for a sign that is no letter.
char plainLetter(unsigned codePoint) {
  //                               ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß
  static constexpr char upper[] = "AAAAAAACEEEEIIIIDNOOOOO\0OUUUUY\0S";
  if (codePoint >= 0xC0 && codePoint <= 0xDF) return upper[codePoint - 0xC0];
  if (codePoint >= 0xE0 && codePoint <= 0xFF && codePoint != 0xF7) {
    if (codePoint == 0xFF) return 'y';
    const char letter = upper[codePoint - 0xE0];
    return letter == 0 ? 0 : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  if (codePoint == 0xB2) return '2';  // superscript two
  return 0;
}

// The name with accented letters made plain, other signs beyond ASCII made spaces.
std::string plainLetters(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = utf8Sequence(utf8, i);
    if (length == 1) {
      out += utf8[i];
      ++i;
      continue;
    }
    if (length == 2) {
      const unsigned codePoint =
          (static_cast<unsigned char>(utf8[i]) & 0x1Fu) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
      const char letter = plainLetter(codePoint);
      out += letter == 0 ? ' ' : letter;
    } else if (length == 3 && utf8.substr(i, 3) == "\xEF\xBF\xBD") {
      out += '?';  // the replacement sign of a letter lost before the file reached us
    } else {
      out += ' ';
    }
    i += length == 0 ? 1 : length;
  }
  return out;
}

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

char upperOf(char c) { return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string utf8FromArchive(std::string_view bytes) {
  if (isUtf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

std::vector<std::string> foldedWords(std::string_view utf8) {
  const std::string plain = plainLetters(utf8);
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const char c = plain[i];
    // A "?" stands where the archive's export lost a letter ("REGI?O"): it stays in its word.
    const bool letter = isUpper(c) || isLower(c) || isDigit(c) || c == '?';
    // A capital after a small letter starts a word of a run-together name.
    if (!letter || (isUpper(c) && i > 0 && isLower(plain[i - 1]))) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    }
    if (letter) word += upperOf(c);
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

bool sameWord(std::string_view word, std::string_view expected) {
  if (word.size() != expected.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (word[i] != expected[i] && word[i] != '?') return false;
  return word.find_first_not_of('?') != std::string_view::npos;
}

bool sameWords(const std::vector<std::string>& words, std::string_view expected) {
  std::size_t at = 0;
  for (const std::string& word : words) {
    while (at < expected.size() && expected[at] == ' ') ++at;
    const std::size_t end = std::min(expected.find(' ', at), expected.size());
    if (at >= expected.size() || !sameWord(word, expected.substr(at, end - at))) return false;
    at = end;
  }
  while (at < expected.size() && expected[at] == ' ') ++at;
  return at >= expected.size();
}

std::string foldedText(std::string_view utf8) {
  std::string text;
  for (const std::string& word : foldedWords(utf8)) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

std::vector<std::string> parenthesisedUnits(std::string_view utf8) {
  const std::string plain = plainLetters(utf8);
  std::vector<std::string> units;
  int depth = 0;
  std::string unit;
  for (char c : plain) {
    if (c == '(') {
      if (depth++ == 0) unit.clear();
    } else if (c == ')' && depth > 0) {
      if (--depth == 0) units.push_back(unit);
    } else if (depth > 0 && c != ' ') {
      unit += upperOf(c);
    }
  }
  return units;
}

std::string_view trimmedText(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::optional<double> readCell(std::string_view text) {
  text = trimmedText(text);
  constexpr double missing = std::numeric_limits<double>::quiet_NaN();
  if (text.empty()) return missing;
  if (text.size() == 4 && std::tolower(static_cast<unsigned char>(text[0])) == 'n' &&
      std::tolower(static_cast<unsigned char>(text[1])) == 'u' &&
      std::tolower(static_cast<unsigned char>(text[2])) == 'l' &&
      std::tolower(static_cast<unsigned char>(text[3])) == 'l')
    return missing;
  std::string number(text);
  for (char& c : number)
    if (c == ',') c = '.';
  std::optional<double> value = numbers::parseTypedNumber(number);
  if (value && *value == -9999) return missing;
  return value;
}

namespace {

// Up to nine digits as a number; nothing for anything else.
std::optional<int> wholeNumber(std::string_view text, std::size_t& digits) {
  digits = text.size();
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (!isDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<CalendarDay> readArchiveDate(std::string_view text) {
  text = trimmedText(text);
  const std::size_t first = text.find_first_of("/-");
  if (first == std::string_view::npos) return std::nullopt;
  const char mark = text[first];
  const std::size_t second = text.find(mark, first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  std::size_t digits[3];
  std::optional<int> a = wholeNumber(text.substr(0, first), digits[0]);
  std::optional<int> b = wholeNumber(text.substr(first + 1, second - first - 1), digits[1]);
  std::optional<int> c = wholeNumber(text.substr(second + 1), digits[2]);
  if (!a || !b || !c) return std::nullopt;
  CalendarDay day;
  if (digits[0] == 4)
    day = {*a, *b, *c};
  else if (digits[2] == 4)
    day = {*c, *b, *a};
  else
    return std::nullopt;
  if (day.month < 1 || day.month > 12 || day.day < 1 || day.day > records::daysInMonth(day.month, day.year))
    return std::nullopt;
  return day;
}

CalendarDay nextDay(const CalendarDay& day) {
  if (day.day < records::daysInMonth(day.month, day.year)) return {day.year, day.month, day.day + 1};
  if (day.month < 12) return {day.year, day.month + 1, 1};
  return {day.year + 1, 1, 1};
}

CalendarDay previousDay(const CalendarDay& day) {
  if (day.day > 1) return {day.year, day.month, day.day - 1};
  if (day.month > 1) return {day.year, day.month - 1, records::daysInMonth(day.month - 1, day.year)};
  return {day.year - 1, 12, 31};
}

std::optional<int> readArchiveHour(std::string_view text) {
  text = trimmedText(text);
  if (text.size() > 3) {
    const std::string_view suffix = text.substr(text.size() - 3);
    if (suffix == "UTC" || suffix == "utc") text = trimmedText(text.substr(0, text.size() - 3));
  }
  std::string_view hours = text;
  std::string_view minutes;
  const std::size_t colon = text.find(':');
  if (colon != std::string_view::npos) {
    hours = text.substr(0, colon);
    minutes = text.substr(colon + 1);
  } else if (text.size() == 4) {
    hours = text.substr(0, 2);
    minutes = text.substr(2);
  }
  std::size_t count = 0;
  std::optional<int> hour = wholeNumber(hours, count);
  if (!hour || count > 2 || *hour > 23) return std::nullopt;
  if (!minutes.empty()) {
    std::optional<int> minute = wholeNumber(minutes, count);
    if (!minute || count != 2 || *minute != 0) return std::nullopt;
  }
  return *hour;
}

std::vector<std::string_view> splitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(';', start);
    if (end == std::string_view::npos) {
      cells.push_back(line.substr(start));
      return cells;
    }
    cells.push_back(line.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace archive
