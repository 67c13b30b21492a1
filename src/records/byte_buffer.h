// A growable block of bytes for the days of whole files, from huge pages where the system
// gives them, so that filling megabytes costs a few page faults rather than thousands.
#pragma once

#include <cstddef>
#include <string_view>

namespace records {

class ByteBuffer {
 public:
  ByteBuffer() = default;
  ~ByteBuffer();
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;

  // Room for at least `capacity` bytes, the bytes held kept; false when no memory is left.
  bool reserve(std::size_t capacity);
  char* data() { return data_; }
  std::size_t capacity() const { return capacity_; }
  std::size_t size() const { return size_; }
  void setSize(std::size_t size) { size_ = size; }
  std::string_view view() const { return {data_, size_}; }

 private:
  char* data_ = nullptr;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
};

}  // namespace records
