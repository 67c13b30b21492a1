// Reading an import's CSV input row by row.
#include "cli/import_rows.h"

#include <variant>

#include "records/text_lines.h"
#include "cli/problem_text.h"
#include "cli/refusal_text.h"

namespace cli {

// Reads an import's CSV line by line and words the messages that go with it. forEachImportRow
// settles the separator on the first line, splits each line into one reused row and hands it to
// the caller's handler, until the input ends or something stops it. Whoever stops the rows has
// already written why, so a false result needs no second message.
CsvInput::CsvInput(const std::string& path)
    : file(path == "-" ? stdin : std::fopen(path.c_str(), "rb")), owned(path != "-") {}

CsvInput::~CsvInput() {
  if (owned && file != nullptr) std::fclose(file);
}

bool interrupted(CommandOutput& output) {
  output.error("interrompido por um sinal: nada foi gravado");
  return false;
}

void warnOfLeftover(store::LeftoverAppend leftover, const std::string& path, CommandOutput& output) {
  if (leftover == store::LeftoverAppend::undone) {
    output.error(path + ": aviso: uma gravação interrompida, que nunca foi confirmada, foi desfeita; o arquivo "
                        "voltou a ser o que era antes dela");
    return;
  }
  if (leftover != store::LeftoverAppend::leftAlone) return;
  output.error(path + ": aviso: uma gravação interrompida não foi desfeita, pois o arquivo mudou depois dela; "
                      "confira os últimos dias");
}

std::string problemText(const std::string& csvName, const importing::ImportProblem& problem) {
  std::string text = csvName + ", linha " + std::to_string(problem.line);
  if (problem.column > 0)
    text += ", coluna " + std::to_string(problem.column) + " (" + std::string(importColumnName(problem.column)) + ")";
  return text + ": " + reasonText(problem);
}

std::string readErrorText(int error) { return describe(store::systemProblem(error, store::FileAccess::read)); }

void showProgress(CommandOutput& output, long days) {
  constexpr long kProgressEvery = 1000;
  // The count is tested first, so the terminal is asked about only once in a thousand days.
  if (days % kProgressEvery == 0 && output.errorIsTerminal())
    output.progress("importando: " + std::to_string(days) + " dias calculados");
}

bool forEachImportRow(std::FILE* csv, const std::string& csvName, CommandOutput& output,
                      const ImportRowHandler& take) {
  records::TextLines lines(csv, records::LineEnds::anyOfThree);
  Separator separator = Separator::comma;
  bool anyRow = false;
  std::string line;
  ImportRow row;  // its fields' memory serves every row
  importing::ImportProblem problem;
  for (records::TextLine got; (got = lines.next(line)) != records::TextLine::end;) {
    if (got == records::TextLine::readError) {
      output.error(csvName + ": " + readErrorText(lines.error()));
      return false;
    }
    if (got == records::TextLine::tooLong) {
      output.error(problemText(csvName, {lines.lineNumber(), 0,
                                         "linha com mais de " + std::to_string(records::kLongestTextLine) +
                                             " caracteres: não é uma linha de dias"}));
      return false;
    }
    if (lines.lineNumber() == 1) {
      separator = detectSeparator(line);
      if (isHeaderLine(line, separator)) continue;
    }
    const SplitRow split = splitImportRowInto(line, lines.lineNumber(), separator, row, problem);
    if (split == SplitRow::problem) {
      output.error(problemText(csvName, problem));
      return false;
    }
    if (split == SplitRow::blank) continue;
    if (!take(row, separator)) return false;
    anyRow = true;
  }
  if (!anyRow)
    output.error(csvName + (lines.lineNumber() == 0 ? ": arquivo vazio, nenhum dia" : ": nenhum dia depois da linha de cabeçalho"));
  return anyRow;
}

}  // namespace cli
