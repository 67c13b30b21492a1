// Parsing the command line into one invocation: the words are first split into
// positional arguments and options by the command's table row, then the command's own
// check turns them into an Invocation.
#include "cli/arguments.h"

#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "eto/eto_method.h"
#include "console/cp850.h"
#include "numbers/number_syntax.h"

namespace cli {

namespace {

// The words of one command line after its command name.
struct Words {
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;  // options that take a value
  std::set<std::string> flags;                // options that stand alone
};

using Failure = std::optional<std::string>;  // a reason, or nothing when all is well
using CommandCheck = std::function<Failure(Words&, Invocation&)>;

struct CommandRow {
  std::string_view name;
  CommandKind kind;
  std::size_t positionalCount;
  std::vector<std::string_view> valueOptions;
  std::vector<std::string_view> flagOptions;
  CommandCheck check;
};

bool listed(const std::vector<std::string_view>& names, std::string_view name) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

// "--name value", "--name=value" for the row's value options, "--name" for its flags.
std::variant<Words, std::string> splitWords(const CommandRow& row, const std::vector<std::string>& args) {
  Words words;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      words.positional.push_back(arg);
      continue;
    }
    const std::size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    if (listed(row.flagOptions, name)) {
      if (eq != std::string::npos) return name + " não leva valor";
      if (!words.flags.insert(name).second) return "opção repetida: " + name;
      continue;
    }
    if (!listed(row.valueOptions, name)) return "opção desconhecida para " + args[0] + ": " + name;
    std::string value;
    if (eq != std::string::npos) {
      value = arg.substr(eq + 1);
    } else {
      if (i + 1 >= args.size()) return "falta o valor de " + name;
      value = args[++i];
    }
    if (!words.values.emplace(name, value).second) return "opção repetida: " + name;
  }
  if (words.positional.size() != row.positionalCount)
    return args[0] + (words.positional.size() < row.positionalCount
                          ? ": faltam argumentos"
                          : ": argumento a mais: " + words.positional.back());
  return words;
}

// The location as a dialog holds it: CP850. A name CP850 cannot spell would name
// another file than the one given.
Failure readLocation(const Words& words, Invocation& inv) {
  inv.location = console::utf8ToCp850(words.positional[0]);
  if (inv.location.empty()) return "localidade vazia";
  if (console::cp850ToUtf8(inv.location) != words.positional[0])
    return "a localidade tem caracteres fora do código de página 850: " + console::cp850ToUtf8(inv.location);
  return {};
}

Failure readSeparator(const Words& words, Invocation& inv) {
  auto sep = words.values.find("--sep");
  if (sep == words.values.end()) return {};
  if (sep->second == ",") inv.separator = Separator::comma;
  else if (sep->second == ";") inv.separator = Separator::semicolon;
  else return "--sep aceita ',' ou ';', não '" + sep->second + "'";
  return {};
}

// A date option: D/M/Y or Y-M-D of a real calendar day (1-31, 1-12).
std::optional<records::Date> dateOption(const std::string& text) {
  std::optional<records::Date> date = records::parseDateText(text);
  if (!date || date->day < 1 || date->day > 31 || date->month < 1 || date->month > 12)
    return std::nullopt;
  return date;
}

Failure readDates(Words& words, Invocation& inv) {
  if (words.values.count("--from") && !(inv.fromDate = dateOption(words.values["--from"])))
    return "data inválida em --from (use D/M/A ou A-M-D): " + words.values["--from"];
  if (words.values.count("--to") && !(inv.toDate = dateOption(words.values["--to"])))
    return "data inválida em --to (use D/M/A ou A-M-D): " + words.values["--to"];
  return {};
}

Failure readYears(Words& words, Invocation& inv) {
  if (!words.values.count("--from") || !words.values.count("--to"))
    return "report precisa de --from ANO e --to ANO";
  std::optional<double> from = numbers::parseTypedNumber(words.values["--from"]);
  std::optional<double> to = numbers::parseTypedNumber(words.values["--to"]);
  if (!from) return "ano inválido em --from: " + words.values["--from"];
  if (!to) return "ano inválido em --to: " + words.values["--to"];
  inv.fromYear = *from;
  inv.toYear = *to;
  return {};
}

// --method: required by the balance, optional in the report (its chart's ETo, Penman
// unless named).
Failure readMethod(const Words& words, Invocation& inv, bool required) {
  auto method = words.values.find("--method");
  if (method == words.values.end())
    return required ? Failure("balance precisa de --method " + eto::methodNameList()) : Failure();
  std::optional<eto::EtoMethod> found = eto::methodNamed(method->second);
  if (!found) return "método desconhecido: " + method->second;
  inv.method = *found;
  return {};
}

// --cad: the soil water capacity of the balance, mm, above zero.
Failure readCapacity(const Words& words, Invocation& inv) {
  auto cad = words.values.find("--cad");
  if (cad == words.values.end()) return {};
  std::optional<double> capacity = numbers::parseTypedNumber(cad->second);
  if (!capacity || !(*capacity > 0)) return "--cad precisa de um número maior que zero (mm): " + cad->second;
  inv.soilWaterCapacity = *capacity;
  return {};
}

Failure readSvgPath(const Words& words, Invocation& inv) {
  auto svg = words.values.find("--svg");
  if (svg == words.values.end()) return {};
  if (svg->second.empty()) return "--svg precisa de um nome de arquivo";
  inv.svgPath = svg->second;
  return {};
}

// The anemometer heights (m) that FAO-56 eq. 47 is taken to hold for.
constexpr double kLowestWindHeight = 0.5;
constexpr double kHighestWindHeight = 100;

