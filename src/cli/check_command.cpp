// Check: the station file read once through the rules, the findings written as CSV.
#include "cli/check_command.h"

#include <string>
#include <vector>

#include "cli/command_site.h"
#include "records/date_text.h"
#include "cli/exit_status.h"
#include "check/monthly_outliers.h"
#include "numbers/plain_number.h"
#include "check/record_check.h"
#include "cli/check_words.h"
#include "cli/missing_runs.h"
#include "cli/station_name.h"
#include "records/station_scan.h"
#include "store/side_files.h"
#include "store/station_lock.h"

namespace cli {

namespace {

std::string counted(long count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "Lagoa.agm: 730 dias verificados, 2 ocorrências (plausibilidade 1, ..., 4 desvios-padrão 0)".
std::string summaryLine(const std::string& path, const check::RecordCheck::Result& result) {
  long total = 0;
  std::string perRule;
  for (std::size_t r = 0; r < check::kCheckRules; ++r) {
    total += result.counts[r];
    // A record without holes keeps the summary it always had.
    if (static_cast<check::CheckRule>(r) == check::CheckRule::missingValues && result.counts[r] == 0) continue;
    perRule += std::string(r == 0 ? "" : ", ") + checkRuleName(static_cast<check::CheckRule>(r)) + " " +
               std::to_string(result.counts[r]);
  }
  return path + ": " + counted(result.days, "dia verificado", "dias verificados") +
         ", " + counted(total, "ocorrência", "ocorrências") + " (" + perRule + ")";
}

// What the check found of an append a killed writer left beside the file; empty for none.
std::string appendNoteText(const std::string& path, store::NoteFound found) {
  const std::string note = " (" + store::appendNoteName(store::placeOf(store::writeTarget(path)).base) + ")";
  switch (found) {
    case store::NoteFound::uncommitted:
      return path + ": aviso: uma gravação interrompida" + note +
             " deixou no fim do arquivo dias que nunca foram confirmados; eles não foram verificados, e o "
             "próximo programa que gravar no arquivo os desfaz";
    case store::NoteFound::nothingWritten:
      return path + ": aviso: há a nota de uma gravação interrompida" + note +
             " que não chegou a mudar o arquivo; o próximo programa que gravar no arquivo a apaga";
    case store::NoteFound::doesNotFit:
      return path + ": aviso: há a nota de uma gravação interrompida" + note +
             " que não corresponde ao arquivo como ele está; o arquivo foi verificado inteiro; confira os últimos dias";
    case store::NoteFound::none:
    case store::NoteFound::unreadable: break;
  }
  return {};
}

}  // namespace

int runCheck(const Invocation& invocation, CommandOutput& output) {
  std::optional<std::string> name = existingStationFile(invocation.location, output);
  if (!name) return kExitBadData;
  if (invocation.missingRuns) return runMissingRuns(*name, invocation, output);  // needs no site
  const std::optional<records::SiteConfig> site = currentSite(output);
  if (!site) return kExitBadData;

  check::RecordCheck check(*site);
  records::StationFileScan scan(*name);
  records::DailyRecord day;
  const bool noDay = scan.holdsNoDay();  // an empty or blank-only file holds no day
  for (long line = 1; !noDay && scan.next(day); ++line)
    if (records::withinPeriod({day.day, day.month, day.year}, invocation.fromDate, invocation.toDate)) check.add(day, line);
  // A damaged line ends the check with its reason and no half list.
  if (scan.status() != records::FileStatus::Ok) {
    output.error(scan.error());
    return kExitBadData;
  }
  const check::RecordCheck::Result result = check.finish();
  // Days behind a Ctrl-Z are read by nobody: said, and counted as a finding.
  const records::StationFileScan::HiddenDays hidden = scan.daysBehindEndMark();

  const Separator sep = invocation.separator;
  std::string csv = formatRow({"line", "date", "field", "value", "rule"}, sep);
  for (const check::Finding& f : result.findings) {
    const FindingText text = describeFinding(f);
    csv += formatRow({std::to_string(f.line), records::storedDateText(f.date), text.field,
                      withDecimalMark(text.value, sep), withDecimalMarkInText(text.rule, sep)},
                     sep);
  }
  output.write(csv);
  for (const check::OutlierResult::Overflow& more : result.unlistedOutliers)
    output.error(describeUnlistedOutliers(more) + ": mais de " + std::to_string(check::kKeptExtremes) +
                 " valores além de 4 desvios-padrão; só os " + std::to_string(check::kKeptExtremes) +
                 " mais afastados estão listados");
  if (hidden.days > 0)
    output.error(*name + ": " + counted(hidden.days, "dia", "dias") +
                 " depois de um Ctrl-Z (linha " + std::to_string(hidden.line) + ", " +
                 (hidden.days == 1
                      ? records::formatDate(hidden.first)
                      : "de " + records::formatDate(hidden.first) + " a " + records::formatDate(hidden.last)) +
                 "), que nenhum leitor vê; apague o Ctrl-Z para que contem");
  if (const std::string note = appendNoteText(*name, scan.appendNote()); !note.empty()) output.error(note);
  output.error(summaryLine(*name, result));
  if (!output.finish()) return kExitBadData;
  return result.findings.empty() && hidden.days == 0 ? kExitOk : kExitBadData;
}

}  // namespace cli
