// Import with --replace: rows placed on their stored day or after the last one, one rewrite.
#include "cli/replace_import.h"

#include <optional>
#include <variant>

#include "records/date_text.h"
#include "cli/exit_status.h"
#include "cli/import_command.h"
#include "cli/import_rows.h"
#include "console/cp850.h"
#include "records/station_editor.h"

namespace cli {

namespace {

// Where a row's day goes: onto a stored day (its index), or behind the last one.
struct Placement {
  std::optional<std::size_t> replaces;
};

std::variant<Placement, ImportProblem> place(const ObservedDay& day, const records::StationEditor& editor,
                                              const std::optional<records::Date>& previousRow) {
  const records::Date& d = day.date;
  if (previousRow && records::compareDates(d, *previousRow) <= 0)
    return ImportProblem{day.line, 1,
                         records::compareDates(d, *previousRow) == 0
                             ? "data " + records::formatDate(d) + " repetida: com --replace cada data vem uma vez só"
                             : "data " + records::formatDate(d) + " fora de ordem: vem depois de " + records::formatDate(*previousRow) +
                                   " (com --replace as linhas seguem o calendário)"};
  const std::vector<records::StoredDay>& stored = editor.days();
  if (stored.empty() || records::compareDates(d, stored.back().date) > 0) {
    if (!(d == editor.expected())) return outOfSequence(day, editor.expected());
    return Placement{};
  }
  if (std::optional<std::size_t> index = editor.find(d)) return Placement{index};
  if (editor.storedTwice(d))
    return ImportProblem{day.line, 1, "data " + records::formatDate(d) + " gravada mais de uma vez no arquivo: qual substituir?"};
  return ImportProblem{day.line, 1,
                       "data " + records::formatDate(d) + " não está no arquivo (--replace substitui dias gravados e " +
                           "acrescenta depois do último, " + records::formatDate(stored.back().date) + ")"};
}

}  // namespace

std::string countText(long count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

int runReplacingImport(const std::string& cp850Name, std::FILE* csv, const std::string& csvName,
                       const records::SiteConfig& site, CommandOutput& output) {
  // Under the station file's lock from here: nobody else writes it until the end.
  records::StationEditor editor(cp850Name);
  if (!editor.status().ok) {
    output.errorCp850(editor.status().reason);
    return kExitBadData;
  }
  ImportedDays days(site);
  if (!editor.days().empty()) days.setFileYear(editor.days().back().date.year);
  long replaced = 0;
  long appended = 0;
  std::optional<records::Date> previousRow;
  const bool taken = forEachImportRow(csv, csvName, output, [&](const ImportRow& row, Separator sep) {
    auto refuse = [&](const ImportProblem& problem) {
      output.error(problemText(csvName, problem));
      return false;
    };
    std::variant<ObservedDay, ImportProblem> read = days.read(row, sep);
    if (auto* problem = std::get_if<ImportProblem>(&read)) return refuse(*problem);
    const ObservedDay& day = std::get<ObservedDay>(read);
    std::variant<Placement, ImportProblem> placed = place(day, editor, previousRow);
    if (auto* problem = std::get_if<ImportProblem>(&placed)) return refuse(*problem);
    std::variant<std::string, ImportProblem> computed = days.compute(day);
    if (auto* problem = std::get_if<ImportProblem>(&computed)) return refuse(*problem);
    previousRow = day.date;
    std::string& line = std::get<std::string>(computed);
    const std::optional<std::size_t> index = std::get<Placement>(placed).replaces;
    if (index) editor.replace(*index, std::move(line));
    else editor.append(line, day.date);
    ++(index ? replaced : appended);
    showProgress(output, days.count());
    return true;
  });
  if (!taken) return kExitBadData;
  std::string backup;
  if (store::WriteResult written = editor.commit(backup); !written.ok) {
    output.errorCp850(written.reason);
    return kExitBadData;
  }
  output.write(console::cp850ToUtf8(cp850Name) + ": " + countText(replaced, "dia substituído", "dias substituídos") +
               " e " + countText(appended, "dia acrescentado", "dias acrescentados") +
               "; o arquivo anterior ficou em " + backup + "\n");
  return output.finish() ? kExitOk : kExitBadData;
}

}  // namespace cli
