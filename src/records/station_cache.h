// The days of the station file read last, kept so that the next reader of the same file,
// unchanged, need not read it again (the two report screens of one session read one file).
#pragma once

#include <cstddef>
#include <cstring>
#include <optional>
#include <span>

#include "records/byte_buffer.h"
#include "records/daily_record.h"
#include "records/input_file.h"
#include "records/record_fields.h"

namespace records {

// Kept are the records a scan gave, in order, with the fields it asked for: a file is kept
// only when the scan read it whole, to its end, without a damaged line or an end mark, so
// that a later scan given these records gives what reading the file would.
class StationFileCache {
 public:
  // Files larger than this are read as they are scanned and not kept.
  static constexpr long long kLargestKept = 64LL * 1024 * 1024;

  // The records kept for a file in exactly this state, read with at least the fields
  // `needed`; or null.
  std::optional<std::span<const DailyRecord>> daysOf(const FileIdentity& identity, RecordFields needed) const {
    if (!(kept_ && identity == identity_ && (needed & ~needed_) == 0)) return std::nullopt;
    return std::span<const DailyRecord>(reinterpret_cast<const DailyRecord*>(days_.view().data()),
                                        days_.size() / sizeof(DailyRecord));
  }
  // Drops what was kept and starts gathering the records of a scan of this file, read with
  // `needed`: room for `expectedDays`.
  void startGathering(const FileIdentity& identity, RecordFields needed, std::size_t expectedDays) {
    kept_ = false;
    identity_ = identity;
    needed_ = needed;
    days_.setSize(0);
    days_.reserve(expectedDays * sizeof(DailyRecord));
  }
  bool gather(const DailyRecord& record) {
    if (days_.capacity() - days_.size() < sizeof record && !days_.reserve(days_.capacity() * 2 + sizeof record))
      return false;
    std::memcpy(days_.data() + days_.size(), &record, sizeof record);
    days_.setSize(days_.size() + sizeof record);
    return true;
  }
  // The records gathered are all the file's: later scans of it take them.
  void keepGathered() { kept_ = true; }

 private:
  FileIdentity identity_;
  RecordFields needed_ = 0;
  ByteBuffer days_;
  bool kept_ = false;
};

}  // namespace records
