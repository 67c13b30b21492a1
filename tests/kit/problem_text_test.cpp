// Problems of the files in the screens' words: code page 850 with the screens' "ä" spellings.
#include "kit/problem_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "console/cp850.h"
#include "kit/file_names.h"
#include "records/station_name.h"
#include "store/problem.h"
#include "support/problems.h"

namespace {

using console::cp;
using store::Problem;
using store::ProblemKind;

using testing_support::atLine;

// A problem with nothing but its kind. Kinds whose text quotes a line, a count or a system error
// are built with the support helpers instead.
Problem of(ProblemKind kind) { return Problem(kind); }

Problem outOfRange(long field, const char* value) {
  Problem problem(ProblemKind::siteValueOutOfRange);
  problem.count = field;
  problem.token = value;
  return problem;
}

TEST(ScreenProblemText, EveryKindInTheScreensWords) {
  const struct {
    Problem problem;
    const char* utf8Text;  // as written in the source; the screen gets its code page 850 form
  } cases[] = {
      {store::systemProblem(ENOENT), "arquivo ou diretório inexistente"},
      {store::systemProblem(EACCES), "sem permissäo de escrita"},
      {store::systemProblem(EACCES, store::FileAccess::read), "sem permissäo de leitura"},
      {store::systemProblem(ENOSPC), "sem espaço livre no disco"},
      {store::systemProblem(EROFS), "sistema de arquivos somente para leitura"},
      {store::systemProblem(EISDIR), "é um diretório"},
      {store::systemProblem(ENOTDIR), "parte do caminho näo é um diretório"},
      {store::systemProblem(ENAMETOOLONG), "nome longo demais"},
      {store::systemProblem(ELOOP), "links simbólicos demais no caminho"},
      {store::systemProblem(EMLINK), "links demais"},
      {store::systemProblem(EDQUOT), "cota de disco esgotada"},
      {store::systemProblem(EIO), "erro de entrada/saída"},
      {store::directoryProblem(ENOSPC, "/"), "sem espaço livre no disco (diretório /)"},
      {of(ProblemKind::notRegularFile), "näo é um arquivo comum"},
      {of(ProblemKind::lockBusy), "em uso por outro programa; tente de novo"},
      {of(ProblemKind::incompleteWrite), "gravaçäo incompleta"},
      {of(ProblemKind::hiddenText), "tem um Ctrl-Z antes do fim; um dia gravado depois dele näo seria lido"},
      {testing_support::withError(ProblemKind::readError, EIO), "erro de leitura: erro de entrada/saída"},
      {atLine(ProblemKind::badNumber, 3, "1,5"), "linha 3: número inválido \"1,5\""},
      {atLine(ProblemKind::numberTooLong, 2), "linha 2: número com mais de 64 caracteres"},
      {of(ProblemKind::unstorable), "valor que näo pode ser gravado (fora da faixa)"},
      {testing_support::counted(ProblemKind::tooFewNumbers, 0), "menos de dez números (há 0)"},
      {outOfRange(3, "-1000000000"), "altitude -1000000000 fora da faixa (de -500 a 9000 m)"},
  };
  for (const auto& c : cases) EXPECT_EQ(kit::describe(c.problem), cp(c.utf8Text)) << c.utf8Text;
}

// No system text in English inside a Portuguese one, on the screens either.
TEST(ScreenProblemText, EverySystemErrorInPortuguese) {
  for (int error = 1; error < 134; ++error) {
    const std::string text = kit::describe(store::systemProblem(error));
    EXPECT_EQ(text.find(std::strerror(error)), std::string::npos) << error << ": " << text;
  }
  EXPECT_EQ(kit::describe(store::systemProblem(EMFILE)), cp("arquivos abertos demais neste programa (sem descritor livre)"));
  EXPECT_EQ(kit::describe(store::systemProblem(ENOLCK)),
            cp("o sistema näo dá travas de arquivo aqui (sem travas livres ou sem suporte a elas)"));
}

// Without a line number the file name is followed by a colon. With one, the line comes between
// them, as in "Rio.agm, linha 2:".
TEST(ScreenProblemText, TheFileComesFirstWithACommaBeforeItsLine) {
  EXPECT_EQ(kit::describe(store::about("Ribeirão.agm", store::systemProblem(EROFS))),
            cp("Ribeirão.agm: sistema de arquivos somente para leitura"));
  EXPECT_EQ(kit::describe(store::about("Rio.agm", atLine(ProblemKind::badNumber, 2, "x"))),
            cp("Rio.agm, linha 2: número inválido \"x\""));
  // The backup flag is set on the finished problem. Its phrase goes between the file name and the
  // cause, and the directory still closes the message.
  Problem backup = store::about("Fazenda.agm", store::directoryProblem(EACCES, "/"));
  backup.duringBackup = true;
  EXPECT_EQ(kit::describe(backup),
            cp("Fazenda.agm: a cópia de segurança falhou, o arquivo ficou como estava: sem permissäo de "
               "escrita (diretório /)"));
}

// Thirty letters are cut to 20 and "...". The control byte after them falls in the part cut off,
// so no question mark appears. The escapes \xa3 and \xa0 are "ú" and "á" in code page 850.
TEST(ScreenProblemText, FileContentsAreQuotedShortWithControlBytesShownAsQuestionMarks) {
  EXPECT_EQ(kit::describe(atLine(ProblemKind::badNumber, 1, std::string(30, 'z') + "\x7f")),
            "linha 1: n\xa3mero inv\xa0lido \"" + std::string(20, 'z') + "...\"");
  // The byte \xe7 comes from the file and is shown unconverted; only the control byte \x1b becomes
  // "?". It is joined on outside cp(), which is given UTF-8 text, and this byte alone is not valid
  // UTF-8.
  EXPECT_EQ(kit::describe(atLine(ProblemKind::badNumber, 1, "\xe7\x1b")),
            cp("linha 1: número inválido \"") + "\xe7?\"");
}

TEST(ScreenFileNames, TypedNamesAreUtf8OnDiskAndComeBackAsTyped) {
  const std::string typed = cp("Ribeirão.agm");
  ASSERT_EQ(typed.size(), 12u);  // one byte per character
  const records::StationName station(typed, records::NameEncoding::cp850);
  EXPECT_EQ(station.path(), "Ribeirão.agm");
  EXPECT_EQ(kit::displayName(station.path()), typed);
  EXPECT_EQ(kit::displayName("caf\xe9.agm"), "caf\xe9.agm");  // not UTF-8: bytes kept
}

}  // namespace
