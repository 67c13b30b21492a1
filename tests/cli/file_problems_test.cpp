// The file problems the commands meet, word for word on standard error, through the real
// program: the lower layers give data, the command line's words come from one table.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cli_run.h"
#include "support/scripted_session.h"

using clitest::kConfig;
using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

// Runs commands against files they cannot use and compares the whole of standard error and the
// exit status. Each row of the table pairs a callback that changes the session's directory with
// the arguments to run and the text expected. The loop builds a new session per row, writes a
// working configuration and a CSV, and imports the station Nova before it calls the row's
// callback, so the set-up is known to work before anything is spoiled. The expected text leaves
// out the "solanta: " prefix and the final newline, which the comparison adds.
struct Case {
  const char* what;
  std::function<void(const ScriptedSession&)> prepare;
  std::vector<std::string> args;
  std::string err;  // the whole of standard error; the exit status is 1
};

// The values after a date that make a line a whole day.
const std::string kSixteenZeros = " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";

TEST(FileProblems, EachKindInTheCommandLinesWords) {
  // The 65-character number is a "1" followed by 64 zeros, one more than the limit in its message.
  // Nothing ever writes to the pipe, so a plain blocking open of it for reading would hang the
  // run.
  const Case cases[] = {
      {"Config.agm as a station",
       [](const ScriptedSession&) {},
       {"import", "Config.agm", "dia.csv"},
       "Config.agm: é o arquivo de configuração, não de uma estação"},
      {"Config.agm by another name (a link to it; a path with \"/\" is no location at all)",
       [](const ScriptedSession& s) { std::filesystem::create_symlink("Config.agm", s.dir() / "Outro.agm"); },
       {"truncate", "Outro", "--after", "1/1/1995"},
       "Outro.agm: é o arquivo de configuração, não de uma estação"},
      {"a directory",
       [](const ScriptedSession& s) { std::filesystem::create_directory(s.dir() / "Pasta.agm"); },
       {"export", "Pasta"},
       "Pasta.agm: é um diretório"},
      {"a pipe",
       [](const ScriptedSession& s) { ::mkfifo((s.dir() / "Cano.agm").c_str(), 0644); },
       {"import", "Cano", "dia.csv"},
       "Cano.agm: não é um arquivo comum"},
      {"a number of 65 characters",
       [](const ScriptedSession& s) { s.writeFile("Longo.agm", "1 1 1995 1" + std::string(64, '0') + "\r\n"); },
       {"check", "Longo"},
       "Longo.agm, linha 1: número com mais de 64 caracteres"},
      {"a bad number in the station's own spelling",
       [](const ScriptedSession& s) {
         // Byte 0x84 is "ä" in the DOS code pages 437 and 850, while the message must show it in
         // UTF-8. The bad word takes the place of the first value, so substr(2) drops one " 0" and
         // the line still has sixteen values.
         s.writeFile("Feijäo.agm", "1 1 1995" + kSixteenZeros + "\r\n2 1 1995 n\x84o" + kSixteenZeros.substr(2) + "\r\n");
       },
       {"export", "Feijäo"},
       "Feijäo.agm, linha 2: número inválido \"näo\""},
      {"text behind a Ctrl-Z",
       [](const ScriptedSession& s) { s.writeFile("Fim.agm", "1 1 1995" + kSixteenZeros + "\r\n\x1a 3 4\r\n"); },
       {"import", "Fim", "dia.csv"},
       "Fim.agm: tem um Ctrl-Z antes do fim; um dia gravado depois dele não seria lido"},
      {"a Config.agm of three numbers",
       [](const ScriptedSession& s) { s.writeFile("Config.agm", "1 2 3\r\n"); },
       {"import", "Nova", "dia.csv"},
       "Config.agm: menos de dez números (há 3)"},
      {"a Config.agm that is a directory",
       [](const ScriptedSession& s) {
         // The loop has already written Config.agm as a regular file, so the name must be freed
         // before a directory can take it.
         std::filesystem::remove(s.dir() / "Config.agm");
         std::filesystem::create_directory(s.dir() / "Config.agm");
       },
       {"import", "Nova", "dia.csv"},
       "Config.agm: é um diretório"},
      {"a chart into a directory",
       [](const ScriptedSession& s) { std::filesystem::create_directory(s.dir() / "saida.svg"); },
       {"report", "Nova", "--from", "1995", "--to", "1995", "--svg", "saida.svg"},
       "saida.svg: é um diretório"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedSession session;
    session.writeFile("Config.agm", kConfig);
    session.writeFile("dia.csv", "data,a\n2/1/1995,25,20,30,15,8,0,5,100\n");
    ASSERT_EQ(runCommand(session, {"import", "Nova", "dia.csv"}).exitStatus, 0);
    // This must follow the import of Nova: two of the callbacks spoil Config.agm, which that
    // import needs.
    c.prepare(session);
    const clitest::CommandResult result = runCommand(session, c.args);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "solanta: " + c.err + "\n");
  }
}

}  // namespace
