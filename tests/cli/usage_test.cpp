// --help, --version and the command lines that cannot be run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "support/scripted_session.h"

using clitest::runCommand;
using testsupport::ScriptedSession;

namespace {

// Help must come out the same wherever it is asked for: alone, in its short form, after a command,
// before one, or before a word such as "columns" that is not in the command list of the error
// messages. A word beside --help therefore neither narrows the text nor turns the call into a
// mistake.
TEST(Usage, HelpAndVersionGoToStandardOutput) {
  // The test writes no Config.agm and no station into this session, so neither help nor version
  // may depend on one being there.
  ScriptedSession session;
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"import", "--help"}, {"--help", "import"}, {"--help", "columns", "export"}}) {
    auto help = runCommand(session, args);
    EXPECT_EQ(help.exitStatus, 0);
    // Help that was asked for is a result, so the error stream stays empty; only mistakes write
    // there.
    EXPECT_EQ(help.err, "");
    // The whole list is searched for in every form of the call, so "import --help" has to show the
    // other commands too. The search is by substring: the text around these pieces may change and
    // their order is not checked, but rewording a piece itself fails the test.
    for (const char* command : {"import LOCALIDADE", "export LOCALIDADE", "report LOCALIDADE", "balance LOCALIDADE",
                                "--sep ';'", "--svg", "hargreaves",
                                "check LOCALIDADE", "fao56", "--wind-height", "truncate LOCALIDADE --after D/M/A",
                                "[--replace]", "[--typed]", "import Fazenda fazenda.csv --replace",
                                // the balance's period counts whole years, as the screens do
                                "Parcial com --from e --to, em anos inteiros"})
      EXPECT_NE(help.out.find(command), std::string::npos) << command;
  }
  auto version = runCommand(session, {"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  // SOLANTA_VERSION has to be defined as text when this is compiled. The std::string in front
  // makes the plus signs join text, and the comparison is exact, with one line end and nothing
  // else.
  EXPECT_EQ(version.out, std::string("solanta ") + SOLANTA_VERSION + "\n");
}

// A mistake gets one line that names it, then the pointer to the whole help: the usage text
// would bury the line.
TEST(Usage, BadCommandLinesGiveOneLineAndThePointerToTheHelp) {
  ScriptedSession session;
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"--frobnicate"},
       "comando desconhecido: --frobnicate (comandos: import, export, report, balance, crop, check, truncate, config)"},
      {{"imprt", "Rio", "a.csv"},
       "comando desconhecido: imprt (comandos: import, export, report, balance, crop, check, truncate, config)"},
      {{"import", "Rio"}, "import: faltam argumentos"},
      {{"import", "Rio", "a.csv", "--from", "bdmep"}, "--from aceita só 'inmet' (o arquivo nacional), não 'bdmep'"},
      {{"import", "Rio", "a.csv", "--hour", "0600"}, "--hour aceita 0000, 1200 ou 1800 (UTC), não '0600'"},
      {{"import", "Rio", "a.csv", "--utc-offset", "-3.5"}, "--utc-offset aceita horas inteiras de -12 a 11, não '-3.5'"},
      {{"config", "Rio"}, "config: argumento a mais: Rio"},
      {{"config", "--albedo", "0.2"}, "config precisa de --lat, --lon e --alt (ou de --from ARQUIVO do INMET)"},
      {{"import", "Rio", "a.csv", "--sep", ";"},
       "opção desconhecida para import: --sep (import aceita --implausible, --from, --hour, --utc-offset, --replace, "
       "--fill-gaps)"},
      {{"export", "Rio", "--from"}, "falta o valor de --from"},
      {{"export", "Rio", "--from", "32/1/1995"}, "data inválida em --from (use D/M/A ou A-M-D): 32/1/1995"},
      {{"export", "Rio", "--to", "1995/1/1"}, "data inválida em --to (use D/M/A ou A-M-D): 1995/1/1"},
      {{"export", "Rio", "--sep", "|"}, "--sep aceita ',' ou ';', não '|'"},
      {{"export", "Rio", "--to", "1/1/1995", "--to", "2/1/1995"}, "opção repetida: --to"},
      {{"report", "Rio", "--from", "1995"}, "report precisa de --from ANO e --to ANO"},
      {{"report", "Rio", "--from", "1995", "--to", "19x6"}, "ano inválido em --to: 19x6"},
      {{"balance", "Rio"}, "balance precisa de --method penman|pan|radiation|hargreaves|linacre|fao56"},
      {{"balance", "Rio", "--method", "thornthwaite"},
       "método desconhecido: thornthwaite (use penman|pan|radiation|hargreaves|linacre|fao56)"},
      {{"balance", "Rio", "--method", "pan", "--cad", "0"}, "--cad precisa de um número maior que zero (mm): 0"},
      {{"balance", "Rio", "--method", "pan", "--cad=-50"}, "--cad precisa de um número maior que zero (mm): -50"},
      {{"balance", "Rio", "--method", "pan", "--cad", "cem"}, "--cad precisa de um número maior que zero (mm): cem"},
      {{"report", "Rio", "--cad", "50"},
       "opção desconhecida para report: --cad (report aceita --from, --to, --sep, --method, --svg, --wind-height, --krs)"},
      {{"report", "Rio", "--from", "1995", "--to", "1996", "--method", "fao"},
       "método desconhecido: fao (use penman|pan|radiation|hargreaves|linacre|fao56)"},
      // A fraction of a year would divide the totals by a fraction of the years.
      {{"report", "Rio", "--from", "1995.5", "--to", "1996"}, "ano inválido em --from (um ano inteiro, como 1995): 1995.5"},
      {{"report", "Rio", "--from", "1995", "--to", "1996,5"}, "ano inválido em --to (um ano inteiro, como 1995): 1996,5"},
      {{"report", "Rio", "--from", "1e9", "--to", "1996"}, "ano inválido em --from: 1e9"},
      {{"report", "Rio", "--from", "1000000000", "--to", "1996"},
       "ano inválido em --from (um ano inteiro, como 1995): 1000000000"},
      // A period that ends before it starts holds no day; it is a slip, not an empty period.
      {{"report", "Rio", "--from", "2025", "--to", "2024"},
       "--from 2025 depois de --to 2024: o período vai do primeiro ano ao último"},
      {{"export", "Rio", "--from", "5/1/1995", "--to", "1/1/1995"},
       "--from 5/1/1995 depois de --to 1/1/1995: o período vai da primeira data à última"},
      {{"balance", "Rio", "--method", "pan", "--from", "1996-01-01", "--to", "1/1/1995"},
       "--from 1996-01-01 depois de --to 1/1/1995: o período vai da primeira data à última"},
      // The method picks only the chart's ETo: without a chart it would change nothing.
      {{"report", "Rio", "--from", "1995", "--to", "1996", "--method", "pan"},
       "--method do report vale só com --svg (escolhe a ETo do gráfico)"},
      {{"balance", "Rio", "--method", "pan", "--cad", "80,5,1"}, "--cad precisa de um número maior que zero (mm): 80,5,1"},
      {{"report", "Rio", "--from", "1995", "--to", "1996", "--svg="}, "--svg precisa de um nome de arquivo"},
      {{"balance", "Rio", "--method", "pan", "--from", "1/1/1995"},
       "balance precisa de --from e --to juntos (ou de nenhum dos dois)"},
      {{"export", ""}, "localidade vazia"},
      {{"export", "Rio\xE2\x82\xAC"}, "a localidade tem caracteres fora do código de página 850: Rio"},
      {{"--version", "x"}, "--version não leva argumentos"},
      {{"export", "Rio", "--wind-height", "0.2"}, "--wind-height aceita uma altura de 0.5 a 100 (metros), não '0.2'"},
      {{"report", "Rio", "--from", "1995", "--to", "1996", "--wind-height=x"},
       "--wind-height aceita uma altura de 0.5 a 100 (metros), não 'x'"},
      {{"balance", "Rio", "--method", "fao56", "--wind-height", "100.5"},
       "--wind-height aceita uma altura de 0.5 a 100 (metros), não '100.5'"},
      {{"balance", "Rio", "--method", "penman", "--wind-height", "10"}, "--wind-height vale só com --method fao56"},
      {{"export", "Rio", "--typed", "--wind-height", "10"}, "--wind-height não vale com --typed (sem a coluna etoFao56)"},
      {{"export", "Rio", "--krs", "0.05"},
       "--krs aceita um coeficiente de 0.1 a 0.3 (0.16 no interior, 0.19 no litoral), não '0.05'"},
      {{"report", "Rio", "--from", "1995", "--to", "1996", "--krs=alto"},
       "--krs aceita um coeficiente de 0.1 a 0.3 (0.16 no interior, 0.19 no litoral), não 'alto'"},
      {{"balance", "Rio", "--method", "penman", "--krs", "0.19"}, "--krs vale só com --method fao56"},
      {{"export", "Rio", "--typed", "--krs", "0.19"}, "--krs não vale com --typed (sem a coluna etoFao56)"},
      {{"check"}, "check: faltam argumentos"},
      {{"check", "Rio", "--wind-height", "10"}, "opção desconhecida para check: --wind-height (check aceita --from, --to, --sep, --mark-missing, --missing, --undo)"},
      {{"check", "Rio", "--to", "1/13/1995"}, "data inválida em --to (use D/M/A ou A-M-D): 1/13/1995"},
      {{"truncate", "Rio"}, "truncate precisa de --after D/M/A"},
      {{"truncate", "Rio", "--after", "31/2"}, "data inválida em --after (use D/M/A ou A-M-D): 31/2"},
      // A day its month does not have, by the station's calendar (every fourth year a leap year).
      {{"truncate", "Rio", "--after", "31/4/2000"}, "data inexistente em --after: 31/4/2000 (o mês 4/2000 tem 30 dias)"},
      {{"export", "Rio", "--from", "29/2/1997"}, "data inexistente em --from: 29/2/1997 (o mês 2/1997 tem 28 dias)"},
      {{"check", "Rio", "--from", "1/1/1900", "--to", "30/2/1900"},
       "data inexistente em --to: 30/2/1900 (o mês 2/1900 tem 29 dias)"},
      {{"truncate", "Rio", "a.csv", "--after", "1/1/1995"}, "truncate: argumento a mais: a.csv"},
      {{"import", "Rio", "a.csv", "--replace=sim"}, "--replace não leva valor"},
      {{"export", "Rio", "--typed", "--typed"}, "opção repetida: --typed"},
      {{"export", "Rio", "--replace"}, "opção desconhecida para export: --replace (export aceita --from, --to, --sep, --wind-height, --krs, --typed)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    auto result = runCommand(session, c.args);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "solanta: " + c.error + "\nsolanta --help\n");
  }
}

// The session is driven by keys instead of arguments: "5" at the main menu ends the program.
TEST(Usage, NoArgumentsIsTheInteractiveProgram) {
  ScriptedSession session;
  auto run = session.run("5");
  EXPECT_EQ(run.exitStatus, 0);
  // The exit status alone would not show that the menus ran; the last screen, compared with the
  // stored closing screen, does.
  EXPECT_TRUE(testsupport::matchesGolden(run.lastScreen(), "app", "closing_screen"));
}

}  // namespace
