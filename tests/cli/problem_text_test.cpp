// Problems of the files in the command line's words: UTF-8, "não", names printable.
#include "cli/problem_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "store/problem.h"
#include "support/problems.h"

namespace {

using store::Problem;
using store::ProblemKind;

using testing_support::atLine;

Problem of(ProblemKind kind) { return Problem(kind); }

Problem outOfRange(long field, const char* value) {
  Problem problem(ProblemKind::siteValueOutOfRange);
  problem.count = field;
  problem.token = value;
  return problem;
}

TEST(CommandLineProblemText, EveryKindInItsOwnWords) {
  Problem inDirectory = store::directoryProblem(EACCES, "/");
  const struct {
    Problem problem;
    const char* text;
  } cases[] = {
      {store::systemProblem(ENOENT), "arquivo ou diretório inexistente"},
      {store::systemProblem(EACCES), "sem permissão de escrita"},
      {store::systemProblem(EPERM, store::FileAccess::read), "sem permissão de leitura"},
      {store::systemProblem(ENOSPC), "sem espaço livre no disco"},
      {store::systemProblem(EROFS), "sistema de arquivos somente para leitura"},
      {store::systemProblem(EISDIR), "é um diretório"},
      {store::systemProblem(ENOTDIR), "parte do caminho não é um diretório"},
      {store::systemProblem(ENAMETOOLONG), "nome longo demais"},
      {store::systemProblem(ELOOP), "links simbólicos demais no caminho"},
      {store::systemProblem(EMLINK), "links demais"},
      {store::systemProblem(EDQUOT), "cota de disco esgotada"},
      {store::systemProblem(EIO), "erro de entrada/saída"},
      {inDirectory, "sem permissão de escrita (diretório /)"},
      {of(ProblemKind::notRegularFile), "não é um arquivo comum"},
      {of(ProblemKind::lockBusy), "em uso por outro programa; tente de novo"},
      {of(ProblemKind::incompleteWrite), "gravação incompleta"},
      {of(ProblemKind::hiddenText), "tem um Ctrl-Z antes do fim; um dia gravado depois dele não seria lido"},
      {testing_support::withError(ProblemKind::readError, EACCES), "erro de leitura: sem permissão de leitura"},
      {atLine(ProblemKind::badNumber, 3, "1,5"), "linha 3: número inválido \"1,5\""},
      {atLine(ProblemKind::numberTooLong, 2), "linha 2: número com mais de 64 caracteres"},
      {of(ProblemKind::unstorable), "valor que não pode ser gravado (fora da faixa)"},
      {testing_support::counted(ProblemKind::tooFewNumbers, 7), "menos de dez números (há 7)"},
      {outOfRange(3, "-1000000000"), "altitude -1000000000 fora da faixa (de -500 a 9000 m); corrija com solanta config --alt"},
  };
  for (const auto& c : cases) EXPECT_EQ(cli::describe(c.problem), c.text);
}

// No system text in English inside a Portuguese one: every errno in the program's words,
// and those that were mistaken for others named for what they are.
TEST(CommandLineProblemText, EverySystemErrorInPortuguese) {
  for (int error = 1; error < 134; ++error) {
    const std::string text = cli::describe(store::systemProblem(error));
    EXPECT_EQ(text.find(std::strerror(error)), std::string::npos) << error << ": " << text;
  }
  EXPECT_EQ(cli::describe(store::systemProblem(EMFILE)), "arquivos abertos demais neste programa (sem descritor livre)");
  EXPECT_EQ(cli::describe(store::systemProblem(ENOLCK)),
            "o sistema não dá travas de arquivo aqui (sem travas livres ou sem suporte a elas)");
  EXPECT_EQ(cli::describe(store::systemProblem(EFBIG)),
            "arquivo grande demais para o sistema de arquivos ou para o limite do processo");
  EXPECT_EQ(cli::describe(store::systemProblem(EHWPOISON)), "erro do sistema número " + std::to_string(EHWPOISON));
}

TEST(CommandLineProblemText, TheFileComesFirstWithACommaBeforeItsLine) {
  EXPECT_EQ(cli::describe(store::about("Rio.agm", store::systemProblem(ENOSPC))), "Rio.agm: sem espaço livre no disco");
  EXPECT_EQ(cli::describe(store::about("Rio.agm", atLine(ProblemKind::badNumber, 2, "x"))),
            "Rio.agm, linha 2: número inválido \"x\"");
  EXPECT_EQ(cli::describe(store::about("Config.agm", atLine(ProblemKind::numberTooLong, 4))),
            "Config.agm, linha 4: número com mais de 64 caracteres");
  Problem backup = store::about("Fazenda.agm", store::systemProblem(ENOSPC));
  backup.duringBackup = true;
  EXPECT_EQ(cli::describe(backup),
            "Fazenda.agm: a cópia de segurança falhou, o arquivo ficou como estava: sem espaço livre no disco");
}

TEST(CommandLineProblemText, NamesAreShownAsTheyAreSpelled) {
  // The screens' "ä" is a letter of the name here, never respelled; control bytes and bytes
  // that are not UTF-8 show as characters, so nothing acts on the terminal.
  EXPECT_EQ(cli::describe(store::about("Feijäo.agm", store::systemProblem(EACCES))),
            "Feijäo.agm: sem permissão de escrita");
  EXPECT_EQ(cli::describe(store::about("a\x1b[2J.agm", of(ProblemKind::lockBusy))),
            "a\u2190[2J.agm: em uso por outro programa; tente de novo");
  EXPECT_EQ(cli::describe(store::about("caf\xe9.agm", of(ProblemKind::lockBusy))),
            "caf\u00da.agm: em uso por outro programa; tente de novo");
}

TEST(CommandLineProblemText, FileContentsAreQuotedShortAndPrintable) {
  // A station file's bytes are code page 850 letters; the quote is cut at 20 characters.
  EXPECT_EQ(cli::describe(atLine(ProblemKind::badNumber, 1, std::string(30, 'z') + "\x7f")),
            "linha 1: número inválido \"" + std::string(20, 'z') + "...\"");
  EXPECT_EQ(cli::describe(atLine(ProblemKind::badNumber, 1, "n\x84o\x1b")), "linha 1: número inválido \"näo?\"");
}

}  // namespace
