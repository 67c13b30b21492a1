// The bash completion, run by bash as a shell would run it: the commands, each
// command's options, the --method names and the station files, from the program's
// own tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/bash_completion.h"
#include "eto/eto_method.h"
#include "cli_run.h"
#include "support/temp_dir.h"

namespace {

// The single-quoted shell word of a text.
std::string shellWord(const std::string& text) {
  // A quote cannot stand inside single quotes, so each one closes the word, adds an escaped quote
  // and opens it again: a'b becomes 'a'\''b'.
  std::string word = "'";
  for (char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

// Gives each test a directory with the completion script and a few empty files. complete() writes
// a driver there that fills the variables bash sets for a completion, calls the completion
// function and prints what it left in COMPREPLY.
class BashCompletion : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::writeBytes(dir.file("solanta.bash"), cli::bashCompletionScript());
    // The names cover a space with accents, an inner dot, an extension in capitals, the
    // configuration and a file that is no station. The cases below expect only Fazenda and São
    // João to lose their extension.
    for (const char* name : {"Fazenda.agm", "São João.agm", "Config.agm", "A.B.agm", "MAIUS.AGM", "dias.csv"})
      testing_support::writeBytes(dir.file(name), "");
  }

  // The completions offered for the words typed so far (the last one being completed),
  // sorted, one a line.
  std::string complete(const std::vector<std::string>& words) {
    // Changing directory first makes the file names offered come from the test's directory, and a
    // failure there ends the script before anything is completed.
    std::string script = "cd " + shellWord(dir.path()) +
                         " || exit 1\n"
                         "compopt() { :; }\n"  // only a running completion may set options
                         "source ./solanta.bash\n"
                         "COMP_WORDS=(";
    for (const std::string& w : words) script += shellWord(w) + " ";
    // COMP_CWORD counts from zero, so the words "solanta", "ch" give 1, the word being completed.
    // With an empty COMPREPLY, printf still writes one line end, which is why "nothing offered"
    // reads "\n" in the cases.
    script += ")\nCOMP_CWORD=" + std::to_string(words.size() - 1) +
              "\n_solanta\n"
              "printf '%s\\n' \"${COMPREPLY[@]}\" | LC_ALL=C sort\n";
    testing_support::writeBytes(dir.file("run.bash"), script);
    std::string out;
    // The user's startup files are kept out, and bash's error messages join the output, so a
    // script that breaks shows up as a wrong list.
    std::FILE* pipe = popen(("bash --norc --noprofile " + shellWord(dir.file("run.bash")) + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return "popen failed";
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
  }

  testing_support::TempDir dir;
};

TEST_F(BashCompletion, OffersWhatTheCommandLineTakes) {
  const std::vector<std::string_view> table = eto::methodNames();
  std::vector<std::string> names(table.begin(), table.end());
  std::sort(names.begin(), names.end());
  std::string methods;
  for (const std::string& name : names) methods += name + "\n";
  struct Case {
    std::vector<std::string> words;
    std::string offered;
  };
  const Case cases[] = {
      {{"solanta", ""}, "--help\n--version\nbalance\ncheck\nconfig\ncrop\nexport\nimport\nreport\ntruncate\n"},
      {{"solanta", "ch"}, "check\n"},
      {{"solanta", "t"}, "truncate\n"},
      {{"solanta", "check", "Fazenda", "--"}, "--from\n--help\n--mark-missing\n--missing\n--sep\n--to\n--undo\n"},
      {{"solanta", "export", "Fazenda", "--"}, "--from\n--help\n--krs\n--sep\n--to\n--typed\n--wind-height\n"},
      {{"solanta", "re"}, "report\n"},
      {{"solanta", "balance", "Fazenda", "--"},
       "--cad\n--from\n--help\n--krs\n--method\n--sep\n--svg\n--to\n--wind-height\n"},
      {{"solanta", "report", "Fazenda", "--"}, "--from\n--help\n--krs\n--method\n--sep\n--svg\n--to\n--wind-height\n"},
      {{"solanta", "import", "Fazenda", "dias.csv", "--"}, "--fill-gaps\n--from\n--help\n--hour\n--implausible\n--replace\n--utc-offset\n"},
      {{"solanta", "import", "Fazenda", "dias.csv", "--from", ""}, "inmet\n"},
      {{"solanta", "import", "Fazenda", "dias.csv", "d"}, "dias.csv\n"},  // several archive files
      {{"solanta", "config", "--"},
       "--albedo\n--alt\n--angstrom-a\n--angstrom-b\n--cad\n--fetch\n--from\n--help\n--lat\n--lon\n--penman-c\n"
       "--radiation-c\n"},
      {{"solanta", "config", "--from", "d"}, "dias.csv\n"},
      {{"solanta", "config", ""}, "\n"},
      {{"solanta", "truncate", "Fazenda", "--"}, "--after\n--help\n"},
      {{"solanta", "truncate", ""}, "A.B.agm\nFazenda\nMAIUS.AGM\nSão João\n"},
      {{"solanta", "balance", "Fazenda", "--method", ""}, ""},  // filled in below: every method
      {{"solanta", "report", "Fazenda", "--method", "ha"}, "hargreaves\n"},
      {{"solanta", "export", "Fazenda", "--sep", ""}, ",\n\\;\n"},
      {{"solanta", "import", "Fazenda", "dias.csv", "--implausible", ""}, "missing\n"},
      {{"solanta", "balance", "Fazenda", "--from", ""}, "\n"},
      {{"solanta", "balance", "Fazenda", "--svg", "di"}, "dias.csv\n"},
      // The location: station files as they are named again, never the configuration.
      {{"solanta", "export", ""}, "A.B.agm\nFazenda\nMAIUS.AGM\nSão João\n"},
      {{"solanta", "balance", "--method", "pan", "F"}, "Fazenda\n"},
      {{"solanta", "import", "Fazenda", "d"}, "dias.csv\n"},
      {{"solanta", "report", "Fazenda", ""}, "\n"},
      {{"solanta", "frobnicate", ""}, "\n"},
      // The one topic of the help.
      {{"solanta", "--help", ""}, "columns\n"},
      {{"solanta", "-h", "c"}, "columns\n"},
      {{"solanta", "--help", "columns", ""}, "\n"},
  };
  for (const Case& c : cases) {
    std::string label;
    for (const std::string& w : c.words) label += "[" + w + "]";
    SCOPED_TRACE(label);
    const bool everyMethod = c.words.back().empty() && c.words[c.words.size() - 2] == "--method";
    EXPECT_EQ(complete(c.words), everyMethod ? methods : c.offered);
  }
  EXPECT_GE(eto::methodNames().size(), 5u);
}

}  // namespace
