// The rows of an import file: a header (or none), then one day of observations per row.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/csv_format.h"
#include "importing/import_problem.h"
#include "records/date_text.h"
#include "records/record_fields.h"

namespace cli {

// Columns of an import row, in order: the date, then the observations as an operator types
// them (the wind before its scaling), in the order of the field table.
inline constexpr std::size_t kImportColumns = 1 + records::kReadings;

// The Portuguese name of a column (1-9) for messages, UTF-8.
std::string_view importColumnName(int column);

// A data line of an import file, split but not yet read as numbers.
struct ImportRow {
  long line = 0;
  std::vector<std::string> fields;
};

// The first line of a file decides the separator (see detectSeparator) and is a header
// unless its first field reads as a date (D/M/Y or Y-M-D: then it is the first day, so a
// file written without a header keeps its first day).
bool isHeaderLine(std::string_view firstLine, Separator sep);

// The fields of one data line (without its line end) into `row`, whose fields keep their
// memory from row to row: a row; a blank row (nothing but spaces and separators, as
// spreadsheets leave at the end; the fields are then undefined); or a problem for a quote
// that is not closed.
enum class SplitRow { row, blank, problem };
SplitRow splitImportRowInto(std::string_view line, long lineNumber, Separator sep, ImportRow& row,
                            importing::ImportProblem& problem);

// A cell that holds no reading: empty, "NA" or "null" (any letter case), spaces around.
bool isMissingCell(std::string_view cell);

// The date and the eight readings of a row, with the decimal mark of the separator; a
// reading follows the syntax of a typed field (sign, digits, one decimal mark) or is a
// missing cell (records::kMissing). Cells after the ninth may be there when all are empty.
std::variant<importing::ObservedDay, importing::ImportProblem> readObservedDay(const ImportRow& row, Separator sep);

}  // namespace cli
