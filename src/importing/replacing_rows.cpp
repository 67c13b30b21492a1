// Rows placed on their stored day, before the first or after the last one.
#include "importing/replacing_rows.h"

#include <string>

#include "records/date_text.h"

namespace importing {

std::variant<ReplacingRows::Placement, ImportProblem> ReplacingRows::place(const ObservedDay& day) {
  const records::Date& d = day.date;
  if (previousRow_ && records::compareDates(d, *previousRow_) <= 0)
    return ImportProblem{day.line, 1,
                         records::compareDates(d, *previousRow_) == 0
                             ? "data " + records::formatDate(d) + " repetida: com --replace cada data vem uma vez só"
                             : "data " + records::formatDate(d) + " fora de ordem: vem depois de " +
                                   records::formatDate(*previousRow_) +
                                   " (com --replace as linhas seguem o calendário)"};
  const std::vector<records::StoredDay>& stored = editor_.days();
  if (stored.empty() || records::compareDates(d, stored.back().date) > 0) return Placement{Place::after};
  if (records::compareDates(d, stored.front().date) < 0) return Placement{Place::before};
  if (std::optional<std::size_t> index = editor_.find(d)) return Placement{Place::replaces, *index};
  if (editor_.storedTwice(d))
    return ImportProblem{day.line, 1,
                         "data " + records::formatDate(d) + " gravada mais de uma vez no arquivo: qual substituir?"};
  return ImportProblem{day.line, 1,
                       "data " + records::formatDate(d) + " não está no arquivo (--replace substitui dias gravados e " +
                           "acrescenta antes do primeiro, " + records::formatDate(stored.front().date) +
                           ", e depois do último, " + records::formatDate(stored.back().date) + ")"};
}

void ReplacingRows::putBefore(const std::vector<DatedLine>& lines) {
  std::string scratch;
  for (const DatedLine& line : lines) {
    editor_.prepend(stationLineOf(line, scratch));
    nextOlderDay_ = records::nextExpectedDate(line.date);
    ++before_;
  }
}

std::optional<ImportProblem> ReplacingRows::closeOlderDays() {
  if (!nextOlderDay_) return std::nullopt;
  const records::Date first = editor_.days().front().date;
  if (!(*nextOlderDay_ == first)) {
    // The first stored day stands for a row dated on it: the days between are filled or refused.
    ObservedDay firstStored;
    firstStored.line = olderRowLine_;
    firstStored.date = first;
    std::variant<std::vector<DatedLine>, ImportProblem> gap = days_.daysBefore(firstStored, *nextOlderDay_);
    if (auto* problem = std::get_if<ImportProblem>(&gap)) {
      problem->reason = "antes do primeiro dia gravado, " + problem->reason;
      return *problem;
    }
    const std::vector<DatedLine>& filled = std::get<std::vector<DatedLine>>(gap);
    if (filled.empty())
      return ImportProblem{olderRowLine_, 1,
                           "data " + records::formatDate(*lastOlderDay_) + ": os dias antes do primeiro gravado (" +
                               records::formatDate(first) + ") seguem até a véspera dele, sem falhas" +
                               (fillGaps_ ? ""
                                          : " (com --fill-gaps os dias que faltam ficam gravados como não "
                                            "observados)")};
    putBefore(filled);
  }
  nextOlderDay_.reset();
  return std::nullopt;
}

std::optional<ImportProblem> ReplacingRows::fillTo(const ObservedDay& day, const records::Date& expected,
                                                   std::vector<DatedLine>& lines) {
  std::variant<std::vector<DatedLine>, ImportProblem> filled = days_.daysBefore(day, expected);
  if (auto* problem = std::get_if<ImportProblem>(&filled)) return *problem;
  lines = std::move(std::get<std::vector<DatedLine>>(filled));
  if (lines.empty()) return outOfSequence(day, expected, fillGaps_);
  return std::nullopt;
}

std::optional<ImportProblem> ReplacingRows::take(const ObservedDay& day) {
  std::variant<Placement, ImportProblem> placed = place(day);
  if (auto* problem = std::get_if<ImportProblem>(&placed)) return *problem;
  const Placement placement = std::get<Placement>(placed);
  std::vector<DatedLine> lines;
  if (placement.place == Place::before) {
    // The first older row may start anywhere; each next one follows it.
    if (nextOlderDay_ && !(day.date == *nextOlderDay_)) {
      if (std::optional<ImportProblem> problem = fillTo(day, *nextOlderDay_, lines)) return problem;
    }
    olderRowLine_ = day.line;
    lastOlderDay_ = day.date;
  } else {
    if (std::optional<ImportProblem> problem = closeOlderDays()) return problem;
    if (placement.place == Place::after && !(day.date == editor_.expected())) {
      if (std::optional<ImportProblem> problem = fillTo(day, editor_.expected(), lines)) return problem;
    }
  }
  std::variant<std::string, ImportProblem> computed = days_.compute(day);
  if (auto* problem = std::get_if<ImportProblem>(&computed)) return *problem;
  previousRow_ = day.date;
  lines.push_back({day.date, std::move(std::get<std::string>(computed))});
  switch (placement.place) {
    case Place::before: putBefore(lines); break;
    case Place::after: {
      std::string scratch;
      for (const DatedLine& line : lines) editor_.append(stationLineOf(line, scratch), line.date);
      appended_ += static_cast<long>(lines.size());
      break;
    }
    case Place::replaces:
      // Only a day whose bytes change counts, and only then is the file rewritten for it.
      if (editor_.storedBytes(placement.index) == lines.back().line) {
        ++unchanged_;
      } else {
        editor_.replace(placement.index, std::move(lines.back().line));
        ++replaced_;
      }
      break;
  }
  return std::nullopt;
}

std::optional<ImportProblem> ReplacingRows::finish() { return closeOlderDays(); }

}  // namespace importing
