// The rows of an import with --replace placed in an open station file: onto their stored
// day, before the first stored day or after the last.
#pragma once

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

#include "importing/import_problem.h"
#include "importing/imported_days.h"
#include "records/date.h"
#include "records/station_editor.h"

namespace importing {

// The rows of one --replace import, placed as they come, in calendar order and each date
// once: a row dated on a stored day replaces that day (counted only when its bytes change);
// rows before the first stored day go before it, each the day after the one before and the
// last the day before the first stored one; rows after the last stored day are appended as
// a plain import appends them (each the day the file expects next). With fillGaps the days
// those rows skip are stored as days not observed.
class ReplacingRows {
 public:
  ReplacingRows(records::StationEditor& editor, ImportedDays& days, bool fillGaps)
      : editor_(editor), days_(days), fillGaps_(fillGaps) {}

  // Places the row's day (and, with --fill-gaps, the days it skips); a problem stops it all.
  std::optional<ImportProblem> take(const ObservedDay& day);
  // After the last row: the older days must reach the first stored one.
  std::optional<ImportProblem> finish();

  long replaced() const { return replaced_; }
  long before() const { return before_; }
  long appended() const { return appended_; }
  long unchanged() const { return unchanged_; }

 private:
  // Where a row's day goes: onto a stored day (its index), before the first or behind the last.
  enum class Place { replaces, before, after };
  struct Placement {
    Place place = Place::after;
    std::size_t index = 0;  // replaces: the stored day
  };

  std::variant<Placement, ImportProblem> place(const ObservedDay& day);
  // The older days end the day before the first stored one, through the days it skips.
  std::optional<ImportProblem> closeOlderDays();
  void putBefore(const std::vector<DatedLine>& lines);
  // The days not observed from `expected` to the row's day (--fill-gaps), or the problem.
  std::optional<ImportProblem> fillTo(const ObservedDay& day, const records::Date& expected,
                                      std::vector<DatedLine>& lines);

  records::StationEditor& editor_;
  ImportedDays& days_;
  bool fillGaps_;
  std::optional<records::Date> previousRow_;
  std::optional<records::Date> nextOlderDay_;  // after the last older day put before the first
  long olderRowLine_ = 0;                      // the line and the date of the last older row
  std::optional<records::Date> lastOlderDay_;
  long replaced_ = 0;
  long before_ = 0;
  long appended_ = 0;
  long unchanged_ = 0;
};

}  // namespace importing
