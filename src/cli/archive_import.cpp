// Import from the national archive: archive files read as days, stored by the import's path.
#include "cli/archive_import.h"

#include <sys/stat.h>

#include <variant>

#include "archive/archive_reader.h"
#include "cli/archive_messages.h"
#include "cli/archive_summary.h"
#include "cli/exit_status.h"
#include "cli/import_command.h"
#include "cli/import_rows.h"
#include "cli/refusal_text.h"
#include "cli/replace_import.h"
#include "cli/typed_columns.h"
#include "store/deferred_signals.h"
#include "records/config_file.h"
#include "records/record_fields.h"
#include "records/station_file.h"

namespace cli {

namespace {

importing::ObservedDay observedDay(const archive::ArchiveDay& day) {
  importing::ObservedDay observed;
  observed.line = day.line;
  observed.date = {static_cast<double>(day.date.day), static_cast<double>(day.date.month),
                   static_cast<double>(day.date.year)};
  // A derived reading (a wet bulb, a sunshine, a wind at 2 m) carries every bit of its
  // conversion: the day is computed from what the file keeps, as its typed export gives it back.
  for (std::size_t i = 0; i < observed.readings.size(); ++i) {
    const bool wind = records::kRecordFields[records::kReadingFields[i]].member == &records::DailyRecord::wind;
    observed.readings[i] = readingAsExported(day.readings[i], wind);
  }
  return observed;
}

// "dados.txt, linha 1204 (dia 3/4/1975), bulbo úmido: ...": the day's first row, and the
// reading by its name instead of a column of the import's own CSV.
std::string dayProblemText(const archive::ArchiveDay& day, const importing::ImportProblem& problem) {
  std::string text = std::string(day.file) + ", linha " + std::to_string(day.line) + " (dia " + std::to_string(day.date.day) + "/" +
                     std::to_string(day.date.month) + "/" + std::to_string(day.date.year) + ")";
  if (problem.column >= 2) {
    const auto reading = static_cast<std::size_t>(problem.column - 2);
    if (reading < records::kReadings)
      text += ", " + std::string(records::kRecordFields[records::kReadingFields[reading]].name);
  }
  return text + ": " + reasonText(problem);
}

// A pipe or a device: something that exists and is neither a file nor a directory.
bool isStreamNotFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

}  // namespace

int runArchiveImport(const Invocation& invocation, const records::StationName& station, CommandOutput& output) {
  const std::string& name = station.path();
  for (const std::string& path : invocation.inputPaths)
    if (path == "-") {
      output.error("a entrada padrão não serve para arquivos do INMET: dê o nome de cada arquivo");
      return kExitUsage;
    } else if (isStreamNotFile(path)) {
      // The files are read twice (their order, then their rows): a second reading of a pipe
      // would wait for a writer that never comes.
      output.error(path + ": não é um arquivo comum (um pipe ou um dispositivo): os arquivos do INMET são lidos "
                          "mais de uma vez; grave-o num arquivo e dê o nome dele");
      return kExitUsage;
    }
  // Config.agm is read once: its site gives the sunshine of a radiation and every day's terms.
  records::SiteConfigLoad site = records::loadSiteConfigInRange();
  if (site.status != records::FileStatus::Ok) {
    output.error(site.reason);
    output.error("crie-o do cabeçalho do arquivo com: solanta config --from " + invocation.inputPaths.front());
    return kExitBadData;
  }

  const archive::DayRules rules{invocation.observationHour, invocation.utcOffset, site.config};
  archive::ArchiveDay current;
  std::variant<archive::ArchiveSummary, archive::ArchiveProblem> read = archive::ArchiveProblem{};
  DayInput input;
  input.forEachDay = [&](importing::ImportedDays&, const DayReceiver& receive) {
    read = archive::readArchiveDays(invocation.inputPaths, rules, [&](const archive::ArchiveDay& day) {
      current = day;
      return receive(observedDay(day));
    });
    if (auto* problem = std::get_if<archive::ArchiveProblem>(&read)) {
      if (problem->fault != archive::ArchiveFault::stopped) output.error(archiveProblemText(*problem));
      return false;
    }
    if (std::get<archive::ArchiveSummary>(read).days == 0) {
      output.error(invocation.inputPaths.front() + ": nenhum dia com alguma leitura nos arquivos");
      return false;
    }
    return true;
  };
  input.problemText = [&](const importing::ImportProblem& problem) { return dayProblemText(current, problem); };
  // An interrupt from here on ends the command between days or after the commit.
  store::DeferredSignals deferred;
  const int status = invocation.replace && station.exists()
                         ? runReplacingImport(name, input, site.config, importOptions(invocation), output)
                         : appendImportedDays(station, site.config, importOptions(invocation), input, output);
  if (status != kExitOk) return status;
  const auto& summary = std::get<archive::ArchiveSummary>(read);
  for (const archive::ArchiveNotice& notice : summary.notices) output.error(archiveNoticeText(notice));
  for (const std::string& warning :
       archiveOptionWarnings(summary, invocation.hourGiven, invocation.utcOffsetGiven))
    output.error(warning);
  output.write(archiveSummaryText(summary, invocation.observationHour, invocation.utcOffset));
  return output.finishAfterWrite() ? kExitOk : kExitBadData;
}

}  // namespace cli
