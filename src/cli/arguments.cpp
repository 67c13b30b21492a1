// Parsing the command line into one invocation: the words are first split into
// positional arguments and options by the command's table row, then the command's own
// check turns them into an Invocation.
#include "cli/arguments.h"
#include "cli/check_words.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "archive/archive_text.h"
#include "cli/site_options.h"
#include "eto/eto_method.h"
#include "console/cp850.h"
#include "numbers/number_syntax.h"
#include "records/date.h"
#include "cli/crop_arguments.h"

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
  std::size_t positionalCount;  // at least this many when morePositional
  bool morePositional;
  std::vector<std::string_view> valueOptions;
  std::vector<std::string_view> flagOptions;
  CommandCheck check;
};

bool listed(const std::vector<std::string_view>& names, std::string_view name) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

// " (report aceita --from, --to, ...)": what the command does take, as no usage text follows.
std::string optionsOf(const CommandRow& row) {
  std::string list;
  for (const auto* names : {&row.valueOptions, &row.flagOptions})
    for (std::string_view name : *names) list += (list.empty() ? "" : ", ") + std::string(name);
  return " (" + std::string(row.name) + " aceita " + list + ")";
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
    if (!listed(row.valueOptions, name)) return "opção desconhecida para " + args[0] + ": " + name + optionsOf(row);
    std::string value;
    if (eq != std::string::npos) {
      value = arg.substr(eq + 1);
    } else {
      if (i + 1 >= args.size()) return "falta o valor de " + name;
      value = args[++i];
    }
    if (!words.values.emplace(name, value).second) return "opção repetida: " + name;
  }
  const bool tooMany = words.positional.size() > row.positionalCount && !row.morePositional;
  if (words.positional.size() < row.positionalCount || tooMany)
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

// The date of an option, or why there is none: not a date, or a day its month does not have
// (31/2/1995 would name no day of the record, and a period from it would start nowhere).
Failure readDateOption(const std::string& option, const std::string& text, std::optional<records::Date>& date) {
  date = dateOption(text);
  if (!date) return "data inválida em " + option + " (use D/M/A ou A-M-D): " + text;
  const int month = static_cast<int>(date->month);
  const int year = static_cast<int>(date->year);
  if (const int days = records::daysInMonth(month, year); date->day > days) {
    date.reset();
    return "data inexistente em " + option + ": " + text + " (o mês " + std::to_string(month) + "/" +
           std::to_string(year) + " tem " + std::to_string(days) + " dias)";
  }
  return {};
}

Failure readDates(Words& words, Invocation& inv) {
  if (words.values.count("--from"))
    if (Failure failure = readDateOption("--from", words.values["--from"], inv.fromDate)) return failure;
  if (words.values.count("--to"))
    if (Failure failure = readDateOption("--to", words.values["--to"], inv.toDate)) return failure;
  if (inv.fromDate && inv.toDate && records::compareDates(*inv.fromDate, *inv.toDate) > 0)
    return "--from " + words.values["--from"] + " depois de --to " + words.values["--to"] +
           ": o período vai da primeira data à última";
  return {};
}

// The first reason among the steps, in order.
Failure firstFailure(std::initializer_list<std::function<Failure()>> steps) {
  for (const auto& step : steps)
    if (Failure failure = step()) return failure;
  return {};
}

// A number option as the screens' fields take it: a decimal comma counts as the point.
std::optional<double> numberOption(const std::string& text) { return numbers::parseFieldNumber(text); }

// Years as dates write them: whole numbers of at most nine digits. A fraction of a year
// would divide the report's totals by a fraction of the years.
constexpr double kYearLimit = 1e9;

Failure readYear(Words& words, const std::string& option, double& year) {
  const std::string& text = words.values[option];
  std::optional<double> value = numberOption(text);
  if (!value) return "ano inválido em " + option + ": " + text;
  if (*value != std::trunc(*value) || std::fabs(*value) >= kYearLimit)
    return "ano inválido em " + option + " (um ano inteiro, como 1995): " + text;
  year = *value;
  return {};
}

