// Marks of suspect readings: which findings give one, and which days each covers.
#include "check/missing_marks.h"

#include <algorithm>

#include "records/record_fields.h"

namespace check {

bool pointsAtReading(const Finding& finding) {
  if (finding.field >= records::kDailyRecordFields) return false;
  if (records::kRecordFields[finding.field].kind != records::FieldKind::reading) return false;
  switch (finding.kind) {
    case CheckRule::humidity:
    case CheckRule::notACalendarDate:
    case CheckRule::outOfOrder:
    case CheckRule::missingDays:
    case CheckRule::storedTwice:
    case CheckRule::derivedValues:
    case CheckRule::missingValues: return false;
    default: return true;
  }
}

bool markedByAll(CheckRule rule) { return rule != CheckRule::copiedMonth; }

Mark markOf(const Finding& finding) {
  return {finding.line, std::max(finding.line, finding.lastLine), finding.field, finding.value, finding.sameValueOnly,
          finding.kind};
}

bool covers(const Mark& mark, long line, const records::DailyRecord& day) {
  if (line < mark.firstLine || line > mark.lastLine) return false;
  if (!mark.sameValueOnly) return true;
  return day.*records::kRecordFields[mark.field].member == mark.value;
}

MarksByLine::MarksByLine(std::vector<Mark> marks) : marks_(std::move(marks)) {
  std::stable_sort(marks_.begin(), marks_.end(),
                   [](const Mark& a, const Mark& b) { return a.firstLine < b.firstLine; });
}

std::vector<Mark> MarksByLine::at(long line, const records::DailyRecord& day) {
  std::erase_if(open_, [line](const Mark& m) { return m.lastLine < line; });
  while (next_ < marks_.size() && marks_[next_].firstLine <= line) open_.push_back(marks_[next_++]);
  std::vector<Mark> covering;
  for (const Mark& m : open_)
    if (covers(m, line, day)) covering.push_back(m);
  return covering;
}

}  // namespace check
