// Splitting an input stream into lines, with any of the three line ends.
#include "cli/csv_lines.h"

#include <cerrno>

namespace cli {

int CsvLineReader::nextChar() {
  int c = std::getc(file_);
  if (c == EOF && std::ferror(file_)) error_ = errno;
  return c;
}

CsvLine CsvLineReader::next(std::string& line) {
  line.clear();
  int c = nextChar();
  if (c == '\n' && afterCarriageReturn_) c = nextChar();  // the LF of a CR LF
  afterCarriageReturn_ = false;
  if (c == EOF) return error_ != 0 ? CsvLine::readError : CsvLine::end;
  ++lineNumber_;
  while (c != EOF && c != '\n' && c != '\r') {
    if (line.size() >= kLongestCsvLine) return CsvLine::tooLong;
    line += static_cast<char>(c);
    c = nextChar();
  }
  afterCarriageReturn_ = c == '\r';
  if (lineNumber_ == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);  // a UTF-8 byte-order mark
  return error_ != 0 ? CsvLine::readError : CsvLine::line;
}

}  // namespace cli
