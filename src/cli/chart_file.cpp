// Writing a chart: never over a file of the program's own.
#include "cli/chart_file.h"

#include "cli/problem_text.h"
#include "cli/program_file_text.h"
#include "records/station_file.h"
#include "store/file_store.h"

namespace cli {

namespace {

// Why the chart may not go to the path: it names one of the program's own files.
std::string programFileRefusal(records::ProgramFile file) {
  if (file == records::ProgramFile::none) return {};
  return programFileText(file) +
         (file == records::ProgramFile::backup ? "; o gráfico não a substitui" : "; o gráfico não o substitui");
}

}  // namespace

bool writeChart(const std::string& path, const std::string& problem, const std::function<std::string()>& draw,
                CommandOutput& output) {
  if (!problem.empty()) {
    output.error(path + ": " + problem);
    return false;
  }
  if (const std::string refusal = programFileRefusal(records::programFileOf(path)); !refusal.empty()) {
    output.error(path + ": " + refusal);
    return false;
  }
  store::WriteResult written = store::writeOutputFile(path, draw());
  if (!written.ok) output.error(path + ": " + describe(written.reason));
  return written.ok;
}

}  // namespace cli
