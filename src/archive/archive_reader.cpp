// Reading the rows of archive files and making them days.
#include "archive/archive_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>

#include "archive/archive_lines.h"
#include "archive/archive_text.h"
#include "archive/row_shape.h"

namespace archive {

namespace {

// Reads archive files in two passes and hands their days on in order. filesInOrder opens each file
// for its header and first row, refuses a mix of exports or stations and sorts the files;
// readArchiveDays then opens them again in that order and reads the rows. A row goes through
// nextRow and parseRow to DayGathering, which collects one day's rows, and the finished day goes
// to DayStream, which calls the caller's handler. Faults come back as ArchiveProblem, while a
// false from the handler travels up through the `add` and `close` calls and ends the reading.
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

std::string dateText(const CalendarDay& d) {
  return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}

std::string timeText(const RowTime& t) {
  std::string text = dateText(t.date);
  if (t.hour >= 0) text += (t.hour < 10 ? " 0" : " ") + std::to_string(t.hour) + "00";
  return text;
}

// `values` is indexed by Quantity and already in each quantity's own unit, NaN where the file has
// no such column or the cell is missing; `station` is empty when the file has no station column.
struct ParsedRow {
  RowTime time;
  RowValues values;
  std::string station;
};

bool isBlankRow(std::string_view line) {
  for (char c : line)
    if (c != ' ' && c != '\t' && c != ';') return false;
  return true;
}

// One row of data read by the file's columns.
std::variant<ParsedRow, ArchiveProblem> parseRow(const std::string& line, long lineNumber, const ArchiveHeader& header,
                                                 const std::string& path) {
  const ColumnSet& set = header.columns;
  std::vector<std::string_view> cells = splitCells(line);
  if (cells.size() == set.columns.size() + 1 && trimmedText(cells.back()).empty()) cells.pop_back();
  auto problem = [&](ArchiveFault fault, std::string column, std::string value, std::string expected = {}) {
    return ArchiveProblem{.fault = fault,
                          .file = path,
                          .line = lineNumber,
                          .column = std::move(column),
                          .value = std::move(value),
                          .expected = std::move(expected)};
  };
  if (cells.size() != set.columns.size())
    return problem(cells.size() > set.columns.size() ? ArchiveFault::unnamedCells : ArchiveFault::missingCells, {},
                   std::to_string(cells.size()), std::to_string(set.columns.size()));
  ParsedRow row;
  row.values.fill(kMissing);
  const Column* dateColumn = set.find(Quantity::date);
  std::optional<CalendarDay> date = readArchiveDate(cells[dateColumn->index]);
  if (!date)
    return problem(ArchiveFault::badDate, dateColumn->name, std::string(trimmedText(cells[dateColumn->index])));
  row.time.date = *date;
  if (const Column* hourColumn = set.find(Quantity::hour)) {
    std::optional<int> hour = readArchiveHour(cells[hourColumn->index]);
    if (!hour)
      return problem(ArchiveFault::badHour, hourColumn->name, std::string(trimmedText(cells[hourColumn->index])));
    row.time.hour = *hour;
  }
  if (const Column* station = set.find(Quantity::station))
    row.station = std::string(trimmedText(cells[station->index]));
  for (std::size_t q = 0; q < kQuantities; ++q) {
    const auto quantity = static_cast<Quantity>(q);
    if (quantity == Quantity::date || quantity == Quantity::hour || quantity == Quantity::station ||
        quantity == Quantity::other || !set.first[q])
      continue;
    const Column& column = set.columns[*set.first[q]];
    std::optional<double> value = readCell(cells[column.index]);
    if (!value) return problem(ArchiveFault::badValue, column.name, std::string(trimmedText(cells[column.index])));
    row.values[q] = *value * column.toUnit;
  }
  return row;
}

// One file opened with its header read; the rows follow.
struct OpenArchive {
  std::string path;
  // ArchiveLines can be neither copied nor moved; held by pointer, it lets the whole OpenArchive
  // move into a variant.
  std::unique_ptr<ArchiveLines> lines;
  ArchiveHeader header;
};

std::variant<OpenArchive, ArchiveProblem> openArchive(const std::string& path) {
  OpenArchive file{path, std::make_unique<ArchiveLines>(path), {}};
  if (!file.lines->isOpen())
    return ArchiveProblem{.fault = ArchiveFault::cannotOpen, .file = path, .line = 0, .error = file.lines->error()};
  std::variant<ArchiveHeader, ArchiveProblem> header = readArchiveHeader(*file.lines, path);
  if (auto* problem = std::get_if<ArchiveProblem>(&header)) return *problem;
  file.header = std::move(std::get<ArchiveHeader>(header));
  return file;
}

// Whether only blank lines follow, read to the end of the file.
bool onlyBlankLinesFollow(OpenArchive& file) {
  std::string raw;
  while (true) {
    const records::TextLine read = file.lines->next(raw);
    if (read == records::TextLine::end) return true;
    if (read != records::TextLine::line || !isBlankRow(raw)) return false;
  }
}

// A line with fewer cells than the columns: a row cut short, or no row at all ("</pre>").
bool isNoRowOfData(ArchiveFault fault) { return fault == ArchiveFault::missingCells; }

// The next row of data of a file, blank lines passed over; nothing at the end. A last line that
// is no row (the "</pre>" of a saved page, a row cut short) ends the file with a notice; the
// same line before other rows refuses the file.
std::variant<std::optional<ParsedRow>, ArchiveProblem> nextRow(OpenArchive& file, long& lineNumber,
                                                               std::vector<ArchiveNotice>& notices) {
  std::string raw;
  while (true) {
    const records::TextLine read = file.lines->next(raw);
    lineNumber = file.lines->lineNumber();
    if (read == records::TextLine::end) return std::optional<ParsedRow>();
    if (read == records::TextLine::readError)
      return ArchiveProblem{
          .fault = ArchiveFault::readError, .file = file.path, .line = lineNumber, .error = file.lines->error()};
    if (read == records::TextLine::tooLong)
      return ArchiveProblem{.fault = ArchiveFault::lineTooLong, .file = file.path, .line = lineNumber};
    if (isBlankRow(raw)) continue;
    std::string utf8 = utf8FromArchive(raw);
    std::variant<ParsedRow, ArchiveProblem> row = parseRow(utf8, lineNumber, file.header, file.path);
    if (auto* problem = std::get_if<ArchiveProblem>(&row)) {
      if (isNoRowOfData(problem->fault) && onlyBlankLinesFollow(file)) {
        notices.push_back({*problem, std::string(trimmedText(utf8))});
        return std::optional<ParsedRow>();
      }
      return *problem;
    }
    return std::optional<ParsedRow>(std::move(std::get<ParsedRow>(row)));
  }
}

// The dates and hours of the rows, their readings not read, for the shape of the file. A line
// without a readable date (or hour) is passed over here: the reading of the rows judges it.
std::variant<RowShape, ArchiveProblem> scanRows(OpenArchive& file) {
  RowShape shape;
  const Column* dateColumn = file.header.columns.find(Quantity::date);
  const Column* hourColumn = file.header.columns.find(Quantity::hour);
  std::string raw;
  while (true) {
    const records::TextLine read = file.lines->next(raw);
    if (read == records::TextLine::end) return shape;
    if (read == records::TextLine::readError)
      return ArchiveProblem{.fault = ArchiveFault::readError,
                            .file = file.path,
                            .line = file.lines->lineNumber(),
                            .error = file.lines->error()};
    if (read == records::TextLine::tooLong)
      return ArchiveProblem{.fault = ArchiveFault::lineTooLong, .file = file.path, .line = file.lines->lineNumber()};
    if (isBlankRow(raw)) continue;
    const std::vector<std::string_view> cells = splitCells(raw);
    if (cells.size() <= dateColumn->index) continue;
    std::optional<CalendarDay> date = readArchiveDate(cells[dateColumn->index]);
    if (!date) continue;
    RowTime time{*date, -1};
    if (hourColumn != nullptr) {
      if (cells.size() <= hourColumn->index) continue;
      std::optional<int> hour = readArchiveHour(cells[hourColumn->index]);
      if (!hour) continue;
      time.hour = *hour;
    }
    shape.add(time);
  }
}

// Days handed on in order, the days without any reading at either end of the files left out.
class DayStream {
 public:
  DayStream(const ArchiveDayHandler& handle, DerivedCounts& counts) : handle_(handle), counts_(counts) {}

