#include "climate/ordered_work.h"

namespace climate {

unsigned threadsFor(std::size_t jobs) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::min<std::size_t>(cores, std::max<std::size_t>(jobs, 1)));
}

}  // namespace climate
