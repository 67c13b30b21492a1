// The outcome of a write: done, or the reason it was not.
#pragma once

#include <string>

namespace store {

// The reason (CP850, empty on success) names the cause, such as "sem espaço livre no disco";
// callers put the file name in front.
struct WriteResult {
  bool ok = true;
  std::string reason;
};

}  // namespace store
