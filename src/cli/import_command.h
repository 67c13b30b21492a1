// "solanta import": days from a CSV file computed and stored as the data-entry dialogs do.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "cli/arguments.h"
#include "cli/command_output.h"
#include "cli/observation_rows.h"
#include "core/date.h"
#include "core/site_config.h"

namespace cli {

// The days of an import, one row at a time, as "Inicia Arquivo" (the first row of a new
// file) and "Arquiva Dados" take a day: the month-length checks, the date the file expects
// next, the wind x 1.15, the daily computation with the site's parameters, and only values
// a station line can hold.
class ImportedDays {
 public:
  explicit ImportedDays(const core::SiteConfig& site) : site_(site) {}

  // The station line of the row's computed day, or the problem that stops the import.
  // `expected` is the date the file expects next (none when the row starts a new file).
  std::variant<std::string, ImportProblem> take(const ImportRow& row, Separator sep,
                                                      const std::optional<core::Date>& expected);

  long count() const { return count_; }
  const core::Date& first() const { return first_; }
  const core::Date& last() const { return last_; }

 private:
  core::SiteConfig site_;
  long count_ = 0;
  core::Date first_;
  core::Date last_;
};

int runImport(const Invocation& invocation, CommandOutput& output);

}  // namespace cli
