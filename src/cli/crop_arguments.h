// The words of "solanta crop": the season's options read into the invocation.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"

namespace cli {

std::vector<std::string_view> cropValueOptions();
std::vector<std::string_view> cropFlagOptions();

// The season's own options (the location, --sep, --method, --svg, --wind-height and --krs
// are read as for the other commands); a one-line reason when one is not usable.
std::optional<std::string> readCropOptions(const std::map<std::string, std::string>& values,
                                           const std::set<std::string>& flags, Invocation& inv);

}  // namespace cli