Failure readYears(Words& words, Invocation& inv) {
  if (!words.values.count("--from") || !words.values.count("--to"))
    return "report precisa de --from ANO e --to ANO";
  return firstFailure({[&] { return readYear(words, "--from", inv.fromYear); },
                       [&] { return readYear(words, "--to", inv.toYear); },
                       [&]() -> Failure {
                         if (inv.fromYear <= inv.toYear) return {};
                         return "--from " + words.values["--from"] + " depois de --to " + words.values["--to"] +
                                ": o período vai do primeiro ano ao último";
                       }});
}

// --method: required by the balance, optional in the report (its chart's ETo, Penman
// unless named).
Failure readMethod(const Words& words, Invocation& inv, bool required) {
  auto method = words.values.find("--method");
  if (method == words.values.end())
    return required ? Failure("balance precisa de --method " + eto::methodNameList()) : Failure();
  std::optional<eto::EtoMethod> found = eto::methodNamed(method->second);
  if (!found) return "método desconhecido: " + method->second + " (use " + eto::methodNameList() + ")";
  inv.method = *found;
  return {};
}

// --cad: the soil water capacity of the balance, mm, above zero.
Failure readCapacity(const Words& words, Invocation& inv) {
  auto cad = words.values.find("--cad");
  if (cad == words.values.end()) return {};
  std::optional<double> capacity = numberOption(cad->second);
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

// A number option within [lowest, highest] into `target`; `refusal` (with the text given
// after it) when it is no such number. Absent, `target` keeps its default.
Failure readNumberWithin(const Words& words, const std::string& option, double lowest, double highest,
                         const std::string& refusal, double& target) {
  auto given = words.values.find(option);
  if (given == words.values.end()) return {};
  std::optional<double> value = numberOption(given->second);
  if (!value || *value < lowest || *value > highest) return refusal + ", não '" + given->second + "'";
  target = *value;
  return {};
}

// The anemometer heights (m) that FAO-56 eq. 47 is taken to hold for.
Failure readWindHeight(const Words& words, Invocation& inv) {
  return readNumberWithin(words, "--wind-height", 0.5, 100, "--wind-height aceita uma altura de 0.5 a 100 (metros)",
                          inv.windHeight);
}

// kRs of FAO-56 eq. 50: 0.16 inland, 0.19 on the coast; calibrations stay near them.
Failure readKrs(const Words& words, Invocation& inv) {
  return readNumberWithin(words, "--krs", 0.1, 0.3,
                          "--krs aceita um coeficiente de 0.1 a 0.3 (0.16 no interior, 0.19 no litoral)", inv.krs);
}

// import --from: the one source besides a CSV of the import's own columns.
Failure readSource(Words& words, Invocation& inv) {
  auto from = words.values.find("--from");
  if (from == words.values.end()) return {};
  if (from->second != "inmet") return "--from aceita só 'inmet' (o arquivo nacional), não '" + from->second + "'";
  inv.fromArchive = true;
  return {};
}

// --hour: the synoptic hour whose row gives the bulbs of a conventional day.
Failure readObservationHour(Words& words, Invocation& inv) {
  auto hour = words.values.find("--hour");
  if (hour == words.values.end()) return {};
  std::optional<int> read = archive::readArchiveHour(hour->second);
  if (!read || (*read != 0 && *read != 12 && *read != 18))
    return "--hour aceita 0000, 1200 ou 1800 (UTC), não '" + hour->second + "'";
  inv.observationHour = *read;
  inv.hourGiven = true;
  return {};
}

// --utc-offset: whole hours from -12 to 11, so that 1200 UTC falls on the local date.
Failure readUtcOffset(Words& words, Invocation& inv) {
  auto offset = words.values.find("--utc-offset");
  if (offset == words.values.end()) return {};
  std::optional<double> hours = numberOption(offset->second);
  if (!hours || *hours != std::floor(*hours) || *hours < -12 || *hours > 11)
    return "--utc-offset aceita horas inteiras de -12 a 11, não '" + offset->second + "'";
  inv.utcOffset = static_cast<int>(*hours);
  inv.utcOffsetGiven = true;
  return {};
}

Failure checkImport(Words& words, Invocation& inv) {
  inv.inputPaths.assign(words.positional.begin() + 1, words.positional.end());
  inv.csvPath = inv.inputPaths.front();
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
                       },
                       [&] { return readSource(words, inv); }, [&] { return readObservationHour(words, inv); },
                       [&] { return readUtcOffset(words, inv); }});
}

