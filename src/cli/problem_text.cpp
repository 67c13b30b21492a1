// The command line's table of texts for the problems of files.
#include "cli/problem_text.h"

#include <cerrno>
#include <cstring>

#include "cli/site_options.h"
#include "console/cp850.h"
#include "numbers/quoted_excerpt.h"

namespace cli {

namespace {

using store::ProblemKind;

// The command line's texts of the errno values: Portuguese, never the system's English.
const char* ownSystemText(int error, store::FileAccess access) {
  switch (error) {
    case ENOENT: return "arquivo ou diretório inexistente";
    case EACCES:
    case EPERM: return access == store::FileAccess::write ? "sem permissão de escrita" : "sem permissão de leitura";
    case ENOSPC: return "sem espaço livre no disco";
    case EROFS: return "sistema de arquivos somente para leitura";
    case EISDIR: return "é um diretório";
    case ENOTDIR: return "parte do caminho não é um diretório";
    case ENAMETOOLONG: return "nome longo demais";
    case ELOOP: return "links simbólicos demais no caminho";
    case EMLINK: return "links demais";
    case EDQUOT: return "cota de disco esgotada";
    case EIO: return "erro de entrada/saída";
    case EFBIG: return "arquivo grande demais para o sistema de arquivos ou para o limite do processo";
    case EMFILE: return "arquivos abertos demais neste programa (sem descritor livre)";
    case ENFILE: return "arquivos abertos demais no sistema";
    case ENOLCK: return "o sistema não dá travas de arquivo aqui (sem travas livres ou sem suporte a elas)";
    case ENOMEM: return "memória insuficiente";
    case ESTALE: return "referência vencida a um arquivo de rede: o arquivo mudou no servidor";
    case EBUSY: return "dispositivo ou recurso ocupado";
    case ETXTBSY: return "arquivo em uso como programa";
    case EEXIST: return "já existe";
    case EXDEV: return "em outro sistema de arquivos";
    case ENODEV: return "dispositivo inexistente";
    case ENXIO: return "dispositivo ou endereço inexistente";
    case EPIPE: return "pipe sem leitor";
    case EAGAIN: return "recurso temporariamente indisponível";
    case EINTR: return "interrompido por um sinal";
    case EINVAL: return "argumento inválido";
    case EOVERFLOW: return "valor grande demais para o sistema";
    case EBADF: return "descritor de arquivo inválido";
    case ENOTEMPTY: return "diretório não vazio";
    case EOPNOTSUPP: return "operação não suportada neste sistema de arquivos";
    case ENOSYS: return "função que o sistema não tem";
    case ETIMEDOUT: return "tempo esgotado";
    case EREMOTEIO: return "erro de entrada/saída no servidor";
    case ENOTCONN: return "sem conexão com o servidor";
    case EFAULT: return "endereço inválido";
    default: return nullptr;
  }
}

std::string systemText(int error, store::FileAccess access = store::FileAccess::write) {
  if (const char* text = ownSystemText(error, access)) return text;
  return "erro do sistema número " + std::to_string(error);
}

// What went wrong, without the file.
std::string cause(const store::Problem& p) {
  switch (p.kind) {
    case ProblemKind::none: return {};
    case ProblemKind::systemError: return systemText(p.systemError, p.access);
    case ProblemKind::inDirectory: return systemText(p.systemError) + " (diretório " + printable(p.directory) + ")";
    case ProblemKind::notRegularFile: return "não é um arquivo comum";
    case ProblemKind::lockBusy: return "em uso por outro programa; tente de novo";
    case ProblemKind::incompleteWrite: return "gravação incompleta";
    case ProblemKind::hiddenText: return "tem um Ctrl-Z antes do fim; um dia gravado depois dele não seria lido";
    case ProblemKind::readError: return "erro de leitura: " + systemText(p.systemError, store::FileAccess::read);
    case ProblemKind::badNumber:
      // The station files' bytes are read as the screens read them, one code page 850 letter each.
      return "linha " + std::to_string(p.line) + ": número inválido " +
             console::cp850ToUtf8(numbers::quotedExcerpt(p.token, numbers::TextEncoding::singleByte));
    case ProblemKind::numberTooLong: return "linha " + std::to_string(p.line) + ": número com mais de 64 caracteres";
    case ProblemKind::unstorable: return "valor que não pode ser gravado (fora da faixa)";
    case ProblemKind::tooFewNumbers: return "menos de dez números (há " + std::to_string(p.count) + ")";
    case ProblemKind::lineTooShort:
      return "linha " + std::to_string(p.line) + ": só " + std::to_string(p.count) +
             " valores; um dia é uma linha de 19 valores";
    case ProblemKind::lineTooLong:
      return "linha " + std::to_string(p.line) + ": mais de 19 valores; um dia é uma linha de 19 valores";
    case ProblemKind::lineWithoutEnd:
      return "linha " + std::to_string(p.line) + ": a última linha não termina em fim de linha (CR LF)";
    case ProblemKind::pipeWithoutReader: return "é um pipe que nenhum programa abriu para ler em 5 s";
    case ProblemKind::appendNoteStuck:
      return "a nota de uma gravação interrompida (" + printable(p.token) + ") não pôde ser lida nem desfeita";
    case ProblemKind::startedMeanwhile: return "outro programa o criou neste meio-tempo";
    case ProblemKind::siteValueOutOfRange: {
      const SiteOption& option = siteOptions().at(static_cast<std::size_t>(p.count));
      return std::string(option.name) + " " + printable(p.token) + " fora da faixa (" +
             siteRangeText(static_cast<std::size_t>(p.count)) + "); corrija com solanta config " +
             std::string(option.option);
    }
  }
  return {};
}

}  // namespace

// Whatever the input holds, the result is made only of what cp850ToUtf8 puts out.
std::string printable(const std::string& text) { return console::cp850ToUtf8(console::utf8ToCp850(text)); }

std::string describe(const store::Problem& problem) {
  std::string text = cause(problem);
  if (problem.duringBackup) text = "a cópia de segurança falhou, o arquivo ficou como estava: " + text;
  if (problem.path.empty()) return text;
  return printable(problem.path) + (problem.atLine() ? ", " : ": ") + text;
}

}  // namespace cli
