// Suspect readings made missing and put back, with the log of every change.
#include "cli/check_marks.h"

#include <charconv>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <variant>

#include "cli/check_words.h"
#include "cli/csv_format.h"
#include "cli/exit_status.h"
#include "cli/import_rows.h"
#include "cli/replace_import.h"
#include "eto/day_intake.h"
#include "numbers/plain_number.h"
#include "records/date_text.h"
#include "records/record_fields.h"
#include "records/station_scan.h"
#include "store/deferred_signals.h"

namespace cli {

namespace {

const char* const kLogHeader = "date,field,value,test,when,action";
const char* const kMarked = "ausente";     // the value was stored as missing
const char* const kRestored = "desfeito";  // put back by --undo

std::string utcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

std::optional<std::size_t> fieldByName(const std::string& name) {
  for (std::size_t f = 0; f < records::kDailyRecordFields; ++f)
    if (records::kRecordFields[f].csvName == name) return f;
  return std::nullopt;
}

// A value as the log writes it (plainStoredValue: a decimal point, an exponent for the largest).
std::optional<double> logValue(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

struct LogRow {
  std::string date, field, value, test, when, action;
};

// The rows of the log in order; nothing when there is no log.
std::optional<std::vector<LogRow>> readLog(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<LogRow> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (header || line.empty()) {
      header = false;
      continue;
    }
    std::optional<std::vector<std::string>> f = splitRow(line, Separator::comma);
    if (!f || f->size() < 6) continue;
    rows.push_back({(*f)[0], (*f)[1], (*f)[2], (*f)[3], (*f)[4], (*f)[5]});
  }
  return rows;
}

// Appends the rows (with the header when the log is new); false when it could not be written.
bool appendLog(const std::string& path, const std::vector<LogRow>& rows) {
  const bool isNew = !std::ifstream(path).good();
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) return false;
  if (isNew) out << kLogHeader << "\n";
  for (const LogRow& r : rows) out << formatRow({r.date, r.field, r.value, r.test, r.when, r.action}, Separator::comma);
  out.flush();
  return out.good();
}

// The day with its readings changed, recomputed; nothing when the intake refuses it.
std::optional<std::string> recomputedLine(const records::DailyRecord& day, const records::SiteConfig& site) {
  std::variant<eto::TakenDay, eto::DayRefusal> taken = eto::DayIntake(site).recompute(day);
  if (auto* ok = std::get_if<eto::TakenDay>(&taken)) return ok->line;
  return std::nullopt;
}

// Commits the editor and writes the log; the exit status.
int commitWithLog(records::StationEditor& editor, const std::string& name, const std::vector<LogRow>& rows,
                  const std::string& done, CommandOutput& output) {
  std::string backup;
  if (store::WriteResult written = editor.commit(backup); !written.ok) {
    output.error(written.reason);
    return kExitBadData;
  }
  const std::string log = marksLogPath(name);
  output.error(name + ": " + done + "; o arquivo anterior ficou em " + backup);
  if (!appendLog(log, rows)) {
    output.error(log + ": o registro das mudanças não pôde ser gravado; o arquivo anterior está em " + backup);
    output.finishAfterWrite();
    return kExitBadData;
  }
  output.error(log + ": " + countText(static_cast<long>(rows.size()), "mudança registrada", "mudanças registradas"));
  return output.finishAfterWrite() ? kExitOk : kExitBadData;
}

}  // namespace

std::string marksLogPath(const std::string& stationPath) { return stationPath + ".ausentes.csv"; }

int applyMarks(records::StationEditor& editor, const std::string& name, const records::SiteConfig& site,
               std::vector<check::Mark> marks, CommandOutput& output) {
  if (marks.empty()) {
    output.error(name + ": nenhuma leitura a gravar como ausente; o arquivo ficou como estava");
    return output.finish() ? kExitOk : kExitBadData;
  }
  check::MarksByLine byLine(std::move(marks));
  const std::string when = utcNow();
  std::vector<LogRow> rows;
  long refused = 0;
  records::StationFileScan scan(name, records::ReadLock::none);  // the editor holds the lock
  records::DailyRecord day;
  for (long line = 1; scan.next(day); ++line) {
    const std::vector<check::Mark> covering = byLine.at(line, day);
    if (covering.empty()) continue;
    records::DailyRecord changed = day;
    std::vector<LogRow> dayRows;
    for (const check::Mark& m : covering) {
      double& value = changed.*records::kRecordFields[m.field].member;
      if (records::isMissing(value)) continue;  // two tests on one reading: one change
      dayRows.push_back({records::storedDateText({day.day, day.month, day.year}),
                         std::string(records::kRecordFields[m.field].csvName), numbers::plainStoredValue(value),
                         checkTestWord(m.test), when, kMarked});
      value = records::kMissing;
    }
    if (dayRows.empty()) continue;
    const std::optional<std::string> stored = recomputedLine(changed, site);
    if (!stored || line - 1 >= static_cast<long>(editor.days().size())) {
      ++refused;
      continue;
    }
    editor.replace(static_cast<std::size_t>(line - 1), *stored);
    rows.insert(rows.end(), dayRows.begin(), dayRows.end());
  }
  if (scan.status() != records::FileStatus::Ok) {
    output.error(scan.error());
    return kExitBadData;
  }
  if (refused > 0)
    output.error(name + ": " + countText(refused, "dia ficou", "dias ficaram") +
                 " como estava: o dia, sem a leitura suspeita, ainda quebra uma regra da entrada de dados");
  if (rows.empty()) {
    output.error(name + ": nenhuma leitura a gravar como ausente; o arquivo ficou como estava");
    return output.finish() ? kExitOk : kExitBadData;
  }
  return commitWithLog(
      editor, name, rows,
      countText(static_cast<long>(rows.size()), "leitura gravada como ausente", "leituras gravadas como ausentes"),
      output);
}

