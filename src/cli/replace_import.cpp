// Import with --replace: rows placed on their stored day, before the first or after the last
// one, then one rewrite of the file (or none, when no day changes).
#include "cli/replace_import.h"

#include <optional>
#include <variant>

#include "cli/exit_status.h"
#include "cli/import_command.h"
#include "cli/import_rows.h"
#include "records/date.h"
#include "records/date_text.h"
#include "store/deferred_signals.h"
#include "records/station_editor.h"

namespace cli {

namespace {

// Where a row's day goes: onto a stored day (its index), before the first or behind the last.
enum class Place { replaces, before, after };
struct Placement {
  Place place = Place::after;
  std::size_t index = 0;  // replaces: the stored day
};

// The rows of one --replace import, placed as they come, in calendar order.
class ReplacingRows {
 public:
  ReplacingRows(records::StationEditor& editor, ImportedDays& days, bool fillGaps)
      : editor_(editor), days_(days), fillGaps_(fillGaps) {}

  // Places the row's day (and, with --fill-gaps, the days it skips); a problem stops it all.
  std::optional<ImportProblem> take(const ObservedDay& day);
  // After the last row: the older days must reach the first stored one.
  std::optional<ImportProblem> finish();

  long replaced() const { return replaced_; }
  long before() const { return before_; }
  long appended() const { return appended_; }
  long unchanged() const { return unchanged_; }

 private:
  std::variant<Placement, ImportProblem> place(const ObservedDay& day);
  // The older days end the day before the first stored one, through the days it skips.
  std::optional<ImportProblem> closeOlderDays();
  void putBefore(const std::vector<DatedLine>& lines);
  // The days not observed from `expected` to the row's day (--fill-gaps), or the problem.
  std::optional<ImportProblem> fillTo(const ObservedDay& day, const records::Date& expected,
                                      std::vector<DatedLine>& lines);

