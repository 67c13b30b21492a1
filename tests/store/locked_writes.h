// The file store's writes as a writer makes them: each under the file's lock.
#pragma once

#include <string>
#include <string_view>

#include "store/file_store.h"

namespace lockedwrites {

inline store::WriteResult appendLine(const std::string& path, std::string_view line) {
  store::StationLock lock(path);
  return lock.held() ? store::appendWholeLine(lock, line) : lock.failure();
}

inline store::WriteResult appendLines(const std::string& path, std::string_view lines) {
  store::StationLock lock(path);
  if (!lock.held()) return lock.failure();
  store::FileAppend append(lock);
  append.write(lines);
  return append.commit();
}

inline store::WriteResult replaceWith(const std::string& path, std::string_view bytes) {
  store::StationLock lock(path);
  return lock.held() ? store::replaceFile(lock, bytes) : lock.failure();
}

// Sets a pretended fault for one scope and always clears it again.
class FaultGuard {
 public:
  explicit FaultGuard(store::WriteFault fault) { store::setWriteFaultForTesting(fault); }
  ~FaultGuard() { store::setWriteFaultForTesting(store::WriteFault::None); }
};

}  // namespace lockedwrites
