// Writes the man page from the manual, with the lists and column tables of the program's
// own tables: make_man_page MANUAL.md VERSION DATE OUTPUT.1
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "cli/output_columns.h"
#include "cli/usage.h"
#include "eto/eto_method.h"
#include "man_page.h"
#include "manual_source.h"

namespace {

std::string capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// Each command's columns as a definition list, in the words of --help columns.
std::string columnTables() {
  std::string out = ".ad l\n";
  for (const cli::CommandColumns& table : cli::outputColumns()) {
    out += ".TP\n.B \"" + manual::roffText(std::string(table.command)) + "\"\n" +
           manual::roffText(capitalised(std::string(table.rows))) + ".\n.RS\n";
    for (std::size_t n = 0; n < table.columns.size(); ++n) {
      const cli::OutputColumn& column = table.columns[n];
      out += n == 0 ? ".TP 20\n" : ".TP\n";
      out += ".B " + manual::roffText(std::string(column.name)) + "\n" + manual::roffText(cli::columnWords(column)) +
             (n + 1 == table.columns.size() ? ".\n" : ";\n");
      if (n == 0) out += ".PD 0\n";
    }
    out += ".PD\n.RE\n";
  }
  return out + ".ad b\n";
}

std::string methodList(const std::string& name) {
  if (name == "{métodos}") return eto::methodNameList();
  if (name == "{métodos e nomes}") return eto::methodHelpList();
  throw std::runtime_error("the manual names the list " + name + ", which the program does not have");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fputs("usage: make_man_page MANUAL.md VERSION DATE OUTPUT.1\n", stderr);
    return 2;
  }
  try {
    const manual::ManPageParts parts{
        .version = argv[2], .date = argv[3], .list = methodList, .columns = columnTables()};
    manual::writeFileIfChanged(argv[4], manual::manPage(manual::readManual(manual::readFile(argv[1])), parts));
  } catch (const std::exception& problem) {
    std::fprintf(stderr, "make_man_page: %s\n", problem.what());
    return 1;
  }
  return 0;
}