  records::StationEditor& editor_;
  ImportedDays& days_;
  bool fillGaps_;
  std::optional<records::Date> previousRow_;
  std::optional<records::Date> nextOlderDay_;  // after the last older day put before the first
  long olderRowLine_ = 0;                      // the line and the date of the last older row
  std::optional<records::Date> lastOlderDay_;
  long replaced_ = 0;
  long before_ = 0;
  long appended_ = 0;
  long unchanged_ = 0;
};

std::variant<Placement, ImportProblem> ReplacingRows::place(const ObservedDay& day) {
  const records::Date& d = day.date;
  if (previousRow_ && records::compareDates(d, *previousRow_) <= 0)
    return ImportProblem{day.line, 1,
                         records::compareDates(d, *previousRow_) == 0
                             ? "data " + records::formatDate(d) + " repetida: com --replace cada data vem uma vez só"
                             : "data " + records::formatDate(d) + " fora de ordem: vem depois de " +
                                   records::formatDate(*previousRow_) +
                                   " (com --replace as linhas seguem o calendário)"};
  const std::vector<records::StoredDay>& stored = editor_.days();
  if (stored.empty() || records::compareDates(d, stored.back().date) > 0) return Placement{Place::after};
  if (records::compareDates(d, stored.front().date) < 0) return Placement{Place::before};
  if (std::optional<std::size_t> index = editor_.find(d)) return Placement{Place::replaces, *index};
  if (editor_.storedTwice(d))
    return ImportProblem{day.line, 1,
                         "data " + records::formatDate(d) + " gravada mais de uma vez no arquivo: qual substituir?"};
  return ImportProblem{day.line, 1,
                       "data " + records::formatDate(d) + " não está no arquivo (--replace substitui dias gravados e " +
                           "acrescenta antes do primeiro, " + records::formatDate(stored.front().date) +
                           ", e depois do último, " + records::formatDate(stored.back().date) + ")"};
}

void ReplacingRows::putBefore(const std::vector<DatedLine>& lines) {
  std::string scratch;
  for (const DatedLine& line : lines) {
    editor_.prepend(stationLineOf(line, scratch));
    nextOlderDay_ = records::nextExpectedDate(line.date);
    ++before_;
  }
}

std::optional<ImportProblem> ReplacingRows::closeOlderDays() {
  if (!nextOlderDay_) return std::nullopt;
  const records::Date first = editor_.days().front().date;
  if (!(*nextOlderDay_ == first)) {
    // The first stored day stands for a row dated on it: the days between are filled or refused.
    ObservedDay firstStored;
    firstStored.line = olderRowLine_;
    firstStored.date = first;
    std::variant<std::vector<DatedLine>, ImportProblem> gap = days_.daysBefore(firstStored, *nextOlderDay_);
    if (auto* problem = std::get_if<ImportProblem>(&gap)) {
      problem->reason = "antes do primeiro dia gravado, " + problem->reason;
      return *problem;
    }
    const std::vector<DatedLine>& filled = std::get<std::vector<DatedLine>>(gap);
    if (filled.empty())
      return ImportProblem{olderRowLine_, 1,
                           "data " + records::formatDate(*lastOlderDay_) + ": os dias antes do primeiro gravado (" +
                               records::formatDate(first) + ") seguem até a véspera dele, sem falhas" +
                               (fillGaps_ ? ""
                                          : " (com --fill-gaps os dias que faltam ficam gravados como não "
                                            "observados)")};
    putBefore(filled);
  }
  nextOlderDay_.reset();
  return std::nullopt;
}

std::optional<ImportProblem> ReplacingRows::fillTo(const ObservedDay& day, const records::Date& expected,
                                                   std::vector<DatedLine>& lines) {
  std::variant<std::vector<DatedLine>, ImportProblem> filled = days_.daysBefore(day, expected);
  if (auto* problem = std::get_if<ImportProblem>(&filled)) return *problem;
  lines = std::move(std::get<std::vector<DatedLine>>(filled));
  if (lines.empty()) return outOfSequence(day, expected, fillGaps_);
  return std::nullopt;
}

std::optional<ImportProblem> ReplacingRows::take(const ObservedDay& day) {
  std::variant<Placement, ImportProblem> placed = place(day);
  if (auto* problem = std::get_if<ImportProblem>(&placed)) return *problem;
  const Placement placement = std::get<Placement>(placed);
  std::vector<DatedLine> lines;
  if (placement.place == Place::before) {
    // The first older row may start anywhere; each next one follows it.
    if (nextOlderDay_ && !(day.date == *nextOlderDay_)) {
      if (std::optional<ImportProblem> problem = fillTo(day, *nextOlderDay_, lines)) return problem;
    }
    olderRowLine_ = day.line;
    lastOlderDay_ = day.date;
  } else {
    if (std::optional<ImportProblem> problem = closeOlderDays()) return problem;
    if (placement.place == Place::after && !(day.date == editor_.expected())) {
      if (std::optional<ImportProblem> problem = fillTo(day, editor_.expected(), lines)) return problem;
    }
  }
  std::variant<std::string, ImportProblem> computed = days_.compute(day);
  if (auto* problem = std::get_if<ImportProblem>(&computed)) return *problem;
  previousRow_ = day.date;
  lines.push_back({day.date, std::move(std::get<std::string>(computed))});
  switch (placement.place) {
    case Place::before: putBefore(lines); break;
    case Place::after: {
      std::string scratch;
      for (const DatedLine& line : lines) editor_.append(stationLineOf(line, scratch), line.date);
      appended_ += static_cast<long>(lines.size());
      break;
    }
    case Place::replaces:
      // Only a day whose bytes change counts, and only then is the file rewritten for it.
      if (editor_.storedBytes(placement.index) == lines.back().line) {
        ++unchanged_;
      } else {
        editor_.replace(placement.index, std::move(lines.back().line));
        ++replaced_;
      }
      break;
  }
  return std::nullopt;
}

std::optional<ImportProblem> ReplacingRows::finish() { return closeOlderDays(); }

}  // namespace

std::string countText(long count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

int runReplacingImport(const std::string& path, const DayInput& input, const records::SiteConfig& site,
                       const ImportOptions& options, CommandOutput& output) {
  // Under the station file's lock from here: nobody else writes it until the end.
  records::StationEditor editor(path);
  if (!editor.status().ok) {
    output.error(editor.status().reason);
    return kExitBadData;
  }
  warnOfLeftover(editor.leftover(), path, output);
  ImportedDays days(site, options);
  if (!editor.days().empty()) days.setFileYear(editor.days().back().date.year);
  ReplacingRows rows(editor, days, options.fillGaps);
  auto refuse = [&](const ImportProblem& problem) {
    output.error(input.problemText(problem));
    return false;
  };
  // The readings made missing are told at the end, in the words of the day they were in.
  std::vector<std::string> madeMissing;
  const bool taken = input.forEachDay(days, [&](const ObservedDay& day) {
    if (store::signalPending()) return interrupted(output);
    if (std::optional<ImportProblem> problem = rows.take(day)) return refuse(*problem);
    for (std::size_t i = madeMissing.size(); i < days.madeMissing().size(); ++i)
      madeMissing.push_back(input.problemText(days.madeMissing()[i]) + "; gravada como faltante");
    showProgress(output, days.count());
    return true;
  });
  if (!taken) return kExitBadData;
  if (store::signalPending()) return interrupted(output), kExitBadData;
  if (std::optional<ImportProblem> problem = rows.finish()) {
    refuse(*problem);
    return kExitBadData;
  }
  const std::string& name = path;
  for (const std::string& text : madeMissing) output.error(text);
  if (!editor.changesFile()) {
    output.write(name + ": nenhum dia muda (" +
                 countText(rows.unchanged(), "linha igual ao dia gravado", "linhas iguais aos dias gravados") +
                 "); nada foi gravado nem copiado\n");
    return output.finish() ? kExitOk : kExitBadData;
  }
  std::string backup;
  if (store::WriteResult written = editor.commit(backup); !written.ok) {
    output.error(written.reason);
    return kExitBadData;
  }
  const std::string older = rows.before() > 0 ? ", " + countText(rows.before(), "dia acrescentado antes do primeiro",
                                                                 "dias acrescentados antes do primeiro")
                                              : "";
  output.write(name + ": " + countText(rows.replaced(), "dia substituído", "dias substituídos") + older + " e " +
               countText(rows.appended(), "dia acrescentado", "dias acrescentados") + holesText(days) +
               "; o arquivo anterior ficou em " + backup + "\n");
  return output.finishAfterWrite() ? kExitOk : kExitBadData;
}

}  // namespace cli
