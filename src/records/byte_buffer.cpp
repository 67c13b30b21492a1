// Whole-file buffers mapped from anonymous memory, huge pages asked for.
#include "records/byte_buffer.h"

#include <sys/mman.h>

#include <cstring>

namespace records {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} * 1024 * 1024;

}  // namespace

ByteBuffer::~ByteBuffer() {
  if (data_ != nullptr) ::munmap(data_, capacity_);
}

bool ByteBuffer::reserve(std::size_t capacity) {
  if (capacity <= capacity_) return true;
  const std::size_t rounded = (capacity + kHugePage - 1) / kHugePage * kHugePage;
  void* mapped = ::mmap(nullptr, rounded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return false;
  ::madvise(mapped, rounded, MADV_HUGEPAGE);  // only a hint: small pages serve as well
  if (data_ != nullptr) {
    std::memcpy(mapped, data_, size_);
    ::munmap(data_, capacity_);
  }
  data_ = static_cast<char*>(mapped);
  capacity_ = rounded;
  return true;
}

}  // namespace records
