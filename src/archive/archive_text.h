// Archive text as it arrives: ISO-8859-1 or UTF-8 bytes made UTF-8, names folded to plain
// upper-case words, and the cells, dates and hours of the rows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace archive {

// The line as UTF-8: kept when it already is valid UTF-8, else read as ISO-8859-1 (every
// byte one letter), which is what the archive's older files are written in.
std::string utf8FromArchive(std::string_view bytes);

// The words of a name in upper case without accents, CamelCase split ("TempBulboSeco" ->
// TEMP BULBO SECO, "Umidade Relativa Média" -> UMIDADE RELATIVA MEDIA); "²" reads as 2; a
// "?" (or the replacement sign) where a letter was lost is kept as "?".
std::vector<std::string> foldedWords(std::string_view utf8);

// Whether a folded word is the expected one (upper case, no accents), a "?" of the word
// standing for any one letter the archive's export lost ("REGI?O" is REGIAO).
bool sameWord(std::string_view word, std::string_view expected);

// Whether the folded words are the expected words, given as one text with single spaces.
bool sameWords(const std::vector<std::string>& words, std::string_view expected);

// The same words joined by single spaces.
std::string foldedText(std::string_view utf8);

// The text of each pair of parentheses of a column name, folded to upper case without
// spaces ("(Kj/m²)" -> "KJ/M2", "(°C)" -> "C"), in order.
std::vector<std::string> parenthesisedUnits(std::string_view utf8);

// The text without spaces and tabs at either end.
std::string_view trimmedText(std::string_view text);

// A cell: nothing when it is no number; a quiet NaN when it says the value is missing (empty,
// "null" in any case, -9999); else the number, with a decimal comma or point.
std::optional<double> readCell(std::string_view text);

struct CalendarDay {
  int year = 0;
  int month = 0;
  int day = 0;
};

inline bool operator==(const CalendarDay& a, const CalendarDay& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}
inline bool operator<(const CalendarDay& a, const CalendarDay& b) {
  if (a.year != b.year) return a.year < b.year;
  if (a.month != b.month) return a.month < b.month;
  return a.day < b.day;
}

// The place of a row in time: its date and its UTC hour (-1 for a row without one).
struct RowTime {
  CalendarDay date;
  int hour = -1;
};

inline bool before(const RowTime& a, const RowTime& b) {
  if (!(a.date == b.date)) return a.date < b.date;
  return a.hour < b.hour;
}

// "01/01/1961" (D/M/Y), "2020-01-01" or "2022/01/01" (Y-M-D): a day of the calendar, or nothing.
std::optional<CalendarDay> readArchiveDate(std::string_view text);

// The next and the previous day, by the station's calendar (every fourth year a leap year).
CalendarDay nextDay(const CalendarDay& day);
CalendarDay previousDay(const CalendarDay& day);

// "0000", "1800", "0100 UTC", "00:00", "01:00 UTC": the whole hour 0-23, or nothing.
std::optional<int> readArchiveHour(std::string_view text);

// The fields of a row split at each ";" (the archive quotes nothing).
std::vector<std::string_view> splitCells(std::string_view line);

}  // namespace archive
