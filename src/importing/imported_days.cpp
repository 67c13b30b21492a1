// The days of an import: the date checks, the sequence of the file, the gaps and the intake.
#include "importing/imported_days.h"

#include "numbers/fixed_format.h"
#include "records/date_text.h"
#include "records/station_file.h"

namespace importing {

namespace {

std::string dateCheckReason(records::DateCheck check) {
  switch (check) {
    case records::DateCheck::accepted: break;
    case records::DateCheck::dayBeyond31:
    case records::DateCheck::beyondCalendar: return "data inválida: dia além do fim do mês, ou mês acima de 12";
    case records::DateCheck::outOfRange: return "data inválida: número grande demais";
  }
  return {};
}

// The problem of a refused day: a broken rule at the column of the reading that completes
// it, any other refusal for the row as a whole.
ImportProblem refusalProblem(long line, const eto::DayRefusal& refusal) {
  const int column = refusal.kind == eto::RefusalKind::implausible && !refusal.broken.empty()
                         ? readingColumn(static_cast<std::size_t>(refusal.broken.front().reading))
                         : 0;
  return ImportProblem{line, column, refusal};
}

// A spreadsheet in a Brazilian locale writes 2024-01-07 back as 07/01/24 (its short date):
// the year 24 would start a file in the year 24, or be refused as out of sequence without a
// word on why. A two-digit year is taken only by a file that already keeps two-digit years,
// as files started on the screens may. `fileYear` is the year of the file's days, none when
// the row starts the file.
std::optional<ImportProblem> twoDigitYear(const ObservedDay& day, std::optional<double> fileYear) {
  // (A date outside the calendar is refused as such where it is placed.)
  const bool twoDigits = day.date.year >= 0 && day.date.year < 100 && records::calendarDayNumber(day.date);
  if (!twoDigits || (fileYear && *fileYear < 1000)) return std::nullopt;
  const std::string where = fileYear ? ", num arquivo de anos de quatro (" + numbers::formatWhole(*fileYear) + ")"
                                     : ": um arquivo novo começa com o ano inteiro";
  return ImportProblem{day.line, 1,
                       "data " + records::formatDate(day.date) + " com ano de dois dígitos" + where +
                           "; salve a planilha com o ano de quatro dígitos (formato de data DD/MM/AAAA) ou "
                           "escreva A-M-D, como export --typed"};
}

}  // namespace

bool comesAfter(const records::Date& later, const records::Date& earlier) {
  const std::optional<long> a = records::calendarDayNumber(later);
  const std::optional<long> b = records::calendarDayNumber(earlier);
  return a && b && *a > *b;
}

ImportProblem outOfSequence(const ObservedDay& day, const records::Date& expected, bool fillGaps) {
  const bool gap = comesAfter(day.date, expected) && !fillGaps;
  return ImportProblem{day.line, 1,
                       "data " + records::formatDate(day.date) + " fora de sequência: esperada " +
                           records::formatDate(expected) +
                           (gap ? " (os dias seguem sem falhas; com --fill-gaps os dias que faltam ficam gravados "
                                  "como não observados)"
                                : " (os dias seguem sem falhas)")};
}

std::optional<ImportProblem> ImportedDays::check(const ObservedDay& day) {
  const records::DateCheck check = records::validateEntryDate(day.date.day, day.date.month, day.date.year);
  if (check != records::DateCheck::accepted) return ImportProblem{day.line, 1, dateCheckReason(check)};
  if (std::optional<ImportProblem> problem = twoDigitYear(day, fileYear_)) return problem;
  if (!fileYear_) fileYear_ = day.date.year;
  return std::nullopt;
}

void ImportedDays::counted(const records::Date& date) {
  if (count_ == 0) first_ = date;
  last_ = date;
  ++count_;
}

std::string_view stationLineOf(const DatedLine& dated, std::string& scratch) {
  if (!dated.line.empty()) return dated.line;
  scratch = *records::formatStationLine(records::missingDay(dated.date));
  return scratch;
}

std::variant<std::vector<DatedLine>, ImportProblem> ImportedDays::daysBefore(const ObservedDay& day,
                                                                             const records::Date& from) {
  std::vector<DatedLine> filled;
  if (!options_.fillGaps || !comesAfter(day.date, from)) return filled;
  // Both are calendar dates, so the next-day rule walks from one to the other.
  const long count = *records::calendarDayNumber(day.date) - *records::calendarDayNumber(from);
  // A year typed wrong (2095 for 1995) would otherwise fill a century, or a disk.
  if (count > kLongestFilledGap)
    return ImportProblem{day.line, 1,
                         "data " + records::formatDate(day.date) + ": faltariam " + std::to_string(count) +
                             " dias desde " + records::formatDate(from) + ", e --fill-gaps preenche no máximo " +
                             std::to_string(kLongestFilledGap) + " (cinquenta anos) de uma vez; a data está certa?"};
  records::Date date = from;
  for (long i = 0; i < count; ++i) {
    filled.push_back({date, {}});
    counted(date);
    date = records::nextExpectedDate(date);
  }
  filledDays_ += count;
  filledRuns_.push_back({filled.front().date, filled.back().date});
  return filled;
}

std::variant<std::string, ImportProblem> ImportedDays::compute(const ObservedDay& day) {
  std::variant<eto::TakenDay, eto::DayRefusal> taken = intake_.take({day.date, day.readings}, options_.implausible);
  if (auto* refusal = std::get_if<eto::DayRefusal>(&taken)) return refusalProblem(day.line, *refusal);
  eto::TakenDay& computed = std::get<eto::TakenDay>(taken);
  for (const eto::ImplausibleReading& rule : computed.madeMissing)
    madeMissing_.push_back({day.line, readingColumn(static_cast<std::size_t>(rule.reading)), rule.message});
  counted(day.date);
  return std::move(computed.line);
}

std::variant<std::vector<DatedLine>, ImportProblem> ImportedDays::place(const ObservedDay& day,
                                                                        const std::optional<records::Date>& expected) {
  std::vector<DatedLine> lines;
  // The first day of a file is a date of the calendar: every later one follows from it.
  if (!expected && !records::calendarDayNumber(day.date))
    return ImportProblem{day.line, 1,
                         "data " + records::formatDate(day.date) +
                             " fora do calendário: o primeiro dia de um arquivo é uma data do calendário"};
  // Exactly the date the file expects, compared as numbers, as "Arquiva Dados" does; with
  // --fill-gaps a later one after the days between.
  if (expected && !(day.date == *expected)) {
    std::variant<std::vector<DatedLine>, ImportProblem> filled = daysBefore(day, *expected);
    if (auto* problem = std::get_if<ImportProblem>(&filled)) return *problem;
    lines = std::move(std::get<std::vector<DatedLine>>(filled));
    if (lines.empty()) return outOfSequence(day, *expected, options_.fillGaps);
  }
  std::variant<std::string, ImportProblem> computed = compute(day);
  if (auto* problem = std::get_if<ImportProblem>(&computed)) return *problem;
  lines.push_back({day.date, std::move(std::get<std::string>(computed))});
  return lines;
}

}  // namespace importing
