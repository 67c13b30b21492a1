// "solanta import": days from a CSV file computed and stored as the data-entry dialogs do.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "cli/arguments.h"
#include "cli/command_output.h"
#include "cli/observation_rows.h"
#include "eto/day_intake.h"
#include "records/date.h"
#include "records/site_config.h"

namespace cli {

// The days of an import, one row at a time, as "Inicia Arquivo" (the first row of a new
// file) and "Arquiva Dados" take a day: the month-length checks and the date the file
// expects next here, then the day intake (eto/day_intake.h) the screens use too: the
// plausibility rules, the wind x 1.15, the daily computation with the site's parameters,
// and only values a station line can hold.
class ImportedDays {
 public:
  explicit ImportedDays(const records::SiteConfig& site) : intake_(site) {}

  // The station line of the row's computed day, or the problem that stops the import.
  // `expected` is the date the file expects next (none when the row starts a new file).
  std::variant<std::string, ImportProblem> take(const ImportRow& row, Separator sep,
                                                const std::optional<records::Date>& expected);

  // The two halves of take() for a caller that places the days itself: the row read with
  // its date checked against the month lengths; then the day checked by the plausibility
  // rules (the first broken one names its column), computed and counted: its station line.
  std::variant<ObservedDay, ImportProblem> read(const ImportRow& row, Separator sep);
  std::variant<std::string, ImportProblem> compute(const ObservedDay& day);

  // The years of the station file (a stored date's year): a row with a two-digit year is
  // refused when they have four. Without it, the first row's year stands for them.
  void setFileYear(double year) { fileYear_ = year; }

  long count() const { return count_; }
  const records::Date& first() const { return first_; }
  const records::Date& last() const { return last_; }

 private:
  eto::DayIntake intake_;
  std::optional<double> fileYear_;
  long count_ = 0;
  records::Date first_;
  records::Date last_;
};

// The problem of a row that is not the day the file expects next.
ImportProblem outOfSequence(const ObservedDay& day, const records::Date& expected);

// Plain: the days follow the last stored one (or start a new file). With --replace on an
// existing file, see replace_import.h.
int runImport(const Invocation& invocation, CommandOutput& output);

}  // namespace cli
