// Import: the CSV file read row by row, every day computed and stored, all or nothing.
#include "cli/import_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "archive/archive_header.h"
#include "cli/archive_import.h"
#include "cli/command_site.h"
#include "cli/exit_status.h"
#include "cli/import_rows.h"
#include "cli/refusal_text.h"
#include "cli/replace_import.h"
#include "cli/station_name.h"
#include "numbers/fixed_format.h"
#include "records/config_file.h"
#include "records/date.h"
#include "records/station_file.h"
#include "records/station_store.h"
#include "store/deferred_signals.h"

namespace cli {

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
  return ImportProblem{line, column, refusalReason(refusal)};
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

// How to mend a file the import will not append to: its whole days end before a damaged line.
std::string mendingHint(const std::string& path, const records::StoredDates& dates) {
  const std::string& location = path;
  if (dates.days == 0)
    return "nada foi gravado; corrija a linha à mão (o arquivo não tem nenhum dia inteiro antes dela)";
  return "nada foi gravado; corte o que vem depois do último dia inteiro com \"solanta truncate " +
         location.substr(0, location.size() - (location.ends_with(".agm") ? 4 : 0)) + " --after " +
         records::formatDate(dates.last) + "\" ou corrija a linha à mão";
}

// A first row that the file already covers, or that comes before its first day (older years
// of a station typed on the screens first): a plain import only appends, --replace does it.
std::optional<ImportProblem> notAfterTheStoredDays(const ObservedDay& day, const records::StoredDates& dates) {
  if (dates.days == 0 || !records::calendarDayNumber(dates.first) || !records::calendarDayNumber(dates.last) ||
      comesAfter(day.date, dates.last))
    return std::nullopt;
  const std::string span = " (o arquivo vai de " + records::formatDate(dates.first) + " a " +
                           records::formatDate(dates.last) + ")";
  const std::string reason =
      comesAfter(dates.first, day.date)
          ? " anterior ao primeiro dia gravado" + span +
                ": a importação simples só acrescenta depois do último; com --replace os dias anteriores entram "
                "antes do primeiro"
          : " já gravada" + span +
                ": a importação simples só acrescenta depois do último; com --replace as linhas substituem os dias "
                "gravados";
  return ImportProblem{day.line, 1, "data " + records::formatDate(day.date) + reason};
}

}  // namespace

ImportOptions importOptions(const Invocation& invocation) {
  return {invocation.fillGaps,
          invocation.implausibleMissing ? eto::ImplausibleReadings::makeMissing : eto::ImplausibleReadings::refuse};
}

std::string holesText(const ImportedDays& days) {
  std::string text;
  if (days.filledDays() > 0) {
    text += "; " + std::to_string(days.filledDays()) +
            (days.filledDays() == 1 ? " dia sem observação preenchido (--fill-gaps): "
                                    : " dias sem observação preenchidos (--fill-gaps): ");
    for (std::size_t i = 0; i < days.filledRuns().size(); ++i)
      text += (i > 0 ? ", " : "") + runText(days.filledRuns()[i]);
  }
  if (!days.madeMissing().empty()) {
    const std::size_t count = days.madeMissing().size();
    text += "; " + std::to_string(count) +
            (count == 1 ? " leitura implausível gravada como faltante (veja a saída de erros)"
                        : " leituras implausíveis gravadas como faltantes (veja a saída de erros)");
  }
  return text;
}

void reportMadeMissing(const ImportedDays& days, const std::string& csvName, CommandOutput& output) {
  for (const ImportProblem& reading : days.madeMissing())
    output.error(problemText(csvName, reading) + "; gravada como faltante");
}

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

std::string runText(const FilledRun& run) {
  if (run.first == run.last) return records::formatDate(run.first);
  return records::formatDate(run.first) + " a " + records::formatDate(run.last);
}

