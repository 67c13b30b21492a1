// Reading the header block of an archive file.
#include "archive/archive_header.h"

#include <sys/stat.h>

#include <cmath>

#include "archive/archive_text.h"

namespace archive {

namespace {

// The archive's header block is short; a file that runs this long without column names is
// not one of its exports.
constexpr long kLongestHeader = 64;

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A header value as a number: "-22.71", "-22,71", "546.00".
std::optional<double> headerNumber(std::string_view text) {
  std::optional<double> value = readCell(text);
  // An unreadable cell and one read as missing both give nothing, so a coordinate of the header is
  // a number or absent, not NaN.
  if (!value || std::isnan(*value)) return std::nullopt;
  return value;
}

// "VILA TARUVENA - XX (OMM: 80000)": the name before the parentheses, the number inside.
void readTextExportStation(std::string_view value, ArchiveHeader& header) {
  const std::size_t open = value.find('(');
  // With no parenthesis `open` is npos and the whole value is the name, the code left as it was.
  header.stationName = std::string(trimmedText(value.substr(0, open)));
  if (open == std::string_view::npos) return;
  std::string_view inside = value.substr(open + 1);
  // For the value above, "OMM: 80000)" is cut to "OMM: 80000", and the text after the colon,
  // trimmed, gives "80000". With no closing parenthesis the rest of the line is taken; with no
  // colon, everything inside.
  inside = inside.substr(0, inside.find(')'));
  const std::size_t colon = inside.find(':');
  header.stationCode = std::string(trimmedText(colon == std::string_view::npos ? inside : inside.substr(colon + 1)));
}

StatedPeriodicity statedPeriodicity(std::string_view value) {
  const std::vector<std::string> words = foldedWords(value);
  if (words.empty()) return StatedPeriodicity::none;
  const std::string& word = words.front();
  if (sameWord(word, "DIARIA") || sameWord(word, "DIARIO")) return StatedPeriodicity::daily;
  if (sameWord(word, "HORARIA") || sameWord(word, "HORARIO")) return StatedPeriodicity::hourly;
  if (sameWord(word, "MENSAL")) return StatedPeriodicity::monthly;
  if (sameWord(word, "ANUAL")) return StatedPeriodicity::yearly;
  return StatedPeriodicity::other;
}

// One "Key: value" (or "KEY:;value") line of the block.
void readHeaderLine(std::string_view line, ArchiveHeader& header) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return;
  const std::vector<std::string> key = foldedWords(line.substr(0, colon));
  std::string_view value = line.substr(colon + 1);
  if (!value.empty() && value.front() == ';') value.remove_prefix(1);
  value = trimmedText(value);
  while (!value.empty() && value.back() == ';') value = trimmedText(value.substr(0, value.size() - 1));
  if (key.empty()) return;
  const std::string& first = key.front();
  if (sameWord(first, "LATITUDE"))
    header.latitude = headerNumber(value);
  else if (sameWord(first, "LONGITUDE"))
    header.longitude = headerNumber(value);
  else if (sameWord(first, "ALTITUDE"))
    header.altitude = headerNumber(value);
  else if (sameWord(first, "CODIGO"))
    header.stationCode = std::string(value);
  else if (sameWord(first, "NOME"))
    header.stationName = std::string(value);
  else if (sameWord(first, "PERIODICIDADE")) {
    header.stated = statedPeriodicity(value);
    header.statedText = std::string(value);
  } else if (sameWord(first, "ESTACAO") && key.size() == 1) {
    if (header.layout == ArchiveLayout::conventionalText)
      readTextExportStation(value, header);
    else
      header.stationName = std::string(value);
  }
}

// The line that names the columns: its first cell is the date, or the station followed by it.
bool isColumnHeader(std::string_view line) {
  if (line.find(';') == std::string_view::npos) return false;
  std::vector<std::string_view> cells = splitCells(line);
  if (cells.size() < 3) return false;
  const std::vector<std::string> first = foldedWords(cells[0]);
  const std::vector<std::string> second = foldedWords(cells[1]);
  if (!first.empty() && sameWord(first.front(), "DATA")) return true;
  return first.size() == 1 && sameWord(first.front(), "ESTACAO") && !second.empty() && sameWord(second.front(), "DATA");
}

// Radiation, dew point and humidity count because a reading can be derived from them; a file whose
// sole measured column is the Piche evaporation is refused.
bool hasReading(const ColumnSet& set) {
  for (Quantity q : {Quantity::rain, Quantity::dryBulb, Quantity::wetBulb, Quantity::dewPoint, Quantity::maxTemp,
                     Quantity::minTemp, Quantity::humidity, Quantity::meanHumidity, Quantity::meanTemp, Quantity::wind,
                     Quantity::meanWind, Quantity::radiation, Quantity::sunshine})
    if (set.has(q)) return true;
  return false;
}

// A provisional periodicity until the rows are read: hourly rows need an hour.
Periodicity periodicityOf(const ArchiveHeader& header) {
  if (!header.columns.has(Quantity::hour)) return Periodicity::daily;
  return header.layout == ArchiveLayout::automaticYearly ? Periodicity::hourly : Periodicity::synoptic;
}

bool namesMonths(const ColumnSet& set) {
  for (const Column& column : set.columns)
    for (const std::string& word : foldedWords(column.name))
      if (sameWord(word, "MENSAL") || sameWord(word, "ANUAL")) return true;
  return false;
}

}  // namespace

