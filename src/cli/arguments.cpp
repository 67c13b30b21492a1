// Parsing the command line into one invocation.
#include "cli/arguments.h"

#include <map>
#include <string_view>

#include "console/cp850.h"
#include "core/number_syntax.h"

namespace cli {

namespace {

struct MethodName {
  std::string_view name;
  balance::EtoMethod method;
};

constexpr MethodName kMethods[] = {
    {"penman", balance::EtoMethod::penman},         {"pan", balance::EtoMethod::pan},
    {"radiation", balance::EtoMethod::radiation},   {"hargreaves", balance::EtoMethod::hargreaves},
    {"linacre", balance::EtoMethod::linacre},
};

// Options taking a value, per command.
const std::map<CommandKind, std::vector<std::string_view>> kOptions = {
    {CommandKind::importDays, {}},
    {CommandKind::exportDays, {"--from", "--to", "--sep"}},
    {CommandKind::climateReport, {"--from", "--to", "--sep"}},
    {CommandKind::waterBalance, {"--from", "--to", "--sep", "--method", "--svg"}},
};

const std::map<std::string_view, CommandKind> kCommands = {
    {"import", CommandKind::importDays},
    {"export", CommandKind::exportDays},
    {"report", CommandKind::climateReport},
    {"balance", CommandKind::waterBalance},
};

std::size_t positionalCount(CommandKind kind) { return kind == CommandKind::importDays ? 2 : 1; }

ParsedArguments failure(std::string reason) { return {std::nullopt, std::move(reason)}; }

ParsedArguments only(CommandKind kind) {
  Invocation inv;
  inv.kind = kind;
  return {inv, {}};
}

// A date option: D/M/Y or Y-M-D of a real calendar day (1-31, 1-12).
std::optional<DateFields> dateOption(const std::string& text) {
  std::optional<DateFields> date = parseDateText(text);
  if (!date || date->day < 1 || date->day > 31 || date->month < 1 || date->month > 12)
    return std::nullopt;
  return date;
}

}  // namespace

ParsedArguments parseArguments(const std::vector<std::string>& args) {
  if (args.empty()) return failure("falta o comando");
  for (const std::string& arg : args)
    if (arg == "--help" || arg == "-h") return only(CommandKind::help);
  if (args[0] == "--version") {
    if (args.size() > 1) return failure("--version não leva argumentos");
    return only(CommandKind::version);
  }
  auto command = kCommands.find(args[0]);
  if (command == kCommands.end()) return failure("comando desconhecido: " + args[0]);

  Invocation inv;
  inv.kind = command->second;
  const std::vector<std::string_view>& allowed = kOptions.at(inv.kind);
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      positional.push_back(arg);
      continue;
    }
    std::string name = arg;
    std::string value;
    bool hasValue = false;
    if (std::size_t eq = arg.find('='); eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      hasValue = true;
    }
    bool known = false;
    for (std::string_view option : allowed) known = known || option == name;
    if (!known) return failure("opção desconhecida para " + args[0] + ": " + name);
    if (!hasValue) {
      if (i + 1 >= args.size()) return failure("falta o valor de " + name);
      value = args[++i];
    }
    if (!options.emplace(name, value).second) return failure("opção repetida: " + name);
  }
  if (positional.size() != positionalCount(inv.kind))
    return failure(args[0] + (positional.size() < positionalCount(inv.kind)
                                  ? ": faltam argumentos"
                                  : ": argumento a mais: " + positional.back()));

  // The location as a dialog holds it: CP850. A name CP850 cannot spell would name
  // another file than the one given.
  inv.location = console::utf8ToCp850(positional[0]);
  if (inv.location.empty()) return failure("localidade vazia");
  if (console::cp850ToUtf8(inv.location) != positional[0])
    return failure("a localidade tem caracteres fora do código de página 850: " +
                   console::cp850ToUtf8(inv.location));
  if (inv.kind == CommandKind::importDays) inv.csvPath = positional[1];

  if (auto sep = options.find("--sep"); sep != options.end()) {
    if (sep->second == ",") inv.separator = Separator::comma;
    else if (sep->second == ";") inv.separator = Separator::semicolon;
    else return failure("--sep aceita ',' ou ';', não '" + sep->second + "'");
  }

  const bool hasFrom = options.count("--from") > 0;
  const bool hasTo = options.count("--to") > 0;
  if (inv.kind == CommandKind::climateReport) {
    if (!hasFrom || !hasTo) return failure("report precisa de --from ANO e --to ANO");
    std::optional<double> from = core::parseTypedNumber(options["--from"]);
    std::optional<double> to = core::parseTypedNumber(options["--to"]);
    if (!from) return failure("ano inválido em --from: " + options["--from"]);
    if (!to) return failure("ano inválido em --to: " + options["--to"]);
    inv.fromYear = *from;
    inv.toYear = *to;
  } else if (hasFrom || hasTo) {
    if (inv.kind == CommandKind::waterBalance && hasFrom != hasTo)
      return failure("balance precisa de --from e --to juntos (ou de nenhum dos dois)");
    if (hasFrom && !(inv.fromDate = dateOption(options["--from"])))
      return failure("data inválida em --from (use D/M/A ou A-M-D): " + options["--from"]);
    if (hasTo && !(inv.toDate = dateOption(options["--to"])))
      return failure("data inválida em --to (use D/M/A ou A-M-D): " + options["--to"]);
  }

  if (inv.kind == CommandKind::waterBalance) {
    auto method = options.find("--method");
    if (method == options.end())
      return failure("balance precisa de --method penman|pan|radiation|hargreaves|linacre");
    bool found = false;
    for (const MethodName& m : kMethods) {
      if (m.name == method->second) {
        inv.method = m.method;
        found = true;
      }
    }
    if (!found) return failure("método desconhecido: " + method->second);
    if (auto svg = options.find("--svg"); svg != options.end()) {
      if (svg->second.empty()) return failure("--svg precisa de um nome de arquivo");
      inv.svgPath = svg->second;
    }
  }
  return {inv, {}};
}

}  // namespace cli
