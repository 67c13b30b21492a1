// The README, --help and the man page against the program and against each other: each
// point where they once disagreed is held here in the words each document uses. The help
// and the man page are both made from the manual (doc/manual.md); the man page read here
// is the one the build made from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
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

std::string manPageFile() { return testsupport::readWholeFile(SOLANTA_MAN_PAGE); }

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

// The man page's COLUNAS is written from the columns table: every column stands in it.
TEST(Documents, TheManPageListsEveryColumn) {
  const std::string manPage = manPageFile();
  const std::size_t section = manPage.find(".SH COLUNAS");
  ASSERT_NE(section, std::string::npos);
  const std::string columns = manPage.substr(section, manPage.find(".SH ", section + 1) - section);
  for (const cli::CommandColumns& table : cli::outputColumns())
    for (const cli::OutputColumn& column : table.columns) {
      SCOPED_TRACE(std::string(column.name));
      EXPECT_NE(columns.find(roff(column.name)), std::string::npos);
      EXPECT_NE(columns.find(roff(column.portuguese)), std::string::npos);
    }
}

// The help is read in an 80-column terminal: no line of it (as the manual's help blocks and
// the program's lists make it) runs past 79 characters.
TEST(Documents, TheHelpKeepsToItsWidth) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"--help", "columns"}}) {
    ScriptedSession session;
    const std::string text = runCommand(session, args).out;
    ASSERT_FALSE(text.empty());
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find('\n', start);
      ASSERT_NE(end, std::string::npos) << "the help ends without an end of line";
      std::size_t characters = 0;
      for (std::size_t i = start; i < end; ++i) characters += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
      EXPECT_LE(characters, 79u) << text.substr(start, end - start);
      start = end + 1;
    }
  }
}

