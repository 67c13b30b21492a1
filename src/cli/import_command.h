// "solanta import": days from a CSV file computed and stored as the data-entry dialogs do.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cli/arguments.h"
#include "cli/command_output.h"
#include "cli/observation_rows.h"
#include "core/date.h"
#include "core/site_config.h"

namespace cli {

// The station lines of an import, ready to be written in one go.
struct ImportedDays {
  std::string lines;  // CR LF ended station lines
  long count = 0;
  core::Date first;
  core::Date last;
};

// Called after every computed day with the number of days so far.
using ImportProgress = std::function<void(long days)>;

// Every row of the file taken as "Inicia Arquivo" (when expected is empty: the first row
// starts the file) and "Arquiva Dados" take a day: the month-length checks, the date the
// file expects next, the wind x 1.15, the daily computation with `site`, and only values a
// station line can hold. The first row that fails stops everything.
std::variant<ImportedDays, ImportProblem> computeImportedDays(
    std::string_view csvText, const std::optional<core::Date>& expected,
    const core::SiteConfig& site, const ImportProgress& progress = {});

int runImport(const Invocation& invocation, CommandOutput& output);

}  // namespace cli
