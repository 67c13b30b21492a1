// The outcome of a write: done, or the problem that stopped it.
#pragma once

#include <string>
#include <utility>

#include "store/problem.h"

namespace store {

// The reason names its cause (no space left, say); the layer that knows the name the user
// gave the file puts that in (named).
struct WriteResult {
  bool ok = true;
  Problem reason;
};

inline WriteResult failed(Problem problem) { return {false, std::move(problem)}; }
inline WriteResult failed(ProblemKind kind) { return failed(Problem(kind)); }

// A failed result with the file named; a success as it is.
inline WriteResult named(const std::string& path, WriteResult result) {
  if (!result.ok) result.reason.path = path;
  return result;
}

}  // namespace store
