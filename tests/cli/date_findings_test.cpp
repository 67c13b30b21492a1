// The order of a record's dates, each stray date found once and the days after it judged as
// before, and the words the check gives each finding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/date_findings.h"
#include "records/date_sequence.h"

namespace {

using records::DateFault;

// The value and the rule are the words shown to the user. For missing days the value is their
// number, and for the other faults it is the date itself.
struct Expected {
  long line;
  DateFault fault;
  std::string value;
  std::string rule;
};

struct SequenceCase {
  const char* name;
  std::vector<records::Date> dates;  // lines 1, 2, ...
  std::vector<Expected> findings;
};

// After a stray, repeated or impossible date the next one is compared with the last day that was
// in order: 3/1/1995 after 5/7/1990 still follows 2/1/1995 and gives no second finding. From 31/1
// to 1/3/1995 the 28 days of February are missing.
const SequenceCase kCases[] = {
    {"days in order, across a month and a leap day",
     {{27, 2, 1996}, {28, 2, 1996}, {29, 2, 1996}, {1, 3, 1996}},
     {}},
    {"across the end of a year", {{30, 12, 1995}, {31, 12, 1995}, {1, 1, 1996}}, {}},
    {"one day missing", {{1, 1, 1995}, {2, 1, 1995}, {4, 1, 1995}},
     {{3, DateFault::missingDays, "1", "falta 1 dia entre 2/1/1995 e 4/1/1995"}}},
    {"a month missing", {{31, 1, 1995}, {1, 3, 1995}},
     {{2, DateFault::missingDays, "28", "faltam 28 dias entre 31/1/1995 e 1/3/1995"}}},
    {"a day stored twice", {{1, 1, 1995}, {2, 1, 1995}, {2, 1, 1995}, {3, 1, 1995}},
     {{3, DateFault::storedTwice, "2/1/1995", "dia gravado duas vezes: repete a linha 2"}}},
    {"a stray earlier date", {{1, 1, 1995}, {2, 1, 1995}, {5, 7, 1990}, {3, 1, 1995}},
     {{3, DateFault::outOfOrder, "5/7/1990", "data fora de ordem: anterior a 2/1/1995 (linha 2)"}}},
    {"a date beyond its month", {{30, 4, 1995}, {31, 4, 1995}, {1, 5, 1995}},
     {{2, DateFault::notACalendarDate, "31/4/1995", "data fora do calendário"}}},
    {"a fractional day", {{1, 1, 1995}, {1.5, 1, 1995}, {2, 1, 1995}},
     {{2, DateFault::notACalendarDate, "1.5/1/1995", "data fora do calendário"}}},
    {"29 February of a year not divisible by 4", {{28, 2, 1995}, {29, 2, 1995}, {1, 3, 1995}},
     {{2, DateFault::notACalendarDate, "29/2/1995", "data fora do calendário"}}},
};

TEST(DateSequence, FindsEachFaultOnce) {
  for (const SequenceCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The sequence remembers the dates it has seen, so each case needs its own.
    records::DateSequence sequence;
    std::vector<Expected> found;
    for (std::size_t i = 0; i < c.dates.size(); ++i) {
      const long line = static_cast<long>(i) + 1;
      // next is called in the order of the lines and returns nothing for a date that follows
      // properly. Lines count from 1, as the texts such as "repete a linha 2" do.
      if (std::optional<records::DateFinding> f = sequence.next(c.dates[i], line)) {
        EXPECT_EQ(f->date, c.dates[i]);
        const cli::DateFindingText text = cli::describeDateFinding(*f);
        found.push_back({line, f->fault, text.value, text.rule});
      }
    }
    // The loop below indexes both lists with one counter, so unequal lengths must stop the test
    // here.
    ASSERT_EQ(found.size(), c.findings.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].line, c.findings[i].line);
      EXPECT_EQ(found[i].fault, c.findings[i].fault);
      EXPECT_EQ(found[i].value, c.findings[i].value);
      EXPECT_EQ(found[i].rule, c.findings[i].rule);
    }
  }
}

}  // namespace
