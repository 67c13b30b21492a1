// The ten site parameters as the command line names them: option, words, unit and default.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "records/site_config.h"

namespace cli {

struct SiteOption {
  std::string_view option;             // "--lat"
  std::string_view name;               // Portuguese, UTF-8
  std::string_view unit;               // empty for a fraction or a factor
  std::optional<double> defaultValue;  // none: the value must be given
};

// In file order (panFetch first). The defaults: albedo 0.23 of a green grass cover, Angstrom a
// 0.25 and b 0.50 as FAO-56 recommends where none were calibrated, CAD 100 mm as the balance
// takes, both correction coefficients 1 (no correction), and a fetch of 10 m, the class of a
// pan inside the grass plot of a standard station enclosure (it changes only the pan ETo, and
// an archive station has no Class A pan).
const std::array<SiteOption, records::kSiteConfigFields>& siteOptions();

// The range the value at `field` keeps, with its unit: "de -500 a 9000 m", "maior que 0 mm".
std::string siteRangeText(std::size_t field);

}  // namespace cli