// What each document says on the points where they disagreed, in its own words: the help
// (as the program prints it) and the manual's fuller text; the README keeps only what a
// front door says.
TEST(Documents, TheThreeSayTheSameOnEachSettledPoint) {
  const std::string help = joinedWords(helpText());
  // The man page's words as the manual writes them (Markdown), beside its help blocks.
  const std::string manual = joinedWords(sourceFile("doc/manual.md"));
  const std::string readme = joinedWords(sourceFile("README.md"));
  struct Point {
    const char* what;
    const std::string* document;
    const char* says;
  };
  const Point points[] = {
      {"truncate takes the lock", &manual, "(os diálogos, import, truncate) o tranca antes"},
      {"a usage mistake", &manual, "uma linha na saída de erros diz o erro, e a seguinte é `solanta --help`"},
      {"a usage mistake", &help, "uma linha diz o erro, e a seguinte é solanta --help"},
      {"check's status 1", &help,
       "com 1 havendo alguma, com o arquivo danificado (uma linha diz onde; nenhuma linha de CSV) ou sem um Config.agm "
       "legível"},
      {"check's status 1", &manual,
       "Sai com 0 sem ocorrência e com 1 havendo alguma ou dias escondidos atrás de um Ctrl-Z, ou com o arquivo "
       "danificado"},
      {"the left arrow", &manual, "`Backspace`, `seta para a esquerda` — apagam"},
      {"the Alt keys", &manual, "Alt-N, Alt-M, Alt-vírgula, Alt-ponto e Alt-barra dão os códigos dos algarismos 1 a 5"},
      {"the balance's period", &help, "de 1/1/1996 a 31/12/1996 (ou de 1/6/1996 a 30/6/1996) dá os totais de 1996"},
      {"the balance's period", &manual,
       "de 1/1/1996 a 31/12/1996, e também de 1/6/1996 a 30/6/1996, são os totais de 1996"},
      {"the completion", &readme, "`PREFIX/share/bash-completion/completions/solanta`"},
      {"the completion", &manual, "*PREFIXO/share/bash-completion/completions/solanta*"},
      {"--sep in each section", &help, "check LOCALIDADE [--from D/M/A] [--to D/M/A] [--missing] [--sep ';'] Lê"},
      {"--sep in each section", &help, "[--svg ARQ] [--wind-height Z] [--krs K] [--sep ';'] O Balanço"},
      {"--sep in each section", &help, "[--wind-height Z] [--krs K] [--sep ';'] O Relatório Geral"},
      {"--wind-height's decimal mark", &manual, "(de 0,5 a 100, com vírgula ou ponto decimal)"},
      {"--wind-height's decimal mark", &help,
       "Os números de --cad, --wind-height, --krs e os de config aceitam vírgula ou ponto decimal"},
      {"the dialogs' message", &manual, "é nomeada na linha 19 da tela, três linhas abaixo da última leitura"},
      {"the backup numbers", &manual, "cópia \\~09\\~ conta como 9, e a seguinte é \\~10\\~"},
      {"the backup numbers", &help, "(a primeira é ~1~; ~09~ conta como 9)"},
      {"report --method", &help, "--method só vale com --svg"},
      {"report --method", &manual, "`--method` só vale com `--svg`"},
      {"rsvg-convert's package", &manual, "está no pacote Debian `librsvg2-bin`"},
      {"readers take a shared lock", &manual, "Quem lê (os relatórios, export, check) toma uma tranca compartilhada"},
      {"readers take a shared lock", &help, "quem lê vê o arquivo antes ou depois de uma gravação, nunca no meio"},
      {"mending a damaged line", &manual, "`truncate LOCALIDADE --after` esse dia corta o dano"},
      {"mending a damaged line", &help, "truncate LOCALIDADE --after o último dia inteiro corta o dano"},
      {"a signal during a write", &manual,
       "Ctrl-C, SIGTERM e SIGHUP durante a gravação de um comando o terminam entre dias"},
      {"a signal during a write", &help,
       "Ctrl-C, SIGTERM e SIGHUP param uma gravação entre dias (nada gravado) ou depois do resumo (status 0); sob "
       "nohup o SIGHUP fica ignorado"},
      {"output lost after the commit", &manual, "a gravação está feita\"), com status 0"},
      {"output lost after the commit", &help,
       "0 com sucesso (também com um aviso quando a saída falha depois de uma gravação feita)"},
      {"a replaced file", &manual, "mantêm o dono, o grupo e as permissões"},
      {"a replaced file", &help,
       "Um arquivo substituído mantém dono, grupo e permissões; um arquivo só para leitura é recusado"},
      {"location names", &manual, "um nome com \"/\", ou \".agm\", \".\" ou \"..\", é recusado"},
      {"location names", &help, "Um nome com \"/\", ou \".agm\", \".\" ou \"..\", é recusado"},
      {"--svg and the record", &manual,
       "O gráfico nunca substitui um arquivo de estação, o *Config.agm*, uma cópia numerada, o arquivo de "
       "impressão nem os arquivos ocultos do programa"},
      {"--svg and the record", &help,
       "--svg não substitui um arquivo de estação, o Config.agm, uma cópia, o arquivo de impressão nem os arquivos "
       "ocultos do programa"},
      {"a pipe nobody reads", &manual, "um pipe que nenhum programa abre para ler em 5 segundos é recusado"},
      {"a pipe nobody reads", &help, "um pipe que nenhum programa abre para ler em 5 s é recusado"},
      {"days behind a Ctrl-Z", &manual, "o `check` diz os dias escondidos atrás dele"},
      {"days behind a Ctrl-Z", &help,
       "Dias gravados depois de um Ctrl-Z, que nenhum leitor vê, têm uma linha na saída"},
      {"two printers", &manual,
       "Dois programas que imprimem ao mesmo tempo acrescentam as suas páginas uma depois da outra, cada uma inteira"},
  };
  for (const Point& p : points)
    EXPECT_NE(p.document->find(joinedWords(p.says)), std::string::npos) << p.what << ": " << p.says;
  // What none of them says any more.
  for (const std::string* document : {&help, &manual, &readme}) {
    EXPECT_EQ(document->find("backup=numbered"), std::string::npos);
    EXPECT_EQ(document->find("two rows below"), std::string::npos);
  }
}

