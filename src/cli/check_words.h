// The words of the record check's findings, as the CSV of `check` writes them (UTF-8).
#pragma once

#include <string>

#include "check/record_check.h"

namespace cli {

// The rule's name in the summary ("plausibilidade").
const char* checkRuleName(check::CheckRule rule);

struct FindingText {
  std::string field;  // an export column name ("wetBulbTemp"), "date", or "" for the whole day
  std::string value;  // plain, with a decimal point
  std::string rule;   // in words
};

FindingText describeFinding(const check::Finding& finding);

// "julho (maxTemp), acima da média".
std::string describeUnlistedOutliers(const check::OutlierResult::Overflow& more);

}  // namespace cli
