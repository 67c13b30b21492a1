// Import: the CSV file read row by row, every day computed and stored, all or nothing.
#include "cli/import_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/exit_status.h"
#include "cli/import_rows.h"
#include "cli/refusal_text.h"
#include "cli/replace_import.h"
#include "cli/station_name.h"
#include "console/cp850.h"
#include "numbers/fixed_format.h"
#include "records/config_file.h"
#include "records/date.h"
#include "records/station_file.h"
#include "records/station_store.h"
#include "store/system_error.h"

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

// A spreadsheet in a Brazilian locale writes 2024-01-07 back as 07/01/24: the year 24 would
// then be refused as out of sequence, without a word on why.
std::optional<ImportProblem> twoDigitYear(const ObservedDay& day, double fileYear) {
  const bool twoDigits = day.date.year >= 0 && day.date.year < 100;
  if (!twoDigits || fileYear < 1000) return std::nullopt;
  return ImportProblem{day.line, 1,
                       "data " + formatDate(day.date) + " com ano de dois dígitos, num arquivo de anos de quatro (" +
                           numbers::formatWhole(fileYear) + "): escreva o ano inteiro (A-M-D, como export --typed)"};
}

}  // namespace

ImportProblem outOfSequence(const ObservedDay& day, const records::Date& expected) {
  return ImportProblem{day.line, 1,
                       "data " + records::formatDate(day.date) + " fora de sequência: esperada " + records::formatDate(expected) +
                           " (os dias seguem sem falhas)"};
}

std::variant<ObservedDay, ImportProblem> ImportedDays::read(const ImportRow& row, Separator sep) {
  std::variant<ObservedDay, ImportProblem> read = readObservedDay(row, sep);
  if (auto* day = std::get_if<ObservedDay>(&read)) {
    const records::DateCheck check = records::validateEntryDate(day->date.day, day->date.month, day->date.year);
    if (check != records::DateCheck::accepted) return ImportProblem{row.line, 1, dateCheckReason(check)};
    if (!fileYear_) fileYear_ = day->date.year;
    if (std::optional<ImportProblem> problem = twoDigitYear(*day, *fileYear_)) return *problem;
  }
  return read;
}

std::variant<std::string, ImportProblem> ImportedDays::compute(const ObservedDay& day) {
  std::variant<eto::TakenDay, eto::DayRefusal> taken = intake_.take({day.date, day.readings});
  if (auto* refusal = std::get_if<eto::DayRefusal>(&taken)) return refusalProblem(day.line, *refusal);
  if (count_ == 0) first_ = day.date;
  last_ = day.date;
  ++count_;
  return std::move(std::get<eto::TakenDay>(taken).line);
}

std::variant<std::string, ImportProblem> ImportedDays::take(const ImportRow& row, Separator sep,
                                                            const std::optional<records::Date>& expected) {
  std::variant<ObservedDay, ImportProblem> read = this->read(row, sep);
  if (auto* problem = std::get_if<ImportProblem>(&read)) return *problem;
  const ObservedDay& day = std::get<ObservedDay>(read);
  // Exactly the date the file expects, compared as numbers, as "Arquiva Dados" does.
  if (expected && !(day.date == *expected)) return outOfSequence(day, *expected);
  return compute(day);
}

int runImport(const Invocation& invocation, CommandOutput& output) {
  const std::string name = stationFileFor(invocation.location);
  if (records::isSiteConfigFile(name)) {
    output.errorCp850(name + console::cp(": é o arquivo de configuraçäo, näo de uma estaçäo"));
    return kExitBadData;
  }
  const std::string csvName = invocation.csvPath == "-" ? "entrada padrão" : invocation.csvPath;
  CsvInput csv(invocation.csvPath);
  if (csv.file == nullptr) {
    output.error(csvName + ": " + readErrorText(errno));
    return kExitBadData;
  }

  // Config.agm is read once: nothing changes it while the days are computed.
  records::SiteConfigLoad site = records::loadSiteConfig();
  if (site.status != records::FileStatus::Ok) {
    output.errorCp850(site.reason);
    return kExitBadData;
  }

  if (invocation.replace && records::fileExists(name))
    return runReplacingImport(name, csv.file, csvName, site.config, output);

  // Under the station file's lock from here: the dates it holds cannot change meanwhile.
  records::StationDayWriter writer(name, records::MissingFile::start);
  if (!writer.status().ok) {
    output.errorCp850(writer.status().reason);
    return kExitBadData;
  }
  ImportedDays days(site.config);
  if (writer.dates().days > 0) days.setFileYear(writer.dates().last.year);
  const bool taken = forEachImportRow(csv.file, csvName, output, [&](const ImportRow& row, Separator sep) {
    std::optional<records::Date> expected;
    if (!writer.startsFile() || days.count() > 0) expected = writer.expected();
    std::variant<std::string, ImportProblem> day = days.take(row, sep, expected);
    if (auto* problem = std::get_if<ImportProblem>(&day)) {
      output.error(problemText(csvName, *problem));
      return false;
    }
    if (!writer.addLine(std::get<std::string>(day), days.last()).ok) {
      output.errorCp850(writer.status().reason);
      return false;
    }
    showProgress(output, days.count());
    return true;
  });
  if (!taken) return kExitBadData;
  if (!writer.commit().ok) {
    output.errorCp850(writer.status().reason);
    return kExitBadData;
  }
  output.write(console::cp850ToUtf8(name) + ": " + std::to_string(days.count()) +
               (days.count() == 1 ? " dia gravado, " : " dias gravados, ") + "de " + records::formatDate(days.first()) +
               " a " + records::formatDate(days.last()) + (writer.startsFile() ? " (arquivo novo)" : "") + "\n");
  return output.finish() ? kExitOk : kExitBadData;
}

}  // namespace cli
