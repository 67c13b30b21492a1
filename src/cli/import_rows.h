// The data rows of an import's CSV input, one at a time, with the messages that stop it.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "cli/command_output.h"
#include "cli/csv_format.h"
#include "records/text_lines.h"
#include "cli/observation_rows.h"
#include "store/append_note.h"
#include "store/input_spool.h"

namespace cli {

// The CSV file or standard input ("-"), closed when it goes. `file` is null when the file
// could not be opened (errno says why).
struct CsvInput {
  explicit CsvInput(const std::string& path);
  ~CsvInput();
  CsvInput(const CsvInput&) = delete;
  CsvInput& operator=(const CsvInput&) = delete;

  std::FILE* file;
  bool owned;
};

// The input read to its end (see store/input_spool.h), so that the rows come without a wait.
class SpooledCsv {
 public:
  SpooledCsv(std::FILE* in, const std::string& directory)
      : spooled_(store::spoolToEnd(in, directory, records::kLongestTextLine)) {}
  ~SpooledCsv() {
    if (spooled_.owned) std::fclose(spooled_.file);
  }
  SpooledCsv(const SpooledCsv&) = delete;
  SpooledCsv& operator=(const SpooledCsv&) = delete;

  std::FILE* file() const { return spooled_.file; }
  // Why there is no file.
  const store::Problem& reason() const { return spooled_.reason; }

 private:
  store::SpooledInput spooled_;
};

// Says that an interrupt stopped the import before its commit; false, to stop the rows.
bool interrupted(CommandOutput& output);

// Says when the lock undid an interrupted append, and warns when it found the note of one
// that no longer fits the file.
void warnOfLeftover(store::LeftoverAppend leftover, const std::string& path, CommandOutput& output);

// "dias.csv, linha 3, coluna 3 (bulbo úmido): ..." (UTF-8).
std::string problemText(const std::string& csvName, const importing::ImportProblem& problem);

// A system error met while reading, as the command line says it (UTF-8).
std::string readErrorText(int error);

// Takes one data row; false to stop the import, the handler having said why.
using ImportRowHandler = std::function<bool(const ImportRow& row, Separator sep)>;

// The first line decides the separator and is a header unless it reads as a day (see
// isHeaderLine); blank rows are skipped. Each other
// row goes to `take`. False when the input or a row stopped the import, or no row holds a
// day (the message is written); the caller then writes nothing.
bool forEachImportRow(std::FILE* csv, const std::string& csvName, CommandOutput& output,
                      const ImportRowHandler& take);

// "importando: 3000 dias calculados" every 1000 days, on a terminal only.
void showProgress(CommandOutput& output, long days);

}  // namespace cli
