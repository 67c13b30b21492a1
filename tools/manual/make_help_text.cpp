// Writes the lines of --help and --help columns from the manual's ```ajuda blocks, as C++
// initialisers that src/cli/usage.cpp includes: make_help_text MANUAL.md OUTPUT.inc
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "manual_source.h"

namespace {

// The lists a help line may name in braces, and the HelpList each one is in the program.
struct ListName {
  std::string_view inManual;
  std::string_view enumerator;
};
constexpr ListName kLists[] = {
    {"{métodos}", "methodNames"},
    {"{métodos e nomes}", "methodsWithNames"},
};

std::string literal(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

std::string initialiser(std::string_view part, const std::string& line, const manual::Block& block) {
  const std::size_t open = line.find('{');
  if (open == std::string::npos)
    return "    {HelpPart::" + std::string(part) + ", " + literal(line + "\n") + ", HelpList::none, \"\"},\n";
  for (const ListName& list : kLists)
    if (line.compare(open, list.inManual.size(), list.inManual) == 0)
      return "    {HelpPart::" + std::string(part) + ", " + literal(line.substr(0, open)) +
             ", HelpList::" + std::string(list.enumerator) + ", " + literal(line.substr(open + list.inManual.size())) +
             "},\n";
  std::string known;
  for (const ListName& list : kLists) known += " " + std::string(list.inManual);
  throw std::runtime_error("doc/manual.md:" + std::to_string(block.line) + ": the help block names " +
                           line.substr(open) + "; the lists are" + known);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: make_help_text MANUAL.md OUTPUT.inc\n", stderr);
    return 2;
  }
  try {
    std::string out =
        "// Made at build time from doc/manual.md by tools/manual/make_help_text: edit the manual,\n"
        "// not this file. One line of --help or --help columns an initialiser.\n";
    bool helpStarted = false;
    bool columnsStarted = false;
    for (const manual::Block& block : manual::readManual(manual::readFile(argv[1]))) {
      if (block.kind != manual::Block::Kind::help) continue;
      // Blocks of the same text are one blank line apart.
      bool& started = block.columns ? columnsStarted : helpStarted;
      const std::string_view part = block.columns ? "columns" : block.synopsis ? "synopsis" : "help";
      if (started)
        out +=
            "    {HelpPart::" + std::string(block.columns ? "columns" : "help") + ", \"\\n\", HelpList::none, \"\"},\n";
      started = true;
      for (const std::string& line : block.lines) out += initialiser(part, line, block);
    }
    manual::writeFileIfChanged(argv[2], out);
  } catch (const std::exception& problem) {
    std::fprintf(stderr, "make_help_text: %s\n", problem.what());
    return 1;
  }
  return 0;
}