int undoMarks(const std::string& name, const records::SiteConfig& site, CommandOutput& output) {
  store::DeferredSignals deferred;
  records::StationEditor editor(name);
  if (!editor.status().ok) {
    output.error(editor.status().reason);
    return kExitBadData;
  }
  warnOfLeftover(editor.leftover(), name, output);
  const std::string log = marksLogPath(name);
  const std::optional<std::vector<LogRow>> rows = readLog(log);
  if (!rows) {
    output.error(log + ": não há registro de leituras gravadas como ausentes; nada a desfazer");
    return kExitBadData;
  }
  // The last marking some of whose values are still to put back.
  std::string lastWhen;
  {
    std::map<std::string, long> open;
    std::map<std::string, std::string> whenOf;
    for (const LogRow& r : *rows) {
      const std::string key = r.date + "|" + r.field;
      if (r.action == kMarked) {
        ++open[key];
        whenOf[key] = r.when;
      } else if (r.action == kRestored && open[key] > 0) {
        --open[key];
      }
    }
    for (const auto& [key, count] : open)
      if (count > 0 && whenOf[key] > lastWhen) lastWhen = whenOf[key];
    if (lastWhen.empty()) {
      output.error(log + ": cada leitura registrada já foi desfeita; nada a desfazer");
      return kExitBadData;
    }
  }
  // date -> (field, value) to put back.
  std::map<std::string, std::vector<std::pair<std::size_t, double>>> toRestore;
  for (const LogRow& r : *rows) {
    if (r.action != kMarked || r.when != lastWhen) continue;
    const std::optional<std::size_t> field = fieldByName(r.field);
    const std::optional<double> value = logValue(r.value);
    if (field && value) toRestore[r.date].push_back({*field, *value});
  }
  const std::string when = utcNow();
  std::vector<LogRow> undone;
  long kept = 0;
  records::StationFileScan scan(name, records::ReadLock::none);
  records::DailyRecord day;
  for (long line = 1; scan.next(day); ++line) {
    auto it = toRestore.find(records::storedDateText({day.day, day.month, day.year}));
    if (it == toRestore.end()) continue;
    records::DailyRecord changed = day;
    std::vector<LogRow> dayRows;
    for (const auto& [field, value] : it->second) {
      double& now = changed.*records::kRecordFields[field].member;
      if (!records::isMissing(now)) {
        ++kept;  // typed again since: left as it is
        continue;
      }
      now = value;
      dayRows.push_back({it->first, std::string(records::kRecordFields[field].csvName),
                         numbers::plainStoredValue(value), "undo", when, kRestored});
    }
    toRestore.erase(it);  // a date stored twice gets its values back once
    const std::optional<std::string> stored = dayRows.empty() ? std::nullopt : recomputedLine(changed, site);
    if (!stored || line - 1 >= static_cast<long>(editor.days().size())) continue;
    editor.replace(static_cast<std::size_t>(line - 1), *stored);
    undone.insert(undone.end(), dayRows.begin(), dayRows.end());
  }
  if (scan.status() != records::FileStatus::Ok) {
    output.error(scan.error());
    return kExitBadData;
  }
  if (kept > 0)
    output.error(name + ": " + countText(kept, "leitura já tinha valor", "leituras já tinham valor") +
                 " de novo e ficou como está");
  if (undone.empty()) {
    output.error(name + ": nenhuma leitura a pôr de volta; o arquivo ficou como estava");
    return output.finish() ? kExitOk : kExitBadData;
  }
  return commitWithLog(
      editor, name, undone,
      countText(static_cast<long>(undone.size()), "leitura posta de volta", "leituras postas de volta") +
          " (a marcação de " + lastWhen + ")",
      output);
}

}  // namespace cli
