// The words of the record check's findings, as the CSV of `check` writes them (UTF-8).
#pragma once

#include <string>

#include "check/finding.h"

namespace cli {

// The test's name in the summary ("plausibilidade").
const char* checkRuleName(check::CheckRule rule);
// The test's short stable word in the `test` column ("streak"), also the name
// `--mark-missing` takes.
const char* checkTestWord(check::CheckRule rule);

struct FindingText {
  std::string field;  // an export column name ("wetBulbTemp"), "date", or "" for the whole day
  std::string value;  // plain, with a decimal point
  std::string rule;   // in words
};

FindingText describeFinding(const check::Finding& finding);

}  // namespace cli