// config: the values given, each a number; --from names the archive file of the site.
Failure checkConfig(Words& words, Invocation& inv) {
  const auto& options = siteOptions();
  for (std::size_t i = 0; i < options.size(); ++i) {
    auto given = words.values.find(std::string(options[i].option));
    if (given == words.values.end()) continue;
    std::optional<double> value = numberOption(given->second);
    if (!value) return std::string(options[i].option) + " precisa de um número: " + given->second;
    inv.siteValues[i] = *value;
  }
  auto from = words.values.find("--from");
  if (from != words.values.end()) {
    if (from->second.empty()) return "--from precisa de um arquivo";
    inv.siteFromPath = from->second;
  }
  // Writing needs the site itself; the other values have defaults.
  const bool writing = std::any_of(inv.siteValues.begin(), inv.siteValues.end(), [](const auto& v) { return v.has_value(); });
  if (writing && inv.siteFromPath.empty() && !(inv.siteValues[2] && inv.siteValues[3] && inv.siteValues[4]))
    return "config precisa de --lat, --lon e --alt (ou de --from ARQUIVO do INMET)";
  return {};
}

// check: the location, the separator and an optional period.
Failure checkRecordCommand(Words& words, Invocation& inv) {
  return firstFailure({[&] { return readLocation(words, inv); }, [&] { return readSeparator(words, inv); },
                       [&] { return readDates(words, inv); }});
}

// check: as the other record commands, with the tests whose suspect readings become missing
// (--mark-missing streak,spike or all), or --undo of the last marking.
Failure checkCheck(Words& words, Invocation& inv) {
  inv.undoMarks = words.flags.count("--undo") > 0;
  return firstFailure({[&] { return checkRecordCommand(words, inv); },
                       [&]() -> Failure {
                         auto mark = words.values.find("--mark-missing");
                         if (mark == words.values.end()) return {};
                         if (inv.undoMarks) return "--undo não vale com --mark-missing";
                         std::optional<std::vector<check::CheckRule>> tests = markableTests(mark->second);
                         if (!tests)
                           return "--mark-missing aceita all ou testes separados por vírgula (" +
                                  markableTestList() + "), não '" + mark->second + "'";
                         inv.markTests = *tests;
                         return {};
                       },
                       [&]() -> Failure {
                         if (inv.undoMarks && (inv.fromDate || inv.toDate))
                           return "--undo desfaz a última marcação inteira: sem --from nem --to";
                         return {};
                       }});
}

Failure checkExport(Words& words, Invocation& inv) {
  inv.typed = words.flags.count("--typed") > 0;
  return firstFailure({[&] { return checkRecordCommand(words, inv); },
                       [&]() -> Failure {
                         // The typed columns have no FAO-56 value for the height to change.
                         if (inv.typed && words.values.count("--wind-height"))
                           return "--wind-height não vale com --typed (sem a coluna etoFao56)";
                         if (inv.typed && words.values.count("--krs"))
                           return "--krs não vale com --typed (sem a coluna etoFao56)";
                         return readWindHeight(words, inv);
                       },
                       [&] { return readKrs(words, inv); }});
}

Failure checkTruncate(Words& words, Invocation& inv) {
  return firstFailure({[&] { return readLocation(words, inv); },
                       [&]() -> Failure {
                         auto after = words.values.find("--after");
                         if (after == words.values.end()) return "truncate precisa de --after D/M/A";
                         return readDateOption("--after", after->second, inv.afterDate);
                       }});
}

