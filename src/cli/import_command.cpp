// Import: read the CSV file, compute every day, write the station file once.
#include "cli/import_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/day_computation.h"
#include "cli/exit_status.h"
#include "cli/station_name.h"
#include "console/cp850.h"
#include "core/config_file.h"
#include "core/date_fields.h"
#include "core/date_rules.h"
#include "core/file_store.h"
#include "core/station_file.h"
#include "core/stored_dates.h"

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

// The whole file, or the reason it cannot be read (UTF-8). "-" is standard input.
std::optional<std::string> readWholeInput(const std::string& path, std::string& reason) {
  std::FILE* file = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  std::string text;
  char block[1 << 16];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  if (file != stdin) std::fclose(file);
  if (failed) {
    reason = std::strerror(error);
    return std::nullopt;
  }
  return text;
}

std::string problemText(const std::string& csvName, const ImportProblem& problem) {
  std::string text = csvName + ", linha " + std::to_string(problem.line);
  if (problem.column > 0)
    text += ", coluna " + std::to_string(problem.column) + " (" + std::string(importColumnName(problem.column)) + ")";
  return text + ": " + problem.reason;
}

}  // namespace

std::variant<ImportedDays, ImportProblem> computeImportedDays(
    std::string_view csvText, const std::optional<core::Date>& expected,
    const core::SiteConfig& site, const ImportProgress& progress) {
  std::variant<ImportRows, ImportProblem> split = splitImportFile(csvText);
  if (auto* problem = std::get_if<ImportProblem>(&split)) return *problem;
  const ImportRows& file = std::get<ImportRows>(split);

  ImportedDays days;
  days.lines.reserve(file.rows.size() * (core::kStationLineWidth + 2));
  std::optional<core::Date> next = expected;
  for (const ImportRows::Row& row : file.rows) {
    std::variant<ObservedDay, ImportProblem> read = readObservedDay(row, file.separator);
    if (auto* problem = std::get_if<ImportProblem>(&read)) return *problem;
    const ObservedDay& day = std::get<ObservedDay>(read);

    const core::Date& d = day.date;
    const core::DateCheck check = core::validateEntryDate(d.day, d.month, d.year);
    if (check != core::DateCheck::accepted) return ImportProblem{row.line, 1, dateCheckReason(check)};
    // Exactly the date the file expects, compared as numbers, as "Arquiva Dados" does.
    if (next && !(d == *next))
      return ImportProblem{row.line, 1,
                           "data " + formatDate(d) + " fora de sequência: esperada " +
                               formatDate(*next) + " (os dias seguem sem falhas)"};

    std::variant<core::DailyRecord, std::string> computed =
        computeDayAsImported(typedRecord(day), *core::roundDate(d.day, d.month, d.year), site);
    if (auto* reason = std::get_if<std::string>(&computed)) return ImportProblem{row.line, 0, *reason};
    // Every value is storable: the line can be written.
    const std::string line = *core::formatStationLine(std::get<core::DailyRecord>(computed));

    days.lines += line;
    if (days.count == 0) days.first = d;
    days.last = d;
    ++days.count;
    next = core::nextExpectedDate(d);
    if (progress) progress(days.count);
  }
  return days;
}

int runImport(const Invocation& invocation, CommandOutput& output) {
  const std::string name = stationFileFor(invocation.location);
  if (core::isSiteConfigFile(name)) {
    output.errorCp850(name + console::cp(": é o arquivo de configuraçäo, näo de uma estaçäo"));
    return kExitBadData;
  }
  const std::string csvName = invocation.csvPath == "-" ? "entrada padrão" : invocation.csvPath;

  std::string reason;
  std::optional<std::string> csv = readWholeInput(invocation.csvPath, reason);
  if (!csv) {
    output.error(csvName + ": " + reason);
    return kExitBadData;
  }

  // Config.agm is read once: nothing changes it while the days are computed.
  core::SiteConfigLoad site = core::loadSiteConfig();
  if (site.status != core::FileStatus::Ok) {
    output.errorCp850(site.reason);
    return kExitBadData;
  }

  const bool appending = core::fileExists(name);
  std::optional<core::Date> expected;
  if (appending) {
    const core::StoredDates stored = core::readStoredDates(name);
    if (stored.status != core::FileStatus::Ok) {
      output.errorCp850(stored.error);
      return kExitBadData;
    }
    expected = stored.next;
  }

  const bool showProgress = output.errorIsTerminal();
  auto progress = [&](long count) {
    if (showProgress && count % kProgressEvery == 0)
      output.progress("importando: " + std::to_string(count) + " dias calculados");
  };
  std::variant<ImportedDays, ImportProblem> result = computeImportedDays(*csv, expected, site.config, progress);
  if (auto* problem = std::get_if<ImportProblem>(&result)) {
    output.error(problemText(csvName, *problem));
    return kExitBadData;
  }
  const ImportedDays& days = std::get<ImportedDays>(result);
  if (days.count == 0) {
    output.error(csvName + ": nenhum dia depois da linha de cabeçalho");
    return kExitBadData;
  }

  const std::string path = core::stationPath(name);
  core::WriteResult written = appending ? core::appendLinesAtomically(path, days.lines)
                                           : core::createFile(path, days.lines);
  if (!written.ok) {
    output.errorCp850(name + ": " + written.reason);
    return kExitBadData;
  }
  output.write(console::cp850ToUtf8(name) + ": " + std::to_string(days.count) +
               (days.count == 1 ? " dia gravado, " : " dias gravados, ") + "de " + formatDate(days.first) +
               " a " + formatDate(days.last) + (appending ? "" : " (arquivo novo)") + "\n");
  return output.finish() ? kExitOk : kExitBadData;
}

}  // namespace cli
