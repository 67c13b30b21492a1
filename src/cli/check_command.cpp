// Check: the station file read twice through the rules and the quality tests (first the
// statistics and the month findings, then each day), the findings written as CSV as they
// are found.
#include "cli/check_command.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "check/missing_marks.h"
#include "check/record_check.h"
#include "check/record_survey.h"
#include "cli/check_marks.h"
#include "cli/check_words.h"
#include "cli/command_site.h"
#include "cli/exit_status.h"
#include "cli/import_rows.h"
#include "cli/missing_runs.h"
#include "cli/station_name.h"
#include "numbers/plain_number.h"
#include "records/date_text.h"
#include "records/station_scan.h"
#include "store/deferred_signals.h"
#include "store/side_files.h"
#include "store/station_lock.h"

namespace cli {

namespace {

// CSV is written in pieces of about this size as the findings come.
constexpr std::size_t kOutputPiece = 1 << 16;

std::string counted(long count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "Lagoa.agm: 730 dias verificados, 2 ocorrências (plausibilidade 1, ..., fora do clima 0)".
std::string summaryLine(const std::string& path, const check::RecordCheck& result) {
  std::string perRule;
  for (std::size_t r = 0; r < check::kCheckRules; ++r) {
    const auto rule = static_cast<check::CheckRule>(r);
    // A record without holes keeps the summary it always had; a quality test is named when
    // it finds something.
    if (result.counts()[r] == 0 && rule >= check::CheckRule::missingValues) continue;
    perRule += std::string(r == 0 ? "" : ", ") + checkRuleName(rule) + " " + std::to_string(result.counts()[r]);
  }
  return path + ": " + counted(result.days(), "dia verificado", "dias verificados") + ", " +
         counted(result.findings(), "ocorrência", "ocorrências") + " (" + perRule + ")";
}

// What lies behind the last day read: days behind a Ctrl-Z, the note of an interrupted append.
struct FileEnd {
  records::StationFileScan::HiddenDays hidden;
  store::NoteFound note = store::NoteFound::none;
};

// Reads the days of the period in file order; false (said) when a line is damaged.
// With `end`, also what lies behind the last day.
template <typename Each>
bool readPeriod(const std::string& name, const Invocation& invocation, CommandOutput& output, records::ReadLock lock,
                Each each, FileEnd* end = nullptr, records::RecordFields needed = records::kAllRecordFields) {
  records::StationFileScan scan(name, lock);
  records::DailyRecord day;
  const bool noDay = scan.holdsNoDay();  // an empty or blank-only file holds no day
  for (long line = 1; !noDay && scan.next(day, needed); ++line)
    if (records::withinPeriod({day.day, day.month, day.year}, invocation.fromDate, invocation.toDate)) each(day, line);
  if (scan.status() != records::FileStatus::Ok) {
    output.error(scan.error());
    return false;
  }
  if (end) {
    end->hidden = scan.daysBehindEndMark();
    end->note = scan.appendNote();
  }
  return true;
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
  if (invocation.undoMarks) return undoMarks(*name, *site, output);

  // Marking reads and writes under the station file's lock, so the file cannot change between
  // the readings of the check and the write; an interrupt ends it before the commit or after.
  const bool marking = !invocation.markTests.empty();
  std::optional<store::DeferredSignals> deferred;
  std::unique_ptr<records::StationEditor> editor;
  if (marking) {
    deferred.emplace();
    editor = std::make_unique<records::StationEditor>(*name);
    if (!editor->status().ok) {
      output.error(editor->status().reason);
      return kExitBadData;
    }
    warnOfLeftover(editor->leftover(), *name, output);
  }
  const records::ReadLock lock = marking ? records::ReadLock::none : records::ReadLock::shared;
  std::vector<check::Mark> marks;
  auto marked = [&invocation](check::CheckRule rule) {
    return std::find(invocation.markTests.begin(), invocation.markTests.end(), rule) != invocation.markTests.end();
  };

  // A damaged line ends the check with its reason and no half list: the first reading finds it.
  // The first reading needs the dates and the readings only.
  check::RecordSurvey survey;
  if (!readPeriod(
          *name, invocation, output, lock,
          [&survey](const records::DailyRecord& day, long line) { survey.add(day, line); }, nullptr,
          check::RecordSurvey::kFieldsRead))
    return kExitBadData;

  const Separator sep = invocation.separator;
  std::string csv = formatRow({"line", "date", "field", "value", "test", "rule"}, sep);
  check::RecordCheck check(*site, survey.finish(), [&](const check::Finding& f) {
    if (marking && check::pointsAtReading(f) && marked(f.kind)) marks.push_back(check::markOf(f));
    const FindingText text = describeFinding(f);
    csv += formatRow({std::to_string(f.line), records::storedDateText(f.date), text.field,
                      withDecimalMark(text.value, sep), checkTestWord(f.kind), withDecimalMarkInText(text.rule, sep)},
                     sep);
    if (csv.size() >= kOutputPiece) {
      output.write(csv);
      csv.clear();
    }
  });
  // Days behind a Ctrl-Z are read by nobody: said, and counted as a finding.
  FileEnd end;
  if (!readPeriod(
          *name, invocation, output, lock,
          [&check](const records::DailyRecord& day, long line) { check.add(day, line); }, &end))
    return kExitBadData;
  check.finish();
  output.write(csv);
  const records::StationFileScan::HiddenDays& hidden = end.hidden;
  if (hidden.days > 0)
    output.error(*name + ": " + counted(hidden.days, "dia", "dias") + " depois de um Ctrl-Z (linha " +
                 std::to_string(hidden.line) + ", " +
                 (hidden.days == 1
                      ? records::formatDate(hidden.first)
                      : "de " + records::formatDate(hidden.first) + " a " + records::formatDate(hidden.last)) +
                 "), que nenhum leitor vê; apague o Ctrl-Z para que contem");
  if (const std::string note = appendNoteText(*name, end.note); !note.empty()) output.error(note);
  output.error(summaryLine(*name, check));
  if (marking) return applyMarks(*editor, *name, *site, std::move(marks), output);
  if (!output.finish()) return kExitBadData;
  return check.findings() == 0 && hidden.days == 0 ? kExitOk : kExitBadData;
}

}  // namespace cli
