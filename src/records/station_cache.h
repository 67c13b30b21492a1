// The bytes of the station file read last, kept so that the next reader of the same file,
// unchanged, need not read it again (the two report screens of one session read one file).
#pragma once

#include <cstddef>

#include "records/byte_buffer.h"
#include "records/input_file.h"

namespace records {

class StationFileCache {
 public:
  // Files larger than this are read as they are scanned and not kept.
  static constexpr long long kLargestKept = 64LL * 1024 * 1024;

  // The bytes kept for a file in exactly this state, or null.
  const ByteBuffer* bytesOf(const FileIdentity& identity) const {
    return kept_ && identity == identity_ ? &bytes_ : nullptr;
  }
  // Reads the whole open file into the cache; null when the read fails (the file's status
  // then says why). The bytes are kept for later readers only when they are all the file
  // held when it was opened, so a file that changed while it was read is read again.
  const ByteBuffer* readAndKeep(InputFile& file) {
    kept_ = false;
    if (!file.readAll(bytes_)) return nullptr;
    identity_ = file.identity();
    kept_ = static_cast<long long>(bytes_.size()) == identity_.size;
    return &bytes_;
  }

 private:
  FileIdentity identity_;
  ByteBuffer bytes_;
  bool kept_ = false;
};

}  // namespace records
