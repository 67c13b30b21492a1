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

// How to mend a file the import will not append to: its whole days end before a damaged line.
std::string mendingHint(const std::string& path, const records::StoredDates& dates) {
  const std::string& location = path;
  // Without a whole day there is no date to give to --after, so only the repair by hand is
  // offered.
  if (dates.days == 0)
    return "nada foi gravado; corrija a linha à mão (o arquivo não tem nenhum dia inteiro antes dela)";
  // The command is shown with the station's name without its extension: "abc.agm" loses its last
  // four characters and becomes "abc", while a name with another ending is shown as it is.
  return "nada foi gravado; corte o que vem depois do último dia inteiro com \"solanta truncate " +
         location.substr(0, location.size() - (location.ends_with(".agm") ? 4 : 0)) + " --after " +
         records::formatDate(dates.last) + "\" ou corrija a linha à mão";
}

// A first row that the file already covers, or that comes before its first day (older years
// of a station typed on the screens first): a plain import only appends, --replace does it.
std::optional<importing::ImportProblem> notAfterTheStoredDays(const importing::ObservedDay& day,
                                                              const records::StoredDates& dates) {
  if (dates.days == 0 || !records::calendarDayNumber(dates.first) || !records::calendarDayNumber(dates.last) ||
      importing::comesAfter(day.date, dates.last))
    return std::nullopt;
  const std::string span = " (o arquivo vai de " + records::formatDate(dates.first) + " a " +
                           records::formatDate(dates.last) + ")";
  const std::string reason =
      importing::comesAfter(dates.first, day.date)
          ? " anterior ao primeiro dia gravado" + span +
                ": a importação simples só acrescenta depois do último; com --replace os dias anteriores entram "
                "antes do primeiro"
          : " já gravada" + span +
                ": a importação simples só acrescenta depois do último; com --replace as linhas substituem os dias "
                "gravados";
  return importing::ImportProblem{day.line, 1, "data " + records::formatDate(day.date) + reason};
}

}  // namespace

importing::ImportOptions importOptions(const Invocation& invocation) {
  return {invocation.fillGaps,
          invocation.implausibleMissing ? eto::ImplausibleReadings::makeMissing : eto::ImplausibleReadings::refuse};
}

std::string holesText(const importing::ImportedDays& days) {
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

void wordMadeMissing(const importing::ImportedDays& days, const DayInput& input, std::vector<std::string>& texts) {
  for (std::size_t i = texts.size(); i < days.madeMissing().size(); ++i)
    texts.push_back(input.problemText(days.madeMissing()[i]) + "; gravada como faltante");
}

std::string runText(const importing::FilledRun& run) {
  if (run.first == run.last) return records::formatDate(run.first);
  return records::formatDate(run.first) + " a " + records::formatDate(run.last);
}

DayInput csvDayInput(std::FILE* csv, const std::string& csvName, CommandOutput& output) {
  DayInput input;
  input.forEachDay = [csv, csvName, &output](importing::ImportedDays& days, const DayReceiver& receive) {
    return forEachImportRow(csv, csvName, output, [&](const ImportRow& row, Separator sep) {
      std::variant<importing::ObservedDay, importing::ImportProblem> read = readObservedDay(row, sep);
      if (auto* day = std::get_if<importing::ObservedDay>(&read)) {
        if (std::optional<importing::ImportProblem> problem = days.check(*day)) read = *problem;
      }
      if (auto* problem = std::get_if<importing::ImportProblem>(&read)) {
        output.error(problemText(csvName, *problem));
        return false;
      }
      return receive(std::get<importing::ObservedDay>(read));
    });
  };
  input.problemText = [csvName](const importing::ImportProblem& problem) { return problemText(csvName, problem); };
  return input;
}

int appendImportedDays(const records::StationName& station, const records::SiteConfig& site, const importing::ImportOptions& options,
                       const DayInput& input, CommandOutput& output) {
  const std::string& name = station.path();
  // Under the station file's lock from here: the dates it holds cannot change meanwhile.
  records::StationDayWriter writer(name, records::MissingFile::start);
  if (!writer.status().ok) {
    output.error(writer.status().reason);
    if (writer.dates().status == records::FileStatus::Damaged) output.error(mendingHint(name, writer.dates()));
    return kExitBadData;
  }
  warnOfLeftover(writer.leftover(), name, output);
  importing::ImportedDays days(site, options);
  if (writer.dates().days > 0) days.setFileYear(writer.dates().last.year);
  // The readings made missing are told after the commit, in the words of the day they were in.
  std::vector<std::string> madeMissing;
  std::string scratch;  // the line of a day not observed
  const bool taken = input.forEachDay(days, [&](const importing::ObservedDay& observed) {
    if (store::signalPending()) return interrupted(output);
    std::optional<records::Date> expected;
    if (!(writer.startsFile() || writer.holdsNoDay()) || days.count() > 0) expected = writer.expected();
    if (days.count() == 0) {
      if (std::optional<importing::ImportProblem> problem = notAfterTheStoredDays(observed, writer.dates())) {
        output.error(input.problemText(*problem));
        return false;
      }
    }
    std::variant<std::vector<importing::DatedLine>, importing::ImportProblem> day = days.place(observed, expected);
    if (auto* problem = std::get_if<importing::ImportProblem>(&day)) {
      output.error(input.problemText(*problem));
      return false;
    }
    for (const importing::DatedLine& line : std::get<std::vector<importing::DatedLine>>(day)) {
      if (!writer.addLine(importing::stationLineOf(line, scratch), line.date).ok) {
        output.error(writer.status().reason);
        return false;
      }
    }
    wordMadeMissing(days, input, madeMissing);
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
  if (writer.startsFile()) warnOfNamesDifferingInCase(station, output);
  return kExitOk;
}

int runImport(const Invocation& invocation, CommandOutput& output) {
  const std::optional<records::StationName> station = stationToWrite(invocation.location, output);
  if (!station) return kExitBadData;
  const std::string& name = station->path();
  if (invocation.fromArchive || archive::opensAsArchive(invocation.csvPath))
    return runArchiveImport(invocation, *station, output);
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
  records::SiteConfigLoad site = records::loadSiteConfigInRange();
  if (site.status != records::FileStatus::Ok) {
    output.error(site.reason);
    sayHowToMakeSiteConfig(output, site);
    return kExitBadData;
  }

  // An interrupt from here on ends the command between days or after the commit.
  store::DeferredSignals deferred;
  const DayInput input = csvDayInput(spooled.file(), csvName, output);
  if (invocation.replace && station->exists())
    return runReplacingImport(name, input, site.config, importOptions(invocation), output);
  const int status = appendImportedDays(*station, site.config, importOptions(invocation), input, output);
  if (status != kExitOk) return status;
  return output.finishAfterWrite() ? kExitOk : kExitBadData;
}

}  // namespace cli