std::optional<ArchiveLayout> layoutOfFirstLine(std::string_view firstLine) {
  const std::string utf8 = utf8FromArchive(trimmedText(firstLine));
  if (startsWith(utf8, "-----") || startsWith(foldedText(utf8), "BDMEP")) return ArchiveLayout::conventionalText;
  if (utf8.find(':') == std::string::npos) return std::nullopt;
  const std::vector<std::string> key = foldedWords(utf8.substr(0, utf8.find(':')));
  if (sameWords(key, "NOME") || sameWords(key, "CODIGO ESTACAO")) return ArchiveLayout::exportCsv;
  if (sameWords(key, "REGIAO") || sameWords(key, "UF") || sameWords(key, "ESTACAO")) return ArchiveLayout::automaticYearly;
  return std::nullopt;
}

std::variant<ArchiveHeader, ArchiveProblem> readArchiveHeader(ArchiveLines& lines, const std::string& path) {
  ArchiveHeader header;
  std::string raw;
  bool first = true;
  while (true) {
    const records::TextLine read = lines.next(raw);
    if (read == records::TextLine::readError)
      return ArchiveProblem{
          .fault = ArchiveFault::readError, .file = path, .line = lines.lineNumber(), .error = lines.error()};
    if (read == records::TextLine::tooLong)
      return ArchiveProblem{.fault = ArchiveFault::lineTooLong, .file = path, .line = lines.lineNumber()};
    if (read == records::TextLine::end)
      return ArchiveProblem{.fault = first ? ArchiveFault::notAnArchive : ArchiveFault::noColumnHeader,
                            .file = path,
                            .line = lines.lineNumber()};
    const std::string line = utf8FromArchive(raw);
    if (first && trimmedText(line).empty()) continue;  // blank lines before the header
    if (first) {
      std::optional<ArchiveLayout> layout = layoutOfFirstLine(line);
      if (!layout) return ArchiveProblem{.fault = ArchiveFault::notAnArchive, .file = path, .line = 1};
      header.layout = *layout;
      first = false;
    }
    if (isColumnHeader(line)) {
      std::string badUnit;
      header.columns = readColumns(mendedHeader(line), badUnit);
      if (!badUnit.empty())
        return ArchiveProblem{
            .fault = ArchiveFault::unknownUnit, .file = path, .line = lines.lineNumber(), .column = badUnit};
      if (!header.columns.has(Quantity::date))
        return ArchiveProblem{.fault = ArchiveFault::noDateColumn, .file = path, .line = lines.lineNumber()};
      if (!hasReading(header.columns))
        return ArchiveProblem{.fault = ArchiveFault::noReadingColumn, .file = path, .line = lines.lineNumber()};
      header.periodicity = periodicityOf(header);
      header.monthlyColumns = namesMonths(header.columns);
      if (header.layout == ArchiveLayout::automaticYearly && !header.columns.has(Quantity::hour))
        return ArchiveProblem{.fault = ArchiveFault::noHourColumn, .file = path, .line = lines.lineNumber()};
      return header;
    }
    if (lines.lineNumber() >= kLongestHeader)
      return ArchiveProblem{.fault = ArchiveFault::noColumnHeader, .file = path, .line = lines.lineNumber()};
    readHeaderLine(line, header);
  }
}

bool opensAsArchive(const std::string& path) {
  // Only a regular file is looked into: a line read from a pipe would be lost to the import.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  ArchiveLines lines(path);
  std::string raw;
  // Stops at the first line that is not blank. A file that cannot be opened, a read error, an
  // overlong line or an end without text leaves the loop and gives false.
  while (lines.isOpen() && lines.next(raw) == records::TextLine::line)
    if (!trimmedText(raw).empty()) return layoutOfFirstLine(raw).has_value();
  return false;
}

}  // namespace archive
