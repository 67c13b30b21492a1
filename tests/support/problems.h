// Problems in tests: made in one line, and printed with their values when a test fails.
#pragma once

#include <ostream>
#include <string>
#include <utility>

#include "store/problem.h"

namespace store {

inline std::ostream& operator<<(std::ostream& out, const Problem& p) {
  out << "problem kind " << static_cast<int>(p.kind) << " errno " << p.systemError;
  if (!p.path.empty()) out << " path \"" << p.path << '"';
  if (!p.directory.empty()) out << " directory \"" << p.directory << '"';
  if (p.line != 0) out << " line " << p.line;
  if (!p.token.empty()) out << " token \"" << p.token << '"';
  if (p.count != 0) out << " count " << p.count;
  if (p.duringBackup) out << " during backup";
  return out;
}

}  // namespace store

namespace testing_support {

// A problem that points at a line, with the token read there.
inline store::Problem atLine(store::ProblemKind kind, long line, std::string token = {}) {
  store::Problem p(kind);
  p.line = line;
  p.token = std::move(token);
  return p;
}

// A problem with its number (the numbers read, the system error).
inline store::Problem counted(store::ProblemKind kind, long count) {
  store::Problem p(kind);
  p.count = count;
  return p;
}

inline store::Problem withError(store::ProblemKind kind, int error) {
  store::Problem p(kind);
  p.systemError = error;
  return p;
}

}  // namespace testing_support
