// The words of the date findings: the stored date as it reads, and the rule it breaks.
#include "cli/date_findings.h"

#include "records/date_text.h"

namespace cli {

// Turns the stored numbers of a finding into words. For the three faults of a single date the
// value is that date; for a gap it is the count of missing days, hence the separate ending after
// the switch.
DateFindingText describeDateFinding(const records::DateFinding& finding) {
  const std::string date = records::storedDateText(finding.date);
  const std::string latest = records::storedDateText(finding.latestDate);
  const std::string latestLine = std::to_string(finding.latestLine);
  switch (finding.fault) {
    case records::DateFault::notACalendarDate: return {date, "data fora do calendário"};
    case records::DateFault::outOfOrder:
      return {date, "data fora de ordem: anterior a " + latest + " (linha " + latestLine + ")"};
    case records::DateFault::storedTwice: return {date, "dia gravado duas vezes: repete a linha " + latestLine};
    case records::DateFault::missingDays: break;
  }
  // Singular and plural differ in verb and noun: 1 gives "falta 1 dia", 3 gives "faltam 3 dias".
  const long missing = finding.missingDays;
  return {std::to_string(missing), (missing == 1 ? "falta 1 dia" : "faltam " + std::to_string(missing) + " dias") +
                                       " entre " + latest + " e " + date};
}

}  // namespace cli
