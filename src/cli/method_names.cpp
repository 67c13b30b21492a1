// The names of the ETo methods on the command line.
#include "cli/method_names.h"

namespace cli {

namespace {

struct MethodName {
  std::string_view name;
  balance::EtoMethod method;
  std::string_view title;  // in help texts and chart titles (UTF-8, command-line spelling)
};

constexpr MethodName kMethodNames[] = {
    {"penman", balance::EtoMethod::penman, "Penman"},
    {"pan", balance::EtoMethod::pan, "Tanque Classe A"},
    {"radiation", balance::EtoMethod::radiation, "Radiação Solar"},
    {"hargreaves", balance::EtoMethod::hargreaves, "Hargreaves"},
    {"linacre", balance::EtoMethod::linacre, "Linacre"},
    {"fao56", balance::EtoMethod::fao56, "FAO-56 Penman-Monteith"},
};

}  // namespace

std::optional<balance::EtoMethod> methodNamed(std::string_view name) {
  // "Penman" and "FAO56" as much as "penman": the names are plain ASCII.
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (const MethodName& m : kMethodNames)
    if (m.name == lower) return m.method;
  return std::nullopt;
}

std::string methodNameList() {
  std::string list;
  for (std::string_view name : methodNames()) list += (list.empty() ? "" : "|") + std::string(name);
  return list;
}

std::string_view methodTitle(balance::EtoMethod method) {
  for (const MethodName& m : kMethodNames)
    if (m.method == method) return m.title;
  return {};
}

std::string methodHelpList() {
  std::string list;
  for (const MethodName& m : kMethodNames)
    list += (list.empty() ? "" : ", ") + std::string(m.name) + " (" + std::string(m.title) + ")";
  return list;
}

std::vector<std::string_view> methodNames() {
  std::vector<std::string_view> names;
  for (const MethodName& m : kMethodNames) names.push_back(m.name);
  return names;
}

}  // namespace cli
