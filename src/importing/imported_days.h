// The days of an import placed one after the other: the date checks, the date the file
// expects next, the days a gap skips (--fill-gaps) and the day intake.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "eto/day_intake.h"
#include "importing/import_problem.h"
#include "records/date.h"
#include "records/site_config.h"

namespace importing {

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

  // A row read from a CSV, its date checked against the month lengths and against the
  // years of the file (a two-digit year in a file of four-digit ones): the problem, if any.
  std::optional<ImportProblem> check(const ObservedDay& day);
  // The days not observed from `from` up to the day before the row's (nothing unless
  // fillGaps and the row's date comes later). A gap of more than kLongestFilledGap days is
  // a problem.
  std::variant<std::vector<DatedLine>, ImportProblem> daysBefore(const ObservedDay& day, const records::Date& from);
  // A day already read placed after the ones before it: its station lines (the days not
  // observed before it first, with fillGaps), or the problem that stops the import.
  // `expected` is the date the file expects next (none when the row starts a new file).
  std::variant<std::vector<DatedLine>, ImportProblem> place(const ObservedDay& day,
                                                            const std::optional<records::Date>& expected);
  // The day through the intake and counted: its station line.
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

// The problem of a row that is not the day the file expects next; a later date names the
// --fill-gaps option when it is not given.
ImportProblem outOfSequence(const ObservedDay& day, const records::Date& expected, bool fillGaps);

// True when `later` comes after `earlier` in the station's calendar (both calendar dates).
bool comesAfter(const records::Date& later, const records::Date& earlier);

}  // namespace importing
