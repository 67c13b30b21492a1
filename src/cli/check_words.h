// The words of the record check's findings, as the CSV of `check` writes them (UTF-8).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding.h"

namespace cli {

// The test's name in the summary ("plausibilidade").
const char* checkRuleName(check::CheckRule rule);
// The test's short stable word in the `test` column ("streak"), also the name
// `--mark-missing` takes.
const char* checkTestWord(check::CheckRule rule);

// The tests named by --mark-missing: "all" (every test that points at a reading but the
// copied month) or words separated by commas; nothing for a word that is no such test.
std::optional<std::vector<check::CheckRule>> markableTests(std::string_view words);
// "entry, limit, streak, ..." for the message of a wrong word.
std::string markableTestList();

struct FindingText {
  std::string field;  // an export column name ("wetBulbTemp"), "date", or "" for the whole day
  std::string value;  // plain, with a decimal point
  std::string rule;   // in words
};

FindingText describeFinding(const check::Finding& finding);

}  // namespace cli