Failure readWindHeight(const Words& words, Invocation& inv) {
  auto height = words.values.find("--wind-height");
  if (height == words.values.end()) return {};
  std::optional<double> metres = numbers::parseTypedNumber(height->second);
  if (!metres || *metres < kLowestWindHeight || *metres > kHighestWindHeight)
    return "--wind-height aceita uma altura de 0.5 a 100 (metros), não '" + height->second + "'";
  inv.windHeight = *metres;
  return {};
}

// The first reason among the steps, in order.
Failure firstFailure(std::initializer_list<std::function<Failure()>> steps) {
  for (const auto& step : steps)
    if (Failure failure = step()) return failure;
  return {};
}

Failure checkImport(Words& words, Invocation& inv) {
  inv.csvPath = words.positional[1];
  inv.replace = words.flags.count("--replace") > 0;
  inv.fillGaps = words.flags.count("--fill-gaps") > 0;
  return firstFailure({[&] { return readLocation(words, inv); },
                       [&]() -> Failure {
                         auto implausible = words.values.find("--implausible");
                         if (implausible == words.values.end()) return {};
                         if (implausible->second != "missing")
                           return "--implausible aceita só missing (a leitura implausível gravada como faltante), "
                                  "não '" + implausible->second + "'";
                         inv.implausibleMissing = true;
                         return {};
                       }});
}

// check: the location, the separator and an optional period.
Failure checkRecordCommand(Words& words, Invocation& inv) {
  return firstFailure({[&] { return readLocation(words, inv); }, [&] { return readSeparator(words, inv); },
                       [&] { return readDates(words, inv); }});
}

Failure checkExport(Words& words, Invocation& inv) {
  inv.typed = words.flags.count("--typed") > 0;
  return firstFailure({[&] { return checkRecordCommand(words, inv); },
                       [&]() -> Failure {
                         // The typed columns have no FAO-56 value for the height to change.
                         if (inv.typed && words.values.count("--wind-height"))
                           return "--wind-height não vale com --typed (sem a coluna etoFao56)";
                         return readWindHeight(words, inv);
                       }});
}

Failure checkTruncate(Words& words, Invocation& inv) {
  return firstFailure({[&] { return readLocation(words, inv); },
                       [&]() -> Failure {
                         auto after = words.values.find("--after");
                         if (after == words.values.end()) return "truncate precisa de --after D/M/A";
                         if (!(inv.afterDate = dateOption(after->second)))
                           return "data inválida em --after (use D/M/A ou A-M-D): " + after->second;
                         return {};
                       }});
}

Failure checkReport(Words& words, Invocation& inv) {
  return firstFailure({[&] { return readLocation(words, inv); }, [&] { return readSeparator(words, inv); },
                       [&] { return readYears(words, inv); }, [&] { return readMethod(words, inv, false); },
                       [&] { return readSvgPath(words, inv); }, [&] { return readWindHeight(words, inv); }});
}

Failure checkBalance(Words& words, Invocation& inv) {
  return firstFailure({[&] { return readLocation(words, inv); },
                       [&] { return readSeparator(words, inv); },
                       [&]() -> Failure {
                         if (words.values.count("--from") != words.values.count("--to"))
                           return "balance precisa de --from e --to juntos (ou de nenhum dos dois)";
                         return readDates(words, inv);
                       },
                       [&] { return readMethod(words, inv, true); }, [&] { return readCapacity(words, inv); },
                       [&] { return readSvgPath(words, inv); },
                       [&]() -> Failure {
                         // The stored estimates have no wind height to bring the wind from.
                         if (words.values.count("--wind-height") && inv.method != eto::EtoMethod::fao56)
                           return "--wind-height vale só com --method fao56";
                         return readWindHeight(words, inv);
                       }});
}

// One row per command: its name, its positional arguments, its options and its check.
const std::vector<CommandRow>& commandTable() {
  static const std::vector<CommandRow> rows = {
      {"import", CommandKind::importDays, 2, {"--implausible"}, {"--replace", "--fill-gaps"}, checkImport},
      {"export", CommandKind::exportDays, 1, {"--from", "--to", "--sep", "--wind-height"}, {"--typed"}, checkExport},
      {"report", CommandKind::climateReport, 1, {"--from", "--to", "--sep", "--method", "--svg", "--wind-height"}, {},
       checkReport},
      {"balance", CommandKind::waterBalance, 1,
       {"--from", "--to", "--sep", "--method", "--cad", "--svg", "--wind-height"}, {}, checkBalance},
      {"check", CommandKind::checkRecord, 1, {"--from", "--to", "--sep"}, {}, checkRecordCommand},
      {"truncate", CommandKind::truncateDays, 1, {"--after"}, {}, checkTruncate},
  };
  return rows;
}

ParsedArguments failure(std::string reason) { return {std::nullopt, std::move(reason)}; }

ParsedArguments only(CommandKind kind) {
  Invocation inv;
  inv.kind = kind;
  return {inv, {}};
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
  for (const CommandRow& row : commandTable()) {
    if (row.name != args[0]) continue;
    std::variant<Words, std::string> split = splitWords(row, args);
    if (auto* reason = std::get_if<std::string>(&split)) return failure(*reason);
    Invocation inv;
    inv.kind = row.kind;
    if (Failure reason = row.check(std::get<Words>(split), inv)) return failure(*reason);
    return {inv, {}};
  }
  return failure("comando desconhecido: " + args[0]);
}

std::vector<CommandSyntax> commandSyntax() {
  std::vector<CommandSyntax> commands;
  for (const CommandRow& row : commandTable())
    commands.push_back({row.name, row.positionalCount, row.valueOptions, row.flagOptions});
  return commands;
}

}  // namespace cli
