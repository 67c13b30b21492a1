// The names of the ETo methods on the command line.
#include "cli/method_names.h"

namespace cli {

namespace {

struct MethodName {
  std::string_view name;
  balance::EtoMethod method;
};

constexpr MethodName kMethodNames[] = {
    {"penman", balance::EtoMethod::penman},       {"pan", balance::EtoMethod::pan},
    {"radiation", balance::EtoMethod::radiation}, {"hargreaves", balance::EtoMethod::hargreaves},
    {"linacre", balance::EtoMethod::linacre},
};

}  // namespace

std::optional<balance::EtoMethod> methodNamed(std::string_view name) {
  for (const MethodName& m : kMethodNames)
    if (m.name == name) return m.method;
  return std::nullopt;
}

std::string methodNameList() {
  std::string list;
  for (std::string_view name : methodNames()) list += (list.empty() ? "" : "|") + std::string(name);
  return list;
}

std::vector<std::string_view> methodNames() {
  std::vector<std::string_view> names;
  for (const MethodName& m : kMethodNames) names.push_back(m.name);
  return names;
}

}  // namespace cli
