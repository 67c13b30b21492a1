// The file store's writes as a writer makes them: each under the file's lock.
#pragma once

#include <string>
#include <string_view>

#include "core/file_store.h"

namespace lockedwrites {

inline core::WriteResult appendLine(const std::string& path, std::string_view line) {
  core::StationLock lock(path);
  return lock.held() ? core::appendWholeLine(lock, line) : lock.failure();
}

inline core::WriteResult appendLines(const std::string& path, std::string_view lines) {
  core::StationLock lock(path);
  if (!lock.held()) return lock.failure();
  core::FileAppend append(lock);
  append.write(lines);
  return append.commit();
}

inline core::WriteResult replaceWith(const std::string& path, std::string_view bytes) {
  core::StationLock lock(path);
  return lock.held() ? core::replaceFile(lock, bytes) : lock.failure();
}

// Sets a pretended fault for one scope and always clears it again.
class FaultGuard {
 public:
  explicit FaultGuard(core::WriteFault fault) { core::setWriteFaultForTesting(fault); }
  ~FaultGuard() { core::setWriteFaultForTesting(core::WriteFault::None); }
};

}  // namespace lockedwrites
