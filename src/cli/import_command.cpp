// Import: the CSV file read row by row, every day computed and stored, all or nothing.
#include "cli/import_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/day_computation.h"
#include "cli/exit_status.h"
#include "cli/import_rows.h"
#include "cli/replace_import.h"
#include "cli/station_name.h"
#include "console/cp850.h"
#include "records/config_file.h"
#include "records/date_fields.h"
#include "records/date_rules.h"
#include "records/station_file.h"
#include "records/station_store.h"
#include "store/system_error.h"
#include "eto/plausibility.h"

namespace cli {

namespace {

std::string dateCheckReason(records::DateCheck check) {
  switch (check) {
    case records::DateCheck::accepted: break;
    case records::DateCheck::dayBeyond31:
    case records::DateCheck::beyondCalendar: return "data inválida: dia além do fim do mês, ou mês acima de 12";
    case records::DateCheck::outOfRange: return "data inválida: número grande demais";
  }
  return {};
}

// The day as the dialogs leave it in the record before the computation.
records::DailyRecord typedRecord(const ObservedDay& day) {
  records::DailyRecord r;
  r.day = day.date.day;
  r.month = day.date.month;
  r.year = day.date.year;
  r.dryBulbTemp = day.readings[0];
  r.wetBulbTemp = day.readings[1];
  r.maxTemp = day.readings[2];
  r.minTemp = day.readings[3];
  r.sunshineHours = day.readings[4];
  r.precipitation = day.readings[5];
  r.panEvaporation = day.readings[6];
  r.wind = records::scaledWind(day.readings[7]);
  return r;
}

// The first plausibility rule the typed day breaks, at the column of the reading that
// completes it (the wind judged as typed).
std::optional<ImportProblem> implausibility(const ObservedDay& day, const records::RoundedDate& date,
                                            const records::SiteConfig& site) {
  records::DailyRecord typed = typedRecord(day);
  typed.wind = day.readings[7];
  std::vector<eto::ImplausibleReading> broken = eto::implausibleReadings(typed, date, site);
  if (broken.empty()) return std::nullopt;
  return ImportProblem{day.line, static_cast<int>(broken.front().reading) + 2, broken.front().message};
}

}  // namespace

ImportProblem outOfSequence(const ObservedDay& day, const records::Date& expected) {
  return ImportProblem{day.line, 1,
                       "data " + formatDate(day.date) + " fora de sequência: esperada " + formatDate(expected) +
                           " (os dias seguem sem falhas)"};
}

std::variant<ObservedDay, ImportProblem> ImportedDays::read(const ImportRow& row, Separator sep) const {
  std::variant<ObservedDay, ImportProblem> read = readObservedDay(row, sep);
  if (auto* day = std::get_if<ObservedDay>(&read)) {
    const records::DateCheck check = records::validateEntryDate(day->date.day, day->date.month, day->date.year);
    if (check != records::DateCheck::accepted) return ImportProblem{row.line, 1, dateCheckReason(check)};
  }
  return read;
}

std::variant<std::string, ImportProblem> ImportedDays::compute(const ObservedDay& day) {
  const records::Date& d = day.date;
  const records::RoundedDate rounded = *records::roundDate(d.day, d.month, d.year);
  if (std::optional<ImportProblem> problem = implausibility(day, rounded, site_)) return *problem;
  std::variant<records::DailyRecord, std::string> computed = computeDayAsImported(typedRecord(day), rounded, site_);
  if (auto* reason = std::get_if<std::string>(&computed)) return ImportProblem{day.line, 0, *reason};
  // Every value is storable: the line can be written.
  std::string line = *records::formatStationLine(std::get<records::DailyRecord>(computed));

  if (count_ == 0) first_ = d;
  last_ = d;
  ++count_;
  return line;
}

std::variant<std::string, ImportProblem> ImportedDays::take(const ImportRow& row, Separator sep,
                                                            const std::optional<records::Date>& expected) {
  std::variant<ObservedDay, ImportProblem> read = this->read(row, sep);
  if (auto* problem = std::get_if<ImportProblem>(&read)) return *problem;
  const ObservedDay& day = std::get<ObservedDay>(read);
  // Exactly the date the file expects, compared as numbers, as "Arquiva Dados" does.
  if (expected && !(day.date == *expected)) return outOfSequence(day, *expected);
  return compute(day);
}

int runImport(const Invocation& invocation, CommandOutput& output) {
  const std::string name = stationFileFor(invocation.location);
  if (refusedAsSiteConfig(name, output)) return kExitBadData;
  const std::string csvName = invocation.csvPath == "-" ? "entrada padrão" : invocation.csvPath;
  CsvInput csv(invocation.csvPath);
  if (csv.file == nullptr) {
    output.error(csvName + ": " + readErrorText(errno));
    return kExitBadData;
  }

  // Config.agm is read once: nothing changes it while the days are computed.
  records::SiteConfigLoad site = records::loadSiteConfig();
  if (site.status != records::FileStatus::Ok) {
    output.errorCp850(site.reason);
    return kExitBadData;
  }

  if (invocation.replace && records::fileExists(name))
    return runReplacingImport(name, csv.file, csvName, site.config, output);

  // Under the station file's lock from here: the dates it holds cannot change meanwhile.
  records::StationDayWriter writer(name, records::MissingFile::start);
  if (!writer.status().ok) {
    output.errorCp850(writer.status().reason);
    return kExitBadData;
  }
  ImportedDays days(site.config);
  const bool taken = forEachImportRow(csv.file, csvName, output, [&](const ImportRow& row, Separator sep) {
    std::optional<records::Date> expected;
    if (!writer.startsFile() || days.count() > 0) expected = writer.expected();
    std::variant<std::string, ImportProblem> day = days.take(row, sep, expected);
    if (auto* problem = std::get_if<ImportProblem>(&day)) {
      output.error(problemText(csvName, *problem));
      return false;
    }
    if (!writer.addLine(std::get<std::string>(day), days.last()).ok) {
      output.errorCp850(writer.status().reason);
      return false;
    }
    showProgress(output, days.count());
    return true;
  });
  if (!taken) return kExitBadData;
  if (!writer.commit().ok) {
    output.errorCp850(writer.status().reason);
    return kExitBadData;
  }
  output.write(console::cp850ToUtf8(name) + ": " + std::to_string(days.count()) +
               (days.count() == 1 ? " dia gravado, " : " dias gravados, ") + "de " + formatDate(days.first()) +
               " a " + formatDate(days.last()) + (writer.startsFile() ? " (arquivo novo)" : "") + "\n");
  return output.finish() ? kExitOk : kExitBadData;
}

}  // namespace cli