std::variant<ObservedDay, ImportProblem> ImportedDays::read(const ImportRow& row, Separator sep) {
  std::variant<ObservedDay, ImportProblem> read = readObservedDay(row, sep);
  if (auto* day = std::get_if<ObservedDay>(&read)) {
    const records::DateCheck check = records::validateEntryDate(day->date.day, day->date.month, day->date.year);
    if (check != records::DateCheck::accepted) return ImportProblem{row.line, 1, dateCheckReason(check)};
    if (std::optional<ImportProblem> problem = twoDigitYear(*day, fileYear_)) return *problem;
    if (!fileYear_) fileYear_ = day->date.year;
  }
  return read;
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

std::variant<std::vector<DatedLine>, ImportProblem> ImportedDays::take(const ImportRow& row, Separator sep,
                                                                       const std::optional<records::Date>& expected) {
  std::variant<ObservedDay, ImportProblem> read = this->read(row, sep);
  if (auto* problem = std::get_if<ImportProblem>(&read)) return *problem;
  return place(std::get<ObservedDay>(read), expected);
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

DayInput csvDayInput(std::FILE* csv, const std::string& csvName, CommandOutput& output) {
  DayInput input;
  input.forEachDay = [csv, csvName, &output](ImportedDays& days, const DayReceiver& receive) {
    return forEachImportRow(csv, csvName, output, [&](const ImportRow& row, Separator sep) {
      std::variant<ObservedDay, ImportProblem> read = days.read(row, sep);
      if (auto* problem = std::get_if<ImportProblem>(&read)) {
        output.error(problemText(csvName, *problem));
        return false;
      }
      return receive(std::get<ObservedDay>(read));
    });
  };
  input.problemText = [csvName](const ImportProblem& problem) { return problemText(csvName, problem); };
  return input;
}

int appendImportedDays(const std::string& name, const records::SiteConfig& site, const ImportOptions& options,
                       const DayInput& input, CommandOutput& output) {
  // Under the station file's lock from here: the dates it holds cannot change meanwhile.
  records::StationDayWriter writer(name, records::MissingFile::start);
  if (!writer.status().ok) {
    output.error(writer.status().reason);
    if (writer.dates().status == records::FileStatus::Damaged) output.error(mendingHint(name, writer.dates()));
    return kExitBadData;
  }
  warnOfLeftover(writer.leftover(), name, output);
  ImportedDays days(site, options);
  if (writer.dates().days > 0) days.setFileYear(writer.dates().last.year);
  // The readings made missing are told after the commit, in the words of the day they were in.
  std::vector<std::string> madeMissing;
  std::string scratch;  // the line of a day not observed
  const bool taken = input.forEachDay(days, [&](const ObservedDay& observed) {
    if (store::signalPending()) return interrupted(output);
    std::optional<records::Date> expected;
    if (!(writer.startsFile() || writer.holdsNoDay()) || days.count() > 0) expected = writer.expected();
    if (days.count() == 0) {
      if (std::optional<ImportProblem> problem = notAfterTheStoredDays(observed, writer.dates())) {
        output.error(input.problemText(*problem));
        return false;
      }
    }
    std::variant<std::vector<DatedLine>, ImportProblem> day = days.place(observed, expected);
    if (auto* problem = std::get_if<ImportProblem>(&day)) {
      output.error(input.problemText(*problem));
      return false;
    }
    for (const DatedLine& line : std::get<std::vector<DatedLine>>(day)) {
      if (!writer.addLine(stationLineOf(line, scratch), line.date).ok) {
        output.error(writer.status().reason);
        return false;
      }
    }
    for (std::size_t i = madeMissing.size(); i < days.madeMissing().size(); ++i)
      madeMissing.push_back(input.problemText(days.madeMissing()[i]) + "; gravada como faltante");
    showProgress(output, days.count());
    return true;
  });
  if (!taken) return kExitBadData;
  if (store::signalPending()) return interrupted(output), kExitBadData;
  if (!writer.commit().ok) {
    output.error(writer.status().reason);
    return kExitBadData;
  }
  // Committed: nothing from here on undoes the days or fails the command.
  for (const std::string& text : madeMissing) output.error(text);
  output.write(name + ": " + std::to_string(days.count()) +
               (days.count() == 1 ? " dia gravado, " : " dias gravados, ") + "de " + records::formatDate(days.first()) +
               " a " + records::formatDate(days.last()) + (writer.startsFile() ? " (arquivo novo)" : "") + holesText(days) +
               "\n");
  if (writer.startsFile()) warnOfNamesDifferingInCase(name, output);
  return kExitOk;
}

int runImport(const Invocation& invocation, CommandOutput& output) {
  const std::string name = stationFileFor(invocation.location);
  if (refusedAsSiteConfig(name, output)) return kExitBadData;
  if (!isPlainLocation(name, output)) return kExitBadData;
  if (invocation.fromArchive || archive::opensAsArchive(invocation.csvPath)) return runArchiveImport(invocation, output);
  if (invocation.inputPaths.size() > 1) {
    output.error(invocation.inputPaths[0] +
                 ": não é um arquivo do INMET; vários arquivos de uma vez só do INMET (--from inmet)");
    return kExitUsage;
  }
  const std::string csvName = invocation.csvPath == "-" ? "entrada padrão" : invocation.csvPath;
  CsvInput csv(invocation.csvPath);
  if (csv.file == nullptr) {
    output.error(csvName + ": " + readErrorText(errno));
    return kExitBadData;
  }
  // The whole input first: no lock is held while a slow producer makes it.
  SpooledCsv spooled(csv.file, store::placeOf(store::writeTarget(name)).directory);
  if (spooled.file() == nullptr) {
    output.error(store::about(csvName, spooled.reason()));
    return kExitBadData;
  }

  // Config.agm is read once: nothing changes it while the days are computed.
  records::SiteConfigLoad site = records::loadSiteConfig();
  if (site.status != records::FileStatus::Ok) {
    output.error(site.reason);
    sayHowToMakeSiteConfig(output, site);
    return kExitBadData;
  }

  // An interrupt from here on ends the command between days or after the commit.
  store::DeferredSignals deferred;
  const DayInput input = csvDayInput(spooled.file(), csvName, output);
  if (invocation.replace && records::fileExists(name))
    return runReplacingImport(name, input, site.config, importOptions(invocation), output);
  const int status = appendImportedDays(name, site.config, importOptions(invocation), input, output);
  if (status != kExitOk) return status;
  return output.finishAfterWrite() ? kExitOk : kExitBadData;
}

}  // namespace cli