  // Empty days before the first reading are dropped, later ones wait in `pending_` until a day
  // with a reading shows that they lie inside the record. With readings on days 3 and 5 of 1 to 6,
  // day 3 is handed on, day 4 waits and goes out just before day 5, and day 6 is left waiting when
  // the reading ends, so three days are counted.
  bool add(const ArchiveDay& day) {
    const bool empty = std::all_of(day.readings.begin(), day.readings.end(), [](double v) { return std::isnan(v); });
    if (empty) {
      // Only where it is, for a run that may be the end of the files: a few bytes a day.
      if (started_) pending_.push_back({day.date, day.file, day.line, day.fewHours});
      return true;
    }
    started_ = true;
    for (const PendingDay& waiting : pending_) {
      ArchiveDay missing{waiting.date, {}, waiting.file, waiting.line, waiting.fewHours};
      // The braces above leave the readings at zero, which would count as measured values, hence
      // the fill with NaN.
      missing.readings.fill(std::numeric_limits<double>::quiet_NaN());
      if (!hand(missing)) return false;
    }
    pending_.clear();
    return hand(day);
  }
  long days() const { return days_; }

 private:
  bool hand(const ArchiveDay& day) {
    ++days_;
    for (std::size_t i = 0; i < kReadings; ++i)
      if (!std::isnan(day.readings[i])) ++counts_.daysWithValue[i];
    if (day.fewHours) ++counts_.daysWithFewHours;
    return handle_(day);
  }

