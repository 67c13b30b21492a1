// Where the data of a station file ends: readers stop at the end mark (Ctrl-Z, code 26),
// which old editors and the first version of the program wrote behind the last line, and
// take bytes of code 32 or less (blanks, line ends, NUL bytes) as no data. The readers and
// the append, which puts new lines where the data ends, read the rule here.
#pragma once

namespace store {

inline constexpr char kEndMark = 26;
// The highest code that is no data: a separator between values, or a blank tail.
inline constexpr int kLastBlankCode = 32;

}  // namespace store
