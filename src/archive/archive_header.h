// The header block of an archive file: which export it is, the station, its site, and the line
// that names the columns.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "archive/archive_columns.h"
#include "archive/archive_lines.h"
#include "archive/archive_problem.h"

namespace archive {

// The three exports of the national archive: the text export of conventional stations
// ("BDMEP - INMET" between dashed lines), the newer CSV export ("Nome:", "Codigo Estacao:" ...)
// and the yearly files of automatic stations ("REGIAO:;", "ESTACAO:;" ...).
enum class ArchiveLayout { conventionalText, exportCsv, automaticYearly };

// How often the rows come: three synoptic hours a day, every hour, or one row a day. The rows
// decide it (see row_shape.h).
enum class Periodicity { synoptic, hourly, daily };

// What the header's "Periodicidade da Medicao" line says, when it has one.
enum class StatedPeriodicity { none, daily, hourly, monthly, yearly, other };

struct ArchiveHeader {
  ArchiveLayout layout = ArchiveLayout::conventionalText;
  Periodicity periodicity = Periodicity::synoptic;
  std::string stationName;          // UTF-8
  std::string stationCode;          // the OMM/WMO number or the archive's code ("80000", "A700")
  std::optional<double> latitude;   // degrees, north positive
  std::optional<double> longitude;  // degrees, east positive
  std::optional<double> altitude;   // m
  ColumnSet columns;
  StatedPeriodicity stated = StatedPeriodicity::none;
  std::string statedText;       // the line's value as the file gives it ("Horaria"), UTF-8
  bool monthlyColumns = false;  // a column names a month's or a year's value ("..., MENSAL(mm)")
};

// The export a file's first line opens, or nothing when it opens none of them.
std::optional<ArchiveLayout> layoutOfFirstLine(std::string_view firstLine);

// Reads the lines up to and including the column names; the rows follow. Refuses a file that
// opens (after any blank lines) as none of the exports, one whose block ends without column
// names, and columns the station cannot take (no date, no hour for hourly rows, no reading, a
// unit unknown).
std::variant<ArchiveHeader, ArchiveProblem> readArchiveHeader(ArchiveLines& lines, const std::string& path);

// Whether the regular file at `path` opens as an archive export (false when it cannot be read,
// and for anything but a regular file, whose first line would be gone once read).
bool opensAsArchive(const std::string& path);

}  // namespace archive
