// The archive's problems and findings in the command line's words (UTF-8).
#pragma once

#include <string>

#include "archive/archive_problem.h"

namespace cli {

// "dados.txt, linha 20: outra estação (80001) ..."; empty for a reading the receiver stopped.
std::string archiveProblemText(const archive::ArchiveProblem& problem);

// "aviso: dados.txt, linha 5879: a última linha não é uma linha de dados ...": a last line
// left out.
std::string archiveNoticeText(const archive::ArchiveNotice& notice);

}  // namespace cli