  // A day without any reading, held until a day with one follows.
  struct PendingDay {
    CalendarDay date;
    // A view, not a copy: the path it shows must live until the day is handed on or dropped.
    std::string_view file;
    long line;
    bool fewHours;
  };

  const ArchiveDayHandler& handle_;
  DerivedCounts& counts_;
  bool started_ = false;
  std::vector<PendingDay> pending_;
  long days_ = 0;
};

// The rows of one day gathered until the next day's first row.
class DayGathering {
 public:
  DayGathering(const DayRules& rules, DayStream& stream, DerivedCounts& counts)
      : rules_(rules), stream_(stream), counts_(counts) {}

  // The columns of the file the rows now come from; a day that runs over from the file before
  // (the local day of the first UTC hours of a yearly file) is made by them.
  void setFile(const ArchiveHeader& header) {
    periodicity_ = header.periodicity;
    sources_ = readingSources(header);
  }

  // The row with its place in the day; a row of another day first closes the day gathered.
  bool add(const ParsedRow& row, std::string_view file, long line) {
    CalendarDay date = row.time.date;
    int hour = row.time.hour;
    if (periodicity_ == Periodicity::hourly) {
      // With an offset of -3, 01 UTC on 5 March becomes -2, then 22 on 4 March; with +2, 23
      // becomes 25, then 01 of the next day. One step of a day is enough while the offset stays
      // under 24 hours, and the result must lie in 0 to 23, since it indexes `hours_`.
      hour += rules_.utcOffset;
      if (hour < 0) {
        hour += 24;
        date = previousDay(date);
      } else if (hour >= 24) {
        hour -= 24;
        date = nextDay(date);
      }
    }
    if (open_ && !(date == day_.date) && !close()) return false;
    if (!open_) {
      open_ = true;
      day_ = ArchiveDay{date, {}, file, line};
      hours_ = DayHours{};
    }
    if (periodicity_ == Periodicity::daily) {
      daily_ = row.values;
      // One row is the whole day, so it is closed at once and no daily day stays open between
      // rows.
      return close();
    }
    hours_[static_cast<std::size_t>(hour)] = row.values;
    return true;
  }

  bool close() {
    if (!open_) return true;
    open_ = false;
    switch (periodicity_) {
      case Periodicity::synoptic: {
        // The evening row of the day before opens the 24 hours that end at 12 UTC.
        const bool dayBefore = evening_.has_value() && evening_->first == previousDay(day_.date);
        const SynopticDay day{hours_, dayBefore ? std::optional<RowValues>(evening_->second) : std::nullopt};
        day_.readings = synopticReadings(day, day_.date, sources_, rules_, counts_);
        evening_.reset();
        if (hours_[18]) evening_.emplace(day_.date, *hours_[18]);
        break;
      }
      case Periodicity::hourly:
        day_.readings = hourlyReadings(hours_, day_.date, sources_, rules_, counts_);
        day_.fewHours = hoursPresent(hours_) < kFewestHours;
        break;
      case Periodicity::daily: day_.readings = dailyReadings(daily_, day_.date, sources_, rules_, counts_); break;
    }
    return stream_.add(day_);
  }

