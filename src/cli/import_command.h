// "solanta import": days from a CSV file computed and stored as the data-entry dialogs do.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_output.h"
#include "cli/observation_rows.h"
#include "eto/day_intake.h"
#include "records/date.h"
#include "records/site_config.h"

namespace cli {

// How an import takes what a plain import refuses.
struct ImportOptions {
  bool fillGaps = false;  // the days a row skips are stored as days not observed
  eto::ImplausibleReadings implausible = eto::ImplausibleReadings::refuse;
};

// The most days --fill-gaps stores for one gap: fifty years. Stations of the national archive
// were closed for decades and opened again; a longer gap is far more likely a year typed wrong
// (2095 for 1995) than a station closed, and would fill the file with nothing.
inline constexpr long kLongestFilledGap = 18262;

// A station line and the date of its day. A day not observed that --fill-gaps stores keeps
// no line of its own, so that a gap of decades is not held in memory as text: its line is
// written from its date.
struct DatedLine {
  records::Date date;
  std::string line;  // empty for a day not observed
};

// The line to store for `dated`: its own, or that of a day not observed, made in `scratch`.
std::string_view stationLineOf(const DatedLine& dated, std::string& scratch);

// A run of days not observed that --fill-gaps stored.
struct FilledRun {
  records::Date first;
  records::Date last;
};

// The days of an import, one row at a time, as "Inicia Arquivo" (the first row of a new
// file) and "Arquiva Dados" take a day: the month-length checks and the date the file
// expects next here, then the day intake (eto/day_intake.h) the screens use too: the
// plausibility rules, the wind x 1.15, the daily computation with the site's parameters,
// and only values a station line can hold.
class ImportedDays {
 public:
  explicit ImportedDays(const records::SiteConfig& site, ImportOptions options = {})
      : intake_(site), options_(options) {}

  // The station lines the row brings, or the problem that stops the import. `expected` is
  // the date the file expects next (none when the row starts a new file); with fillGaps a
  // later date brings the days between as days not observed, before its own line.
  std::variant<std::vector<DatedLine>, ImportProblem> take(const ImportRow& row, Separator sep,
                                                           const std::optional<records::Date>& expected);

  // The parts of take() for a caller that places the days itself: the row read with its
  // date checked against the month lengths; the days not observed from `from` up to the
  // day before the row's (nothing unless fillGaps and the row's date comes later); then the
  // day through the intake and counted: its station line.
  std::variant<ObservedDay, ImportProblem> read(const ImportRow& row, Separator sep);
  // A gap of more than kLongestFilledGap days is a problem.
  std::variant<std::vector<DatedLine>, ImportProblem> daysBefore(const ObservedDay& day, const records::Date& from);
  // A day already read placed after the ones before it: its station lines (the days not
  // observed before it first, with fillGaps), or the problem that stops the import.
  std::variant<std::vector<DatedLine>, ImportProblem> place(const ObservedDay& day,
                                                            const std::optional<records::Date>& expected);
  std::variant<std::string, ImportProblem> compute(const ObservedDay& day);

  // The years of the station file (a stored date's year): a row with a two-digit year is
  // refused unless they have two. Without it, the first row starts the file and must have
  // four; its year then stands for them.
  void setFileYear(double year) { fileYear_ = year; }

  // Lines made, filled days among them; first and last in the order they were made.
  long count() const { return count_; }
  const records::Date& first() const { return first_; }
  const records::Date& last() const { return last_; }
  long filledDays() const { return filledDays_; }
  const std::vector<FilledRun>& filledRuns() const { return filledRuns_; }
  // The readings stored as missing for breaking a rule (--implausible missing), as problems
  // of their line and column.
  const std::vector<ImportProblem>& madeMissing() const { return madeMissing_; }

 private:
  void counted(const records::Date& date);

  eto::DayIntake intake_;
  ImportOptions options_;
  std::optional<double> fileYear_;
  long count_ = 0;
  records::Date first_;
  records::Date last_;
  long filledDays_ = 0;
  std::vector<FilledRun> filledRuns_;
  std::vector<ImportProblem> madeMissing_;
};

// "1/1/1995", or "1/1/1995 a 3/1/1995" for a run of days.
std::string runText(const FilledRun& run);

// The problem of a row that is not the day the file expects next; a later date names the
// --fill-gaps option when it is not given.
ImportProblem outOfSequence(const ObservedDay& day, const records::Date& expected, bool fillGaps);

// The options of an import's command line.
ImportOptions importOptions(const Invocation& invocation);

// The summary's words on holes ("; 3 dias sem observação preenchidos (--fill-gaps): 5/1/1995
// a 6/1/1995, 9/1/1995"), empty when there are none; and each reading made missing on
// standard error ("dias.csv, linha 5, coluna 3 (bulbo úmido): ...; gravada como faltante").
std::string holesText(const ImportedDays& days);
void reportMadeMissing(const ImportedDays& days, const std::string& csvName, CommandOutput& output);

// True when `later` comes after `earlier` in the station's calendar (both calendar dates).
bool comesAfter(const records::Date& later, const records::Date& earlier);


// Each day of an import's input in order; false stops the input.
using DayReceiver = std::function<bool(const ObservedDay& day)>;

// Where the days of an import come from: a CSV of the import's columns or archive files.
struct DayInput {
  // Hands each day to the receiver; false when the input or the receiver stopped the import
  // (the one that stopped has said why). A CSV reads its rows by the import's days (their date
  // checks know the years of the file).
  std::function<bool(ImportedDays& days, const DayReceiver&)> forEachDay;
  // The words of a problem with one of the input's days (UTF-8).
  std::function<std::string(const ImportProblem&)> problemText;
};

// The rows of a CSV of the import's columns (or of standard input), read as days.
DayInput csvDayInput(std::FILE* csv, const std::string& csvName, CommandOutput& output);

// The days of the input appended to the station file (CP850 name), or a new file started:
// each day the one the file expects next (with fillGaps, a later one after the days between,
// stored as not observed), taken by the intake, all or nothing. Writes the summary line and
// the readings made missing; output is not yet flushed.
int appendImportedDays(const std::string& name, const records::SiteConfig& site, const ImportOptions& options,
                       const DayInput& input, CommandOutput& output);

// Plain: the days follow the last stored one (or start a new file). With --replace on an
// existing file, see replace_import.h.
int runImport(const Invocation& invocation, CommandOutput& output);

}  // namespace cli
