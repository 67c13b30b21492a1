// Import with --replace: rows placed on their stored day, before the first or after the last
// one, then one rewrite of the file (or none, when no day changes).
#include "cli/replace_import.h"

#include <optional>
#include <variant>

#include "cli/exit_status.h"
#include "cli/import_command.h"
#include "cli/import_rows.h"
#include "importing/replacing_rows.h"
#include "records/station_editor.h"
#include "store/deferred_signals.h"

namespace cli {

std::string countText(long count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

int runReplacingImport(const std::string& path, const DayInput& input, const records::SiteConfig& site,
                       const importing::ImportOptions& options, CommandOutput& output) {
  // Under the station file's lock from here: nobody else writes it until the end.
  records::StationEditor editor(path);
  if (!editor.status().ok) {
    output.error(editor.status().reason);
    return kExitBadData;
  }
  warnOfLeftover(editor.leftover(), path, output);
  importing::ImportedDays days(site, options);
  if (!editor.days().empty()) days.setFileYear(editor.days().back().date.year);
  importing::ReplacingRows rows(editor, days, options.fillGaps);
  auto refuse = [&](const importing::ImportProblem& problem) {
    output.error(input.problemText(problem));
    return false;
  };
  // The readings made missing are told at the end, in the words of the day they were in.
  std::vector<std::string> madeMissing;
  const bool taken = input.forEachDay(days, [&](const importing::ObservedDay& day) {
    if (store::signalPending()) return interrupted(output);
    if (std::optional<importing::ImportProblem> problem = rows.take(day)) return refuse(*problem);
    wordMadeMissing(days, input, madeMissing);
    showProgress(output, days.count());
    return true;
  });
  if (!taken) return kExitBadData;
  if (store::signalPending()) return interrupted(output), kExitBadData;
  if (std::optional<importing::ImportProblem> problem = rows.finish()) {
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
