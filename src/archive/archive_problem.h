// What stops the reading of an archive file, as data: the command line says it in words.
#pragma once

#include <string>

namespace archive {

enum class ArchiveFault {
  cannotOpen,        // error: errno
  readError,         // error: errno
  lineTooLong,       // line
  notAnArchive,      // the first line is none of the archive's headers
  noColumnHeader,    // the header block ends without a line of column names
  unknownUnit,       // column: the column whose unit no reading is given in
  noDateColumn,      // no column named as the date
  noHourColumn,      // rows of several hours a day without an hour column
  noReadingColumn,   // none of the columns is a reading the station keeps
  unnamedCells,      // line; value: the cells of the row, expected: the named columns
  missingCells,      // the same, for a row with fewer cells
  badDate,           // line; value: the cell
  badHour,           // line; value: the cell
  badValue,          // line, column; value: the cell
  secondStation,     // line (0 for a file's header); value: the other station, expected: the first
  outOfOrder,        // line; value: the date (and hour) of the row, expected: the one before
  repeatedRow,       // line; value: the date (and hour) given twice
  differentLayouts,  // the files are not of one kind of export
  noRows,            // no row of data after the header
  monthlyFile,       // value: "mensal" or "anual": the rows are a month's (a year's) summaries, not days
  stopped,           // the receiver of the days stopped the reading (it said why)
};

struct ArchiveProblem {
  ArchiveFault fault = ArchiveFault::notAnArchive;
  std::string file = {};  // as given on the command line
  long line = 0;
  std::string column = {};  // UTF-8, as the file names it
  std::string value = {};   // UTF-8
  std::string expected = {};
  int error = 0;
};

// A last line that is no row of data (a saved page's "</pre>", a download cut short in its
// last row): left out, and said. `problem` is what the line would have been refused for;
// `text` what it holds (UTF-8).
struct ArchiveNotice {
  ArchiveProblem problem;
  std::string text;
};

}  // namespace archive
