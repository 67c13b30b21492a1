// Import: the CSV file read row by row, every day computed and stored, all or nothing.
#include "cli/import_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/csv_lines.h"
#include "cli/day_computation.h"
#include "cli/exit_status.h"
#include "cli/station_name.h"
#include "console/cp850.h"
#include "core/config_file.h"
#include "core/date_fields.h"
#include "core/date_rules.h"
#include "core/station_file.h"
#include "core/station_store.h"
#include "core/system_error.h"

namespace cli {

namespace {

constexpr long kProgressEvery = 1000;


std::string dateCheckReason(core::DateCheck check) {
  switch (check) {
    case core::DateCheck::accepted: break;
    case core::DateCheck::dayBeyond31:
    case core::DateCheck::beyondCalendar: return "data inválida: dia além do fim do mês, ou mês acima de 12";
    case core::DateCheck::outOfRange: return "data inválida: número grande demais";
  }
  return {};
}

// The day as the dialogs leave it in the record before the computation.
core::DailyRecord typedRecord(const ObservedDay& day) {
  core::DailyRecord r;
  r.day = day.date.day;
  r.month = day.date.month;
  r.year = day.date.year;
  r.dryBulbTemp = day.readings[0];
  r.wetBulbTemp = day.readings[1];
  r.maxTemp = day.readings[2];
  r.minTemp = day.readings[3];
  r.sunshineHours = day.readings[4];
  r.precipitation = day.readings[5];
  r.panEvaporation = day.readings[6];
  r.wind = core::scaledWind(day.readings[7]);
  return r;
}

std::string problemText(const std::string& csvName, const ImportProblem& problem) {
  std::string text = csvName + ", linha " + std::to_string(problem.line);
  if (problem.column > 0)
    text += ", coluna " + std::to_string(problem.column) + " (" + std::string(importColumnName(problem.column)) + ")";
  return text + ": " + problem.reason;
}

}  // namespace

std::variant<std::string, ImportProblem> ImportedDays::take(const ImportRow& row, Separator sep,
                                                            const std::optional<core::Date>& expected) {
  std::variant<ObservedDay, ImportProblem> read = readObservedDay(row, sep);
  if (auto* problem = std::get_if<ImportProblem>(&read)) return *problem;
  const ObservedDay& day = std::get<ObservedDay>(read);

  const core::Date& d = day.date;
  const core::DateCheck check = core::validateEntryDate(d.day, d.month, d.year);
  if (check != core::DateCheck::accepted) return ImportProblem{row.line, 1, dateCheckReason(check)};
  // Exactly the date the file expects, compared as numbers, as "Arquiva Dados" does.
  if (expected && !(d == *expected))
    return ImportProblem{row.line, 1,
                         "data " + formatDate(d) + " fora de sequência: esperada " + formatDate(*expected) +
                             " (os dias seguem sem falhas)"};

  std::variant<core::DailyRecord, std::string> computed =
      computeDayAsImported(typedRecord(day), *core::roundDate(d.day, d.month, d.year), site_);
  if (auto* reason = std::get_if<std::string>(&computed)) return ImportProblem{row.line, 0, *reason};
  // Every value is storable: the line can be written.
  std::string line = *core::formatStationLine(std::get<core::DailyRecord>(computed));

  if (count_ == 0) first_ = d;
  last_ = d;
  ++count_;
  return line;
}

namespace {

// The CSV file or standard input ("-"), closed when it goes.
struct CsvInput {
  explicit CsvInput(const std::string& path)
      : file(path == "-" ? stdin : std::fopen(path.c_str(), "rb")), owned(path != "-") {}
  ~CsvInput() {
    if (owned && file != nullptr) std::fclose(file);
  }
  std::FILE* file;
  bool owned;
};

std::string readErrorText(int error) {
  return commandLineText(core::systemErrorText(error, core::FileAccess::read));
}

}  // namespace

int runImport(const Invocation& invocation, CommandOutput& output) {
  const std::string name = stationFileFor(invocation.location);
  if (core::isSiteConfigFile(name)) {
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
  core::SiteConfigLoad site = core::loadSiteConfig();
  if (site.status != core::FileStatus::Ok) {
    output.errorCp850(site.reason);
    return kExitBadData;
  }

  // Under the station file's lock from here: the dates it holds cannot change meanwhile.
  core::StationDayWriter writer(name, core::MissingFile::start);
  if (!writer.status().ok) {
    output.errorCp850(writer.status().reason);
    return kExitBadData;
  }
  const bool showProgress = output.errorIsTerminal();
  CsvLineReader lines(csv.file);
  ImportedDays days(site.config);
  Separator separator = Separator::comma;
  std::string line;
  for (CsvLine got; (got = lines.next(line)) != CsvLine::end;) {
    if (got == CsvLine::readError) {
      output.error(csvName + ": " + readErrorText(lines.error()));
      return kExitBadData;
    }
    if (got == CsvLine::tooLong) {
      output.error(problemText(csvName, {lines.lineNumber(), 0,
                                         "linha com mais de " + std::to_string(kLongestCsvLine) +
                                             " caracteres: não é uma linha de dias"}));
      return kExitBadData;
    }
    if (lines.lineNumber() == 1) {
      separator = detectSeparator(line);
      if (isHeaderLine(line, separator)) continue;
    }
    std::variant<std::monostate, ImportRow, ImportProblem> split = splitImportRow(line, lines.lineNumber(), separator);
    if (auto* problem = std::get_if<ImportProblem>(&split)) {
      output.error(problemText(csvName, *problem));
      return kExitBadData;
    }
    const ImportRow* row = std::get_if<ImportRow>(&split);
    if (row == nullptr) continue;  // a blank row
    std::optional<core::Date> expected;
    if (!writer.startsFile() || days.count() > 0) expected = writer.expected();
    std::variant<std::string, ImportProblem> day = days.take(*row, separator, expected);
    if (auto* problem = std::get_if<ImportProblem>(&day)) {
      output.error(problemText(csvName, *problem));
      return kExitBadData;
    }
    if (!writer.addLine(std::get<std::string>(day), days.last()).ok) {
      output.errorCp850(writer.status().reason);
      return kExitBadData;
    }
    if (showProgress && days.count() % kProgressEvery == 0)
      output.progress("importando: " + std::to_string(days.count()) + " dias calculados");
  }
  if (days.count() == 0) {
    output.error(csvName + ": nenhum dia depois da linha de cabeçalho");
    return kExitBadData;
  }
  if (!writer.commit().ok) {
    output.errorCp850(writer.status().reason);
    return kExitBadData;
  }
  output.write(console::cp850ToUtf8(name) + ": " + std::to_string(days.count()) +
               (days.count() == 1 ? " dia gravado, " : " dias gravados, ") + "de " + formatDate(days.first()) +
               " a " + formatDate(days.last()) + (writer.startsFile() ? " (arquivo novo)" : "") + "\n");
  return output.finish() ? kExitOk : kExitBadData;
}

}  // namespace cli
