// The archive's problems in the command line's words.
#include "cli/archive_messages.h"

#include "archive/archive_lines.h"
#include "cli/import_rows.h"
#include "cli/problem_text.h"
#include "numbers/quoted_excerpt.h"

namespace cli {

namespace {

std::string quoted(const std::string& text) { return numbers::quotedExcerpt(text, numbers::TextEncoding::utf8); }

// The column names are long ("TEMPERATURA DO AR - BULBO SECO, HORARIA (°C)"): quoted whole.
std::string columnName(const std::string& name) { return "\"" + printable(name) + "\""; }

}  // namespace

std::string archiveProblemText(const archive::ArchiveProblem& p) {
  using archive::ArchiveFault;
  const std::string at = p.file + (p.line > 0 ? ", linha " + std::to_string(p.line) : "") + ": ";
  switch (p.fault) {
    case ArchiveFault::cannotOpen:
    case ArchiveFault::readError: return p.file + ": " + readErrorText(p.error);
    case ArchiveFault::lineTooLong:
      return at + "linha com mais de " + std::to_string(records::kLongestTextLine) +
             " caracteres: não é um arquivo do INMET";
    case ArchiveFault::notAnArchive:
      return p.file +
             ": não é um arquivo do INMET (BDMEP): a primeira linha não abre nenhum dos cabeçalhos do arquivo "
             "nacional (\"BDMEP - INMET\" entre tracejados, \"Nome:\" ou \"REGIAO:;\")";
    case ArchiveFault::noColumnHeader:
      return at + "o cabeçalho do INMET termina sem a linha dos nomes das colunas (Data;Hora;...)";
    case ArchiveFault::unknownUnit: return at + "coluna " + columnName(p.column) + " numa unidade desconhecida";
    case ArchiveFault::noDateColumn: return at + "nenhuma das colunas é a data: não sei ler estas colunas";
    case ArchiveFault::noHourColumn: return at + "falta a coluna da hora (UTC) das linhas horárias";
    case ArchiveFault::noReadingColumn:
      return at + "nenhuma coluna de leitura conhecida (temperatura, chuva, umidade, vento, radiação, insolação)";
    case ArchiveFault::unnamedCells:
    case ArchiveFault::missingCells:
      return at + p.value + " campos, mas o cabeçalho dá nome a " + p.expected +
             " colunas (uma linha danificada no meio do arquivo: corrija-a ou baixe o arquivo de novo)";
    case ArchiveFault::badDate: return at + "data inválida " + quoted(p.value) + " na coluna " + columnName(p.column);
    case ArchiveFault::badHour:
      return at + "hora inválida " + quoted(p.value) + " na coluna " + columnName(p.column) + " (0000 a 2300 UTC)";
    case ArchiveFault::badValue:
      return at + "número inválido " + quoted(p.value) + " na coluna " + columnName(p.column);
    case ArchiveFault::secondStation:
      return at + "estação " + quoted(p.value) + " depois da estação " + quoted(p.expected) +
             ": um arquivo de estação guarda uma estação só";
    case ArchiveFault::outOfOrder:
      return at + p.value + " depois de " + p.expected + " (linhas fora de ordem, ou arquivos que se sobrepõem)";
    case ArchiveFault::repeatedRow: return at + p.value + " repetida";
    case ArchiveFault::differentLayouts:
      return p.file + ": outro tipo de arquivo do INMET que " + p.expected + "; importe cada tipo à parte";
    case ArchiveFault::noRows: return p.file + ": nenhuma linha de dados depois do cabeçalho";
    case ArchiveFault::monthlyFile:
      return p.file + ": é um arquivo " + p.value + " do INMET: a importação lê dias; baixe os dados diários";
    case ArchiveFault::stopped: break;
  }
  return {};
}

std::string archiveNoticeText(const archive::ArchiveNotice& notice) {
  const archive::ArchiveProblem& p = notice.problem;
  std::string why;
  switch (p.fault) {
    case archive::ArchiveFault::unnamedCells:
    case archive::ArchiveFault::missingCells:
      why = p.value + (p.value == "1" ? " campo de " : " campos de ") + p.expected;
      break;
    case archive::ArchiveFault::badDate: why = "sem data"; break;
    case archive::ArchiveFault::badHour: why = "sem hora"; break;
    default: why = "valor inválido na coluna " + columnName(p.column); break;
  }
  return "aviso: " + p.file + ", linha " + std::to_string(p.line) + ": a última linha não é uma linha de dados (" +
         quoted(notice.text) + ", " + why + "): deixada de fora; os dias antes dela foram lidos";
}

}  // namespace cli
