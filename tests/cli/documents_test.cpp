// The README, --help and the man page against the program and against each other: each
// point where they once disagreed is held here in the words each document uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/output_columns.h"
#include "cli_run.h"
#include "support/scripted_session.h"
#include "support/station_fixture.h"

using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

// The documents are read from the source tree, one level above the test directory, when the test
// runs.
std::string sourceFile(const std::string& path) {
  return testsupport::readWholeFile(std::string(SOLANTA_TEST_DIR) + "/../" + path);
}

// groff writes a "-" of a name as "\-".
std::string roff(std::string_view text) {
  // So "--svg" becomes "\-\-svg", the form to look for in the text of the man page.
  std::string out;
  for (char c : text) out += c == '-' ? std::string("\\-") : std::string(1, c);
  return out;
}

// The help is taken from a run of the program, so the text compared is what a user sees.
std::string helpText() {
  ScriptedSession session;
  return runCommand(session, {"--help"}).out;
}

// The help wraps its lines: words compared with single spaces.
std::string joinedWords(const std::string& text) {
  // A blank or line end is only noted, and one space is written when the next word starts. Blanks
  // at the start and the end therefore vanish, and "  a \n b " becomes "a b". Tabs are kept as
  // they are.
  std::string out;
  bool space = false;
  for (char c : text) {
    if (c == ' ' || c == '\n') {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    out += c;
    space = false;
  }
  return out;
}

// The table of columns in the program is the source: a column added there fails this test until
// both documents name it. The man page must give both of its names, and the README the first one.
TEST(Documents, TheManPageAndTheReadmeListEveryColumn) {
  const std::string manPage = sourceFile("doc/solanta.1");
  const std::string readme = sourceFile("README.md");
  const std::size_t section = manPage.find(".SH COLUNAS");
  ASSERT_NE(section, std::string::npos);
  // The search for the next heading starts one character on, so that it does not find this section
  // again. If no heading follows, the count is still larger than the rest of the text, and substr
  // stops at its end.
  const std::string columns = manPage.substr(section, manPage.find(".SH ", section + 1) - section);
  for (const cli::CommandColumns& table : cli::outputColumns())
    for (const cli::OutputColumn& column : table.columns) {
      SCOPED_TRACE(std::string(column.name));
      EXPECT_NE(columns.find(roff(column.name)), std::string::npos);
      EXPECT_NE(columns.find(roff(column.portuguese)), std::string::npos);
      // The backquotes keep a short column name from being found inside a longer word.
      EXPECT_NE(readme.find("`" + std::string(column.name) + "`"), std::string::npos);
    }
}

// What each document says on the points where they disagreed, in its own words.
TEST(Documents, TheThreeSayTheSameOnEachSettledPoint) {
  // The points below hold pointers to these three strings, which therefore have to stay in place
  // until the loops are done.
  const std::string help = joinedWords(helpText());
  const std::string manPage = joinedWords(sourceFile("doc/solanta.1"));
  const std::string readme = joinedWords(sourceFile("README.md"));
  // The first member only labels a failure; the test depends on which document is searched and on
  // the words it must contain.
  struct Point {
    const char* what;
    const std::string* document;
    const char* says;
  };
  // Each phrase is written as it stands in its document, so those of the man page carry its "\-"
  // and its macros, such as .BR, which end up in the middle of a line once the words are joined.
  // Rewording one of the documents means changing its row here, and a settled point that changes
  // has to be changed in each document that states it.
  const Point points[] = {
      {"truncate takes the lock", &readme, "(the dialogs, `import`, `truncate`) locks it first"},
      {"truncate takes the lock", &manPage, "(os diálogos, import, truncate) o tranca antes"},
      {"a usage mistake", &readme,
       "one line on standard error names the mistake, and the next line reads `solanta --help`"},
      {"a usage mistake", &manPage,
       "uma linha na saída de erros diz o erro, e a seguinte é .BR \"solanta \\-\\-help\""},
      {"a usage mistake", &help, "uma linha diz o erro, e a seguinte é solanta --help"},
      {"check's status 1", &help,
       "com 1 havendo alguma, com o arquivo danificado (uma linha diz onde; nenhuma linha de CSV) ou sem um Config.agm "
       "legível"},
      {"check's status 1", &readme, "1 when something is, when the file is damaged"},
      {"the left arrow", &manPage, ".BR Backspace \", \" \"seta para a esquerda\""},
      {"the Alt keys", &manPage,
       "Alt\\-N, Alt\\-M, Alt\\-vírgula, Alt\\-ponto e Alt\\-barra dão os códigos dos algarismos 1 a 5"},
      {"the balance's period", &help, "de 1/1/1996 a 31/12/1996 (ou de 1/6/1996 a 30/6/1996) dá os totais de 1996"},
      {"the balance's period", &manPage, "de 1/1/1996 a 31/12/1996, e também de 1/6/1996 a 30/6/1996, são os totais de 1996"},
      {"the balance's period", &readme, "`--from 1/1/1996 --to 31/12/1996`, and just as well `--from 1/6/1996 --to 30/6/1996`, gives the totals of 1996"},
      {"the completion", &readme, "`PREFIX/share/bash-completion/completions/solanta`"},
      {"the completion", &manPage, ".I PREFIXO/share/bash\\-completion/completions/solanta"},
      {"--sep in each section", &help, "check LOCALIDADE [--from D/M/A] [--to D/M/A] [--sep ';'] Lê"},
      {"--sep in each section", &help, "[--svg ARQ] [--wind-height Z] [--krs K] [--sep ';'] O Balanço"},
      {"--sep in each section", &help, "[--wind-height Z] [--krs K] [--sep ';'] O Relatório Geral"},
      {"--wind-height's decimal mark", &manPage, "(de 0,5 a 100, com vírgula ou ponto decimal)"},
      {"--wind-height's decimal mark", &help, "Os números de --cad, --wind-height, --krs e os de config aceitam vírgula ou ponto decimal"},
      {"--wind-height's decimal mark", &readme, "(`--wind-height 10,5` and `10.5` are the same)"},
      {"the dialogs' message", &readme, "named on row 19 of the screen, three rows below the last reading"},
      {"the backup numbers", &readme, "(`~09~` counts as 9, so the next is `~10~`)"},
      {"the backup numbers", &manPage, "cópia ~09~ conta como 9, e a seguinte é ~10~"},
      {"the backup numbers", &help, "(a primeira é ~1~; ~09~ conta como 9)"},
      {"report --method", &help, "--method só vale com --svg"},
      {"report --method", &manPage, "só vale com .BR \\-\\-svg"},
      {"report --method", &readme, "--method only goes with --svg"},
      {"rsvg-convert's package", &readme, "Debian package `librsvg2-bin`"},
      {"readers take a shared lock", &readme, "Readers (the reports, `export`, `check`) take a shared lock"},
      {"readers take a shared lock", &manPage, "Quem lê (os relatórios, export, check) toma uma tranca compartilhada"},
      {"readers take a shared lock", &help, "quem lê vê o arquivo antes ou depois de uma gravação, nunca no meio"},
      {"mending a damaged line", &readme, "and `truncate LOCALIDADE --after` that day cuts the damage off"},
      {"mending a damaged line", &manPage, ".B truncate LOCALIDADE \\-\\-after esse dia corta o dano"},
      {"mending a damaged line", &help, "truncate LOCALIDADE --after o último dia inteiro corta o dano"},
      {"a signal during a write", &readme,
       "Ctrl-C, SIGTERM and SIGHUP during a command's write end it between days (nothing stored, status 1) or after "
       "its report (status 0: the write is done); a signal the program was started ignoring (SIGHUP under `nohup`) "
       "stays ignored"},
      {"a signal during a write", &manPage,
       "Ctrl\\-C, SIGTERM e SIGHUP durante a gravação de um comando o terminam entre dias"},
      {"a signal during a write", &help,
       "Ctrl-C, SIGTERM e SIGHUP param uma gravação entre dias (nada gravado) ou depois do resumo (status 0); sob "
       "nohup o SIGHUP fica ignorado"},
      {"output lost after the commit", &readme, "is a warning, with status 0"},
      {"output lost after the commit", &manPage, "a gravação está feita\"), com status 0"},
      {"output lost after the commit", &help, "0 com sucesso (também com um aviso quando a saída falha depois de uma gravação feita)"},
      {"a replaced file", &readme, "keeping their owner, group and mode"},
      {"a replaced file", &manPage, "mantêm o dono, o grupo e as permissões"},
      {"a replaced file", &help, "Um arquivo substituído mantém dono, grupo e permissões; um arquivo só para leitura é recusado"},
      {"location names", &readme, "a name with \"/\", or \".agm\", \".\" or \"..\", is refused"},
      {"location names", &manPage, "um nome com \"/\", ou \".agm\", \".\" ou \"..\", é recusado"},
      {"location names", &help, "Um nome com \"/\", ou \".agm\", \".\" ou \"..\", é recusado"},
      {"--svg and the record", &readme,
       "`--svg` never replaces a station file, `Config.agm`, a backup, the print file or the program's hidden files"},
      {"--svg and the record", &manPage,
       "O gráfico nunca substitui um arquivo de estação, o .IR Config.agm , uma cópia numerada, o arquivo de "
       "impressão nem os arquivos ocultos do programa"},
      {"--svg and the record", &help,
       "--svg não substitui um arquivo de estação, o Config.agm, uma cópia, o arquivo de impressão nem os arquivos "
       "ocultos do programa"},
      {"a pipe nobody reads", &readme, "a pipe that no program opens for reading within 5 seconds is refused"},
      {"a pipe nobody reads", &manPage, "um pipe que nenhum programa abre para ler em 5 segundos é recusado"},
      {"a pipe nobody reads", &help, "um pipe que nenhum programa abre para ler em 5 s é recusado"},
      {"days behind a Ctrl-Z", &readme, "`check` names days hidden behind a Ctrl-Z"},
      {"days behind a Ctrl-Z", &manPage, "o .B check diz os dias escondidos atrás dele"},
      {"days behind a Ctrl-Z", &help, "Dias gravados depois de um Ctrl-Z, que nenhum leitor vê, têm uma linha na saída"},
      {"two printers", &readme, "two programs printing at once append their pages one after the other, each whole"},
      {"two printers", &manPage,
       "Dois programas que imprimem ao mesmo tempo acrescentam as suas páginas uma depois da outra, cada uma inteira"},
  };
  // The phrase goes through the same joining as the document, so neither line breaks in the
  // document nor spacing in the table can make them differ.
  for (const Point& p : points)
    EXPECT_NE(p.document->find(joinedWords(p.says)), std::string::npos) << p.what << ": " << p.says;
  // What none of them says any more.
  for (const std::string* document : {&help, &manPage, &readme}) {
    // These are phrases that must stay out of all three texts, the output of --help included.
    EXPECT_EQ(document->find("backup=numbered"), std::string::npos);
    EXPECT_EQ(document->find("two rows below"), std::string::npos);
  }
}

// The messages the man page quotes are the ones the program writes.
TEST(Documents, TheManPageQuotesTheFileStoresOwnMessages) {
  // Each case provokes a message by running the program and then looks for the same words in the
  // man page. A message changed on one side only fails one of the two searches.
  const std::string manPage = joinedWords(sourceFile("doc/solanta.1"));
  const std::string days = testsupport::fixtureStationFile(5);
  const std::size_t thirdLineEnd = days.find("\r\n", days.find("\r\n", days.find("\r\n") + 2) + 2) + 2;
  // The station text is written to Rio.agm before the command runs, and readOnly then takes away
  // the right to write to it.
  struct Case {
    const char* what;
    std::string station;
    std::vector<std::string> args;
    const char* says;
    bool readOnly = false;
  };
  const Case cases[] = {
      {"a read-only station file", days, {"truncate", "Rio", "--after", "29/12/1994"}, "sem permissão de escrita", true},
      {"a name outside the directory", days, {"export", "sub/"},
       "nome de localidade inválido: um nome de arquivo do diretório atual, sem \"/\""},
      {"--svg over the record", days, {"report", "Rio", "--from", "1995", "--to", "1995", "--svg", "Rio.agm"},
       "é um arquivo de estação ou a configuração; o gráfico não o substitui"},
      {"a last line without its end", days.substr(0, thirdLineEnd - 2), {"export", "Rio"},
       "linha 3: a última linha não termina em fim de linha (CR LF)"},
      {"days behind a Ctrl-Z", days.substr(0, thirdLineEnd) + "\x1a" + days.substr(thirdLineEnd), {"check", "Rio"},
       "2 dias depois de um Ctrl-Z (linha 4, de 31/12/1994 a 1/1/1995), que nenhum leitor vê; apague o Ctrl-Z para "
       "que contem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A session for each case, since one of them leaves a read-only Rio.agm that the next could
    // not overwrite.
    ScriptedSession session;
    session.writeFile("Config.agm", testsupport::fixtureConfigFile());
    session.writeFile("Rio.agm", c.station);
    // This replaces the whole mode with reading by the owner, so it has to come after writeFile.
    if (c.readOnly) std::filesystem::permissions(session.dir() / "Rio.agm", std::filesystem::perms::owner_read);
    const clitest::CommandResult run = runCommand(session, c.args);
    // Status 1 covers both kinds of case: the refusals and the finding reported by check.
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // The message is plain text on standard error, but in the man page its hyphens are escaped and
    // its lines wrapped, so it is converted before the search.
    EXPECT_NE(manPage.find(joinedWords(roff(c.says))), std::string::npos) << c.says;
  }
}

}  // namespace
