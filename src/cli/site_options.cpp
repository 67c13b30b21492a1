// The ten site parameters as the command line names them.
#include "cli/site_options.h"

#include <limits>

#include "numbers/plain_number.h"
#include "records/site_plausibility.h"

namespace cli {

const std::array<SiteOption, records::kSiteConfigFields>& siteOptions() {
  static const std::array<SiteOption, records::kSiteConfigFields> options = {{
      {"--fetch", "bordadura do tanque Classe A", "m", 10},
      {"--albedo", "albedo", "", 0.23},
      {"--lat", "latitude", "graus", std::nullopt},
      {"--alt", "altitude", "m", std::nullopt},
      {"--lon", "longitude", "graus", std::nullopt},
      {"--angstrom-a", "coeficiente a de Angström", "", 0.25},
      {"--angstrom-b", "coeficiente b de Angström", "", 0.50},
      {"--cad", "CAD (água disponível no solo)", "mm", 100},
      {"--penman-c", "coeficiente C de Penman", "", 1},
      {"--radiation-c", "coeficiente C da radiação solar", "", 1},
  }};
  return options;
}

std::string siteRangeText(std::size_t field) {
  const records::SiteRange& range = records::siteRange(field);
  const std::string low = numbers::plainStoredValue(range.low);
  const std::string unit = siteOptions()[field].unit.empty() ? "" : " " + std::string(siteOptions()[field].unit);
  if (range.high == std::numeric_limits<double>::max()) return "maior que " + low + unit;
  const std::string high = numbers::plainStoredValue(range.high);
  return (range.lowOpen ? "maior que " + low + " e até " : "de " + low + " a ") + high + unit;
}

}  // namespace cli
