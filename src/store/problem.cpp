// Building problems from system errors and file kinds.
#include "store/problem.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace store {

// Builds Problem values from errno values and file modes, or adds a path to a finished one; fields
// that a kind does not use keep their defaults.
Problem systemProblem(int error, FileAccess access) {
  Problem problem(ProblemKind::systemError);
  problem.systemError = error;
  problem.access = access;
  return problem;
}

Problem directoryProblem(int error, const std::string& directory) {
  Problem problem(ProblemKind::inDirectory);
  problem.systemError = error;
  char resolved[PATH_MAX];
  // realpath fails when the directory does not exist, and the name is then kept as given.
  problem.directory = ::realpath(directory.c_str(), resolved) != nullptr ? resolved : directory;
  return problem;
}

Problem fileKindProblem(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return systemProblem(EISDIR);
  return Problem(ProblemKind::notRegularFile);
}

Problem about(const std::string& path, Problem problem) {
  problem.path = path;
  return problem;
}

}  // namespace store