// The README is the front door: short, and every link in it leads somewhere, down to the
// manual's headings (as the Markdown viewers name them).
TEST(Documents, TheReadmeIsAFrontDoorWhoseLinksLead) {
  const std::string readme = sourceFile("README.md");
  EXPECT_LT(std::count(readme.begin(), readme.end(), '\n'), 150);
  const std::string manual = sourceFile("doc/manual.md");
  std::set<std::string> anchors;
  std::size_t at = 0;
  while ((at = manual.find("\n#", at)) != std::string::npos) {
    at = manual.find(' ', at) + 1;
    std::string anchor;
    for (char c : manual.substr(at, manual.find('\n', at) - at)) {
      if (c == ' ')
        anchor += '-';
      else if (c >= 'A' && c <= 'Z')
        anchor += static_cast<char>(c - 'A' + 'a');
      else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || (c & 0x80) != 0)
        anchor += c;
    }
    anchors.insert(anchor);
  }
  int links = 0;
  for (std::size_t open = readme.find("]("); open != std::string::npos; open = readme.find("](", open + 1)) {
    const std::string target = readme.substr(open + 2, readme.find(')', open) - open - 2);
    SCOPED_TRACE(target);
    ++links;
    const std::size_t hash = target.find('#');
    EXPECT_TRUE(std::filesystem::is_regular_file(std::string(SOLANTA_TEST_DIR) + "/../" + target.substr(0, hash)));
    if (hash != std::string::npos) {
      EXPECT_EQ(target.substr(0, hash), "doc/manual.md");
      EXPECT_TRUE(anchors.contains(target.substr(hash + 1)));
    }
  }
  EXPECT_GE(links, 3);
  EXPECT_NE(readme.find("(doc/manual.md)"), std::string::npos);
}

// The messages the man page quotes are the ones the program writes.
TEST(Documents, TheManPageQuotesTheFileStoresOwnMessages) {
  const std::string manPage = joinedWords(manPageFile());
  const std::string days = testsupport::fixtureStationFile(5);
  const std::size_t thirdLineEnd = days.find("\r\n", days.find("\r\n", days.find("\r\n") + 2) + 2) + 2;
  struct Case {
    const char* what;
    std::string station;
    std::vector<std::string> args;
    const char* says;
    bool readOnly = false;
    const char* stationName = "Rio.agm";
    std::string csv = "";  // written as dias.csv when not empty
    int status = 1;
  };
  const Case cases[] = {
      {"a read-only station file",
       days,
       {"truncate", "Rio", "--after", "29/12/1994"},
       "sem permissão de escrita",
       true},
      {"a name outside the directory",
       days,
       {"export", "sub/"},
       "nome de localidade inválido: um nome de arquivo do diretório atual, sem \"/\""},
      {"--svg over the record",
       days,
       {"report", "Rio", "--from", "1995", "--to", "1995", "--svg", "Rio.agm"},
       "é um arquivo de estação ou a configuração; o gráfico não o substitui"},
      {"a last line without its end",
       days.substr(0, thirdLineEnd - 2),
       {"export", "Rio"},
       "linha 3: a última linha não termina em fim de linha (CR LF)"},
      {"days behind a Ctrl-Z",
       days.substr(0, thirdLineEnd) + "\x1a" + days.substr(thirdLineEnd),
       {"check", "Rio"},
       "2 dias depois de um Ctrl-Z (linha 4, de 31/12/1994 a 1/1/1995), que nenhum leitor vê; apague o Ctrl-Z para "
       "que contem"},
      {"a name that differs in letter case",
       days,
       {"export", "piracicaba"},
       "piracicaba.agm: arquivo de estação inexistente: Piracicaba.agm? (os nomes distinguem maiúsculas)",
       false,
       "Piracicaba.agm"},
      {"a new file beside one that differs in letter case",
       days,
       {"import", "piracicaba", "dias.csv"},
       "aviso: piracicaba.agm é um arquivo novo, ao lado de Piracicaba.agm (os nomes distinguem maiúsculas)",
       false,
       "Piracicaba.agm",
       "1/1/1995,25,20,30,20,8,0,5,100\n",
       0},
      {"an implausible reading",
       days,
       {"import", "Novo", "dias.csv"},
       "Bulbo úmido 27.0 maior que o bulbo seco 25.0",
       false,
       "Rio.agm",
       "1/1/1995,25,27,30,20,8,0,5,100\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedSession session;
    session.writeFile("Config.agm", testsupport::fixtureConfigFile());
    session.writeFile(c.stationName, c.station);
    if (!c.csv.empty()) session.writeFile("dias.csv", c.csv);
    if (c.readOnly) std::filesystem::permissions(session.dir() / c.stationName, std::filesystem::perms::owner_read);
    const clitest::CommandResult run = runCommand(session, c.args);
    EXPECT_EQ(run.exitStatus, c.status);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_NE(manPage.find(joinedWords(roff(c.says))), std::string::npos) << c.says;
  }
}

}  // namespace
