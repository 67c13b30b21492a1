// The screens' table of texts for the problems of files.
#include "kit/problem_text.h"

#include <array>
#include <cerrno>
#include <limits>
#include <utility>
#include <cstring>

#include "console/cp850.h"
#include "numbers/plain_number.h"
#include "records/site_plausibility.h"
#include "kit/file_names.h"
#include "numbers/quoted_excerpt.h"

namespace kit {

namespace {

using store::ProblemKind;

// The screens' texts of the errno values: Portuguese, never the system's English.
const char* ownSystemText(int error, store::FileAccess access) {
  switch (error) {
    case ENOENT: return "arquivo ou diretório inexistente";
    case EACCES:
    case EPERM: return access == store::FileAccess::write ? "sem permissäo de escrita" : "sem permissäo de leitura";
    case ENOSPC: return "sem espaço livre no disco";
    case EROFS: return "sistema de arquivos somente para leitura";
    case EISDIR: return "é um diretório";
    case ENOTDIR: return "parte do caminho näo é um diretório";
    case ENAMETOOLONG: return "nome longo demais";
    case ELOOP: return "links simbólicos demais no caminho";
    case EMLINK: return "links demais";
    case EDQUOT: return "cota de disco esgotada";
    case EIO: return "erro de entrada/saída";
    case EFBIG: return "arquivo grande demais para o sistema de arquivos ou para o limite do processo";
    case EMFILE: return "arquivos abertos demais neste programa (sem descritor livre)";
    case ENFILE: return "arquivos abertos demais no sistema";
    case ENOLCK: return "o sistema näo dá travas de arquivo aqui (sem travas livres ou sem suporte a elas)";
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
    case ENOTEMPTY: return "diretório näo vazio";
    case EOPNOTSUPP: return "operaçäo näo suportada neste sistema de arquivos";
    case ENOSYS: return "funçäo que o sistema näo tem";
    case ETIMEDOUT: return "tempo esgotado";
    case EREMOTEIO: return "erro de entrada/saída no servidor";
    case ENOTCONN: return "sem conexäo com o servidor";
    case EFAULT: return "endereço inválido";
    default: return nullptr;
  }
}

std::string systemText(int error, store::FileAccess access = store::FileAccess::write) {
  if (const char* text = ownSystemText(error, access)) return console::cp(text);
  return console::cp("erro do sistema número ") + std::to_string(error);
}

// A value of Config.agm outside its range: "altitude -1000000000 fora da faixa (de -500 a 9000 m)".
std::string siteValueText(const store::Problem& p) {
  constexpr std::array<std::pair<const char*, const char*>, records::kSiteConfigFields> kValues = {{
      {"bordadura do tanque Classe A", " m"},
      {"albedo", ""},
      {"latitude", " graus"},
      {"altitude", " m"},
      {"longitude", " graus"},
      {"coeficiente a de Angström", ""},
      {"coeficiente b de Angström", ""},
      {"CAD (água disponível no solo)", " mm"},
      {"coeficiente C de Penman", ""},
      {"coeficiente C da radiaçäo solar", ""},
  }};
  const auto field = static_cast<std::size_t>(p.count);
  const auto& [name, unit] = kValues.at(field);
  const records::SiteRange& range = records::siteRange(field);
  const std::string low = numbers::plainStoredValue(range.low);
  std::string within;
  if (range.high == std::numeric_limits<double>::max())
    within = "maior que " + low;
  else
    within = (range.lowOpen ? "maior que " + low + " e até " : "de " + low + " a ") +
             numbers::plainStoredValue(range.high);
  return console::cp(std::string(name) + " ") + console::utf8ToCp850(p.token) +
         console::cp(" fora da faixa (" + within + unit + ")");
}

// What went wrong, without the file.
std::string cause(const store::Problem& p) {
  switch (p.kind) {
    case ProblemKind::none: return {};
    case ProblemKind::systemError: return systemText(p.systemError, p.access);
    case ProblemKind::inDirectory:
      return systemText(p.systemError) + console::cp(" (diretório ") + displayName(p.directory) + ")";
    case ProblemKind::notRegularFile: return console::cp("näo é um arquivo comum");
    case ProblemKind::lockBusy: return console::cp("em uso por outro programa; tente de novo");
    case ProblemKind::incompleteWrite: return console::cp("gravaçäo incompleta");
    case ProblemKind::hiddenText:
      return console::cp("tem um Ctrl-Z antes do fim; um dia gravado depois dele näo seria lido");
    case ProblemKind::readError:
      return console::cp("erro de leitura: ") + systemText(p.systemError, store::FileAccess::read);
    case ProblemKind::badNumber:
      return console::cp("linha ") + std::to_string(p.line) + console::cp(": número inválido ") +
             numbers::quotedExcerpt(p.token, numbers::TextEncoding::singleByte);
    case ProblemKind::numberTooLong:
      return console::cp("linha ") + std::to_string(p.line) + console::cp(": número com mais de 64 caracteres");
    case ProblemKind::unstorable: return console::cp("valor que näo pode ser gravado (fora da faixa)");
    case ProblemKind::tooFewNumbers: return console::cp("menos de dez números (há ") + std::to_string(p.count) + ")";
    case ProblemKind::lineTooShort:
      return console::cp("linha ") + std::to_string(p.line) + console::cp(": só ") + std::to_string(p.count) +
             console::cp(" valores; um dia é uma linha de 19 valores");
    case ProblemKind::lineTooLong:
      return console::cp("linha ") + std::to_string(p.line) +
             console::cp(": mais de 19 valores; um dia é uma linha de 19 valores");
    case ProblemKind::lineWithoutEnd:
      return console::cp("linha ") + std::to_string(p.line) +
             console::cp(": a última linha näo termina em fim de linha (CR LF)");
    case ProblemKind::pipeWithoutReader: return console::cp("é um pipe que nenhum programa abriu para ler em 5 s");
    case ProblemKind::appendNoteStuck:
      return console::cp("a nota de uma gravaçäo interrompida (") + console::utf8ToCp850(p.token) +
             console::cp(") näo pôde ser lida nem desfeita");
    case ProblemKind::startedMeanwhile: return console::cp("outro programa o criou neste meio-tempo");
    case ProblemKind::siteValueOutOfRange: return siteValueText(p);
  }
  return {};
}

}  // namespace

// Builds the message from the inside out: the cause, then the backup prefix, then the file. A full
// disk during the backup of Rio.agm gives "Rio.agm: a cópia de segurança falhou, o arquivo ficou
// como estava: sem espaço livre no disco".
std::string describe(const store::Problem& problem) {
  std::string text = cause(problem);
  if (problem.duringBackup) text = console::cp("a cópia de segurança falhou, o arquivo ficou como estava: ") + text;
  if (problem.path.empty()) return text;
  // The comma leads into a cause that names its line, as in "Rio.agm, linha 2: ..."; the colon
  // introduces the others.
  return displayName(problem.path) + (problem.atLine() ? ", " : ": ") + text;
}

}  // namespace kit
