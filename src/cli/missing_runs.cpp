// The runs of missing days of each reading, read from the station file as stored.
#include "cli/missing_runs.h"

#include <array>
#include <vector>

#include "cli/csv_format.h"
#include "cli/exit_status.h"
#include "records/date_text.h"
#include "records/record_fields.h"
#include "records/station_scan.h"

namespace cli {

namespace {

struct MissingRun {
  records::Date first;
  records::Date last;
  long days = 0;
};

// Per reading, the runs closed so far and the one still open.
struct ReadingRuns {
  std::vector<MissingRun> closed;
  MissingRun open;
  void add(const records::Date& date, bool missing) {
    if (missing) {
      if (open.days == 0) open.first = date;
      open.last = date;
      ++open.days;
    } else {
      close();
    }
  }
  void close() {
    if (open.days > 0) closed.push_back(open);
    open = {};
  }
};

}  // namespace

int runMissingRuns(const std::string& name, const Invocation& invocation, CommandOutput& output) {
  std::array<ReadingRuns, records::kReadings> runs;
  records::StationFileScan scan(name);
  records::DailyRecord day;
  long days = 0;
  const bool noDay = scan.holdsNoDay();
  while (!noDay && scan.next(day)) {
    const records::Date date{day.day, day.month, day.year};
    if (!records::withinPeriod(date, invocation.fromDate, invocation.toDate)) continue;
    ++days;
    for (std::size_t r = 0; r < records::kReadings; ++r)
      runs[r].add(date, records::isMissing(day.*records::kRecordFields[records::kReadingFields[r]].member));
  }
  if (scan.status() != records::FileStatus::Ok) {
    output.error(scan.error());
    return kExitBadData;
  }
  const Separator sep = invocation.separator;
  std::string csv = formatRow({"field", "first", "last", "days"}, sep);
  long listed = 0;
  for (std::size_t r = 0; r < records::kReadings; ++r) {
    runs[r].close();
    const std::string field(records::kRecordFields[records::kReadingFields[r]].csvName);
    for (const MissingRun& run : runs[r].closed) {
      csv += formatRow({field, records::storedDateText(run.first), records::storedDateText(run.last),
                        std::to_string(run.days)},
                       sep);
      ++listed;
    }
  }
  output.write(csv);
  output.error(name + ": " + std::to_string(days) + (days == 1 ? " dia lido, " : " dias lidos, ") +
               std::to_string(listed) +
               (listed == 1 ? " sequência de dias sem uma leitura" : " sequências de dias sem uma leitura"));
  if (!output.finish()) return kExitBadData;
  return listed == 0 ? kExitOk : kExitBadData;
}

}  // namespace cli
