// A day an import reads (from its CSV or from archive files) and what stops an import.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "eto/day_intake.h"
#include "records/date.h"
#include "records/record_fields.h"

namespace importing {

// The column (2-9) of the reading at this place among the readings (0-7): an import's row
// holds the date, then the readings in the order of the field table.
constexpr int readingColumn(std::size_t reading) { return static_cast<int>(reading) + 2; }

// What stops an import: the line of the file (1 is the header), the column (1-9; 0 when
// the row as a whole is at fault) and the reason, UTF-8; or, for a day the intake refused,
// the refusal, which the front end words.
struct ImportProblem {
  ImportProblem() = default;
  ImportProblem(long atLine, int atColumn, std::string why)
      : line(atLine), column(atColumn), reason(std::move(why)) {}
  ImportProblem(long atLine, int atColumn, eto::DayRefusal refused)
      : line(atLine), column(atColumn), refusal(std::move(refused)) {}

  long line = 0;
  int column = 0;
  std::string reason;
  std::optional<eto::DayRefusal> refusal;
};

// One row as typed: the date and the eight readings in the order of records::kReadingFields,
// wind as typed.
struct ObservedDay {
  long line = 0;
  records::Date date;
  std::array<double, records::kReadings> readings{};
};

}  // namespace importing
