// Loading Config.agm for the commands, and the note on the days without a FAO-56 value.
#include "cli/command_site.h"

#include <string>
#include <string_view>

#include "cli/problem_text.h"
#include "records/config_file.h"

namespace cli {

namespace {

// Config.agm as it is now; when it cannot be loaded, its reason and then `consequence` (UTF-8)
// go to standard error.
std::optional<records::SiteConfig> loadSite(CommandOutput& output, std::string_view consequence) {
  const records::SiteConfigLoad load = records::loadSiteConfigInRange();
  if (load.status == records::FileStatus::Ok) return load.config;
  output.error(describe(load.reason) + std::string(consequence));
  // Only a command that cannot go on without it says how to make one.
  if (consequence.empty()) sayHowToMakeSiteConfig(output, load);
  return std::nullopt;
}

}  // namespace

void sayHowToMakeSiteConfig(CommandOutput& output, const records::SiteConfigLoad& load) {
  if (load.status != records::FileStatus::Missing) return;
  output.error("crie-o com: solanta config --lat LATITUDE --lon LONGITUDE --alt ALTITUDE, ou na tela \"3. Altera "
               "Configuração\" (solanta sem argumentos); os comandos usam o Config.agm e as estações do diretório "
               "atual: rode-os no diretório dos dados");
}

std::optional<records::SiteConfig> currentSite(CommandOutput& output) { return loadSite(output, ""); }

std::optional<records::SiteConfig> siteForFao56Column(CommandOutput& output) {
  return loadSite(output, "; sem FAO-56: a coluna fica vazia");
}

void noteDaysWithoutFao56(CommandOutput& output, long days) {
  if (days == 0) return;
  // By the month rule a day without a value leaves its month of that year without a total.
  output.error("FAO-56: " + std::to_string(days) + (days == 1 ? " dia" : " dias") +
               " sem valor (máxima ou mínima ausente, pressão de vapor ou radiação de céu claro nula ou negativa): " +
               (days == 1 ? "o mês dele fica" : "os meses deles ficam") + " sem total FAO-56 naquele ano");
}

void Fao56EstimateCount::add(eto::Fao56Estimates estimated) {
  if (estimated == 0) return;
  ++days;
  radiation += (estimated & eto::kEstimatedRadiation) != 0;
  vapour += (estimated & eto::kEstimatedVapour) != 0;
  wind += (estimated & eto::kEstimatedWind) != 0;
}

void noteFao56Estimates(CommandOutput& output, const Fao56EstimateCount& count) {
  if (count.days == 0) return;
  output.error("FAO-56: " + std::to_string(count.days) + (count.days == 1 ? " dia" : " dias") +
               " com entrada estimada (Rs da amplitude térmica " + std::to_string(count.radiation) +
               ", ea da mínima " + std::to_string(count.vapour) + ", vento de 2 m/s " + std::to_string(count.wind) +
               ")");
}

}  // namespace cli