Failure checkReport(Words& words, Invocation& inv) {
  return firstFailure({[&] { return readLocation(words, inv); }, [&] { return readSeparator(words, inv); },
                       [&] { return readYears(words, inv); }, [&] { return readMethod(words, inv, false); },
                       [&] { return readSvgPath(words, inv); },
                       [&]() -> Failure {
                         // The method only picks the ETo line of the chart: the table has every method.
                         if (words.values.count("--method") && inv.svgPath.empty())
                           return "--method do report vale só com --svg (escolhe a ETo do gráfico)";
                         return readWindHeight(words, inv);
                       },
                       [&] { return readKrs(words, inv); }});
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
                         if (words.values.count("--krs") && inv.method != eto::EtoMethod::fao56)
                           return "--krs vale só com --method fao56";
                         return readWindHeight(words, inv);
                       },
                       [&] { return readKrs(words, inv); }});
}

// The options of config: --from and the ten values.
std::vector<std::string_view> configOptionNames() {
  std::vector<std::string_view> names = {"--from"};
  for (const SiteOption& option : siteOptions()) names.push_back(option.option);
  return names;
}

// One row per command: its name, its positional arguments, its options and its check.
const std::vector<CommandRow>& commandTable() {
  static const std::vector<CommandRow> rows = {
      {"import", CommandKind::importDays, 2, true, {"--implausible", "--from", "--hour", "--utc-offset"},
       {"--replace", "--fill-gaps"}, checkImport},
      {"export", CommandKind::exportDays, 1, false, {"--from", "--to", "--sep", "--wind-height", "--krs"}, {"--typed"},
       checkExport},
      {"report", CommandKind::climateReport, 1, false,
       {"--from", "--to", "--sep", "--method", "--svg", "--wind-height", "--krs"}, {}, checkReport},
      {"balance", CommandKind::waterBalance, 1, false,
       {"--from", "--to", "--sep", "--method", "--cad", "--svg", "--wind-height", "--krs"}, {}, checkBalance},
      {"crop", CommandKind::cropSeason, 1, false, cropValueOptions(), cropFlagOptions(),
       [](Words& words, Invocation& inv) {
         inv.method = eto::EtoMethod::fao56;
         return firstFailure({[&] { return readLocation(words, inv); }, [&] { return readSeparator(words, inv); },
                              [&] { return readMethod(words, inv, false); }, [&] { return readSvgPath(words, inv); },
                              [&]() -> Failure {
                                if (inv.method != eto::EtoMethod::fao56 &&
                                    (words.values.count("--wind-height") || words.values.count("--krs")))
                                  return "--wind-height e --krs valem só com --method fao56";
                                return readWindHeight(words, inv);
                              },
                              [&] { return readKrs(words, inv); },
                              [&] { return readCropOptions(words.values, words.flags, inv); }});
       }},
      {"check", CommandKind::checkRecord, 1, false, {"--from", "--to", "--sep", "--mark-missing"},
       {"--missing", "--undo"},
       [](Words& words, Invocation& inv) {
         inv.missingRuns = words.flags.count("--missing") > 0;
         return checkCheck(words, inv);
       }},
      {"truncate", CommandKind::truncateDays, 1, false, {"--after"}, {}, checkTruncate},
      {"config", CommandKind::siteConfig, 0, false, configOptionNames(), {}, checkConfig},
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
  // "--help columns" is its own topic; --help with anything else is the whole help, as ever.
  if ((args[0] == "--help" || args[0] == "-h") && args.size() == 2 && args[1] == "columns")
    return only(CommandKind::helpColumns);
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
  std::string commands;
  for (const CommandRow& row : commandTable()) commands += (commands.empty() ? "" : ", ") + std::string(row.name);
  return failure("comando desconhecido: " + args[0] + " (comandos: " + commands + ")");
}

std::vector<CommandSyntax> commandSyntax() {
  std::vector<CommandSyntax> commands;
  for (const CommandRow& row : commandTable())
    commands.push_back({row.name, row.positionalCount, row.valueOptions, row.flagOptions});
  return commands;
}

}  // namespace cli
