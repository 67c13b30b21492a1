// The site the commands compute with (Config.agm as it is now) and what they say about it.
#pragma once

#include <optional>

#include "cli/command_output.h"
#include "records/config_file.h"
#include "records/site_config.h"
#include "eto/fao56_eto.h"

namespace cli {

// When Config.agm is not there at all, the line that says how to make one and where the
// commands look for it: a command run outside the station's directory meets only "arquivo
// ou diretório inexistente" otherwise. Nothing for any other problem.
void sayHowToMakeSiteConfig(CommandOutput& output, const records::SiteConfigLoad& load);

// Config.agm for a command that cannot go without it (check, balance --method fao56); when it
// cannot be loaded, the reason goes to standard error; nothing.
std::optional<records::SiteConfig> currentSite(CommandOutput& output);

// Config.agm for the FAO-56 column of export and report. When it cannot be loaded, a line on
// standard error gives the reason and says the column stays empty; nothing.
std::optional<records::SiteConfig> siteForFao56Column(CommandOutput& output);

// The line on standard error for the days without a FAO-56 value, when there are any:
// "FAO-56: 3 dias sem valor (...): os meses deles ficam sem total FAO-56 naquele ano".
void noteDaysWithoutFao56(CommandOutput& output, long days);

// The days whose FAO-56 value rests on an estimate, and of which input.
struct Fao56EstimateCount {
  long days = 0;
  long radiation = 0;
  long vapour = 0;
  long wind = 0;
  void add(eto::Fao56Estimates estimated);
};

// "FAO-56: 12 dias com entrada estimada (Rs da amplitude térmica 10, ea da mínima 3, vento
// de 2 m/s 1)", when there are any.
void noteFao56Estimates(CommandOutput& output, const Fao56EstimateCount& count);

}  // namespace cli