 private:
  const DayRules& rules_;
  DayStream& stream_;
  DerivedCounts& counts_;
  Periodicity periodicity_ = Periodicity::synoptic;
  std::vector<ReadingSource> sources_;
  bool open_ = false;
  ArchiveDay day_;
  DayHours hours_{};
  RowValues daily_{};
  std::optional<std::pair<CalendarDay, RowValues>> evening_;  // the 1800 row of the day last made
};

ArchiveProblem problemAt(ArchiveFault fault, std::string_view path, long line, std::string value = {},
                         std::string expected = {}) {
  return ArchiveProblem{.fault = fault,
                        .file = std::string(path),
                        .line = line,
                        .value = std::move(value),
                        .expected = std::move(expected)};
}

// A file of the reading: its place among the paths given, its header (its periodicity as its
// rows have it) and the shape of its rows.
struct FileInOrder {
  std::size_t path = 0;
  ArchiveHeader header;
  RowShape shape;
};

// The headers and rows decide: one kind of export, one station, days (no month's summaries),
// and the order of the files by their first rows.
std::variant<std::vector<FileInOrder>, ArchiveProblem> filesInOrder(const std::vector<std::string>& paths) {
  std::vector<FileInOrder> files;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    std::variant<OpenArchive, ArchiveProblem> opened = openArchive(paths[i]);
    if (auto* problem = std::get_if<ArchiveProblem>(&opened)) return *problem;
    OpenArchive& file = std::get<OpenArchive>(opened);
    std::variant<RowShape, ArchiveProblem> scanned = scanRows(file);
    if (auto* problem = std::get_if<ArchiveProblem>(&scanned)) return *problem;
    const RowShape& shape = std::get<RowShape>(scanned);
    if (shape.rows == 0) return problemAt(ArchiveFault::noRows, paths[i], file.lines->lineNumber());
    std::optional<Periodicity> periodicity = periodicityOfRows(shape, file.header);
    if (!periodicity)
      return problemAt(ArchiveFault::monthlyFile, paths[i], 0,
                       file.header.stated == StatedPeriodicity::yearly ? "anual" : "mensal");
    file.header.periodicity = *periodicity;
    if (!files.empty()) {
      const ArchiveHeader& first = files.front().header;
      if (file.header.layout != first.layout || file.header.periodicity != first.periodicity)
        return problemAt(ArchiveFault::differentLayouts, paths[i], 0, {}, paths[files.front().path]);
      if (!file.header.stationCode.empty() && !first.stationCode.empty() &&
          file.header.stationCode != first.stationCode)
        return problemAt(ArchiveFault::secondStation, paths[i], 0, file.header.stationCode, first.stationCode);
    }
    files.push_back({i, std::move(file.header), shape});
  }
  std::stable_sort(files.begin(), files.end(), [](const FileInOrder& a, const FileInOrder& b) {
    return before(*a.shape.firstRow, *b.shape.firstRow);
  });
  return files;
}

}  // namespace

std::variant<ArchiveHeader, ArchiveProblem> readArchiveHeaderOf(const std::string& path) {
  std::variant<OpenArchive, ArchiveProblem> file = openArchive(path);
  if (auto* problem = std::get_if<ArchiveProblem>(&file)) return *problem;
  return std::move(std::get<OpenArchive>(file).header);
}

std::variant<ArchiveSummary, ArchiveProblem> readArchiveDays(const std::vector<std::string>& paths,
                                                             const DayRules& rules, const ArchiveDayHandler& handle) {
  std::variant<std::vector<FileInOrder>, ArchiveProblem> ordered = filesInOrder(paths);
  if (auto* problem = std::get_if<ArchiveProblem>(&ordered)) return *problem;
  const std::vector<FileInOrder>& files = std::get<std::vector<FileInOrder>>(ordered);

  ArchiveSummary summary;
  summary.header = files.front().header;
  summary.files = static_cast<long>(files.size());
  summary.sources = readingSources(summary.header);
  for (const FileInOrder& entry : files) {
    summary.shape.rows += entry.shape.rows;
    summary.shape.dates += entry.shape.dates;
    for (std::size_t h = 0; h < 24; ++h) summary.shape.atHour[h] += entry.shape.atHour[h];
    if (entry.header.stated != summary.header.stated) summary.header.stated = StatedPeriodicity::other;
  }
  DayStream stream(handle, summary.derived);
  DayGathering gathering(rules, stream, summary.derived);
  std::string station = summary.header.stationCode;
  std::optional<RowTime> previous;

  for (const FileInOrder& entry : files) {
    const std::string& path = paths[entry.path];
    // Opened again, so that its rows are read from the first.
    std::variant<OpenArchive, ArchiveProblem> opened = openArchive(path);
    if (auto* problem = std::get_if<ArchiveProblem>(&opened)) return *problem;
    OpenArchive& file = std::get<OpenArchive>(opened);
    file.header.periodicity = entry.header.periodicity;
    gathering.setFile(file.header);
    while (true) {
      long line = 0;
      std::variant<std::optional<ParsedRow>, ArchiveProblem> next = nextRow(file, line, summary.notices);
      if (auto* problem = std::get_if<ArchiveProblem>(&next)) return *problem;
      const std::optional<ParsedRow>& row = std::get<std::optional<ParsedRow>>(next);
      if (!row) break;
      ++summary.rows;
      if (!row->station.empty()) {
        if (station.empty())
          station = row->station;
        else if (row->station != station)
          return problemAt(ArchiveFault::secondStation, path, line, row->station, station);
      }
      if (previous && !before(*previous, row->time)) {
        const bool repeated = !before(row->time, *previous);
        return problemAt(repeated ? ArchiveFault::repeatedRow : ArchiveFault::outOfOrder, path, line,
                         timeText(row->time), timeText(*previous));
      }
      previous = row->time;
      if (!gathering.add(*row, path, line)) return problemAt(ArchiveFault::stopped, path, line);
    }
  }
  if (!gathering.close()) return problemAt(ArchiveFault::stopped, paths[files.back().path], 0);
  summary.days = stream.days();
  return summary;
}

}  // namespace archive
