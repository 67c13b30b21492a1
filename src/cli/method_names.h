// The names of the ETo methods on the command line (--method), in one table.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/eto_method.h"

namespace cli {

// The method a --method value names in any letter case, or nothing.
std::optional<balance::EtoMethod> methodNamed(std::string_view name);

// "penman|pan|radiation|hargreaves|linacre|fao56", for messages and the usage text.
std::string methodNameList();

// The method's name in help texts and chart titles: "Tanque Classe A", "Radiação Solar".
std::string_view methodTitle(balance::EtoMethod method);

// "penman (Penman), pan (Tanque Classe A), ...", for the help text.
std::string methodHelpList();

// The names one by one, in the same order (for the shell completion).
std::vector<std::string_view> methodNames();

}  // namespace cli
