// Lines read in one go must give what reading them value by value gives: the same values bit
// for bit, the same refusals, line numbers and position; and the vector reading of one value
// must agree with the byte-by-byte one and with the full conversion.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "numbers/stored_form_read.h"
#include "numbers/stored_line.h"
#include "numbers/value_form.h"
#include "records/number_reader.h"
#include "records/station_file.h"
#include "support/problems.h"
#include "support/random_station_lines.h"

namespace {

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

using testing_support::disturbingByte;
using testing_support::randomLine;
using testing_support::randomValue;

struct Reading {
  std::vector<records::DailyRecord> records;
  bool failed = false;
  store::Problem error;
  std::vector<long> lines;  // the reader's line after each record
};

// Lines read by `readLine` until the reader is at its end or fails.
template <typename ReadLine>
Reading readAll(std::string_view bytes, ReadLine readLine) {
  Reading reading;
  records::NumberReader reader(bytes);
  do {
    records::DailyRecord record;
    if (!readLine(reader, record)) break;
    reading.records.push_back(record);
    reading.lines.push_back(reader.line());
  } while (!reader.atEnd());
  reading.failed = reader.failed();
  reading.error = reader.error();
  return reading;
}

// As the scans read: whole lines, in one go where they allow it.
Reading byLines(std::string_view bytes, records::RecordFields needed = records::kAllRecordFields) {
  return readAll(bytes, [needed](records::NumberReader& reader, records::DailyRecord& record) {
    return records::readStationLine(reader, record, needed);
  });
}

// The same, each value on its own and then the rest of the line: the date as numbers, the
// other values as numbers or "NA"; a day is one whole line, so a value from another line,
// text behind the nineteenth or a last line without its end is damage at the day's line.
Reading byValues(std::string_view bytes) {
  return readAll(bytes, [](records::NumberReader& reader, records::DailyRecord& record) {
    std::array<double*, records::kDailyRecordFields> all = records::fields(record);
    const long before = reader.numbersRead();
    long line = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (!(i < 3 ? reader.readValue(*all[i]) : reader.readValueOrMissing(*all[i]))) return false;
      if (i == 0 && reader.numbersRead() == before) break;  // the end of the file
      if (i == 0) line = reader.line();
      if (i > 0 && (reader.line() != line || reader.numbersRead() - before != static_cast<long>(i) + 1)) {
        reader.failLine(line, testing_support::counted(store::ProblemKind::lineTooShort, static_cast<long>(i)));
        return false;
      }
    }
    const records::NumberReader::LineRest rest = reader.skipLineNoting();
    if (line != 0 && rest.text) reader.failLine(line, store::Problem(store::ProblemKind::lineTooLong));
    if (line != 0 && !rest.ended) reader.failLine(line, store::Problem(store::ProblemKind::lineWithoutEnd));
    return !reader.failed();
  });
}

// Every value, or only the needed ones (the scan of the water balance reads five of them).
void expectSameReading(const std::string& bytes, records::RecordFields needed = records::kAllRecordFields) {
  const Reading lines = byLines(bytes, needed);
  const Reading values = byValues(bytes);
  ASSERT_EQ(lines.failed, values.failed) << bytes;
  ASSERT_EQ(lines.error, values.error) << bytes;
  ASSERT_EQ(lines.lines, values.lines) << bytes;
  ASSERT_EQ(lines.records.size(), values.records.size()) << bytes;
  for (std::size_t r = 0; r < lines.records.size(); ++r) {
    const auto a = records::values(lines.records[r]);
    const auto b = records::values(values.records[r]);
    for (std::size_t k = 0; k < a.size(); ++k) {
      if ((needed >> k & 1) == 0) continue;
      ASSERT_TRUE(sameBits(a[k], b[k])) << "line " << r << " value " << k;
    }
  }
}

records::RecordFields randomFields(std::mt19937_64& random) {
  return static_cast<records::RecordFields>(random()) & records::kAllRecordFields;
}

TEST(StoredLineAgreement, WrittenLinesReadAsValueByValue) {
  std::mt19937_64 random(1995);
  for (int file = 0; file < 200; ++file) {
    std::string bytes;
    for (int line = 0; line < 20; ++line) bytes += randomLine(random);
    expectSameReading(bytes);
    expectSameReading(bytes, randomFields(random));
  }
}

TEST(StoredLineAgreement, DisturbedLinesAreRefusedOrReadAsValueByValue) {
  std::mt19937_64 random(2000);
  for (int file = 0; file < 4000; ++file) {
    std::string bytes = randomLine(random) + randomLine(random) + randomLine(random);
    // One to three bytes of the middle line changed, or the file cut short.
    const int changes = std::uniform_int_distribution<int>(1, 3)(random);
    for (int c = 0; c < changes; ++c) {
      const std::size_t at = std::uniform_int_distribution<std::size_t>(343, 2 * 343 - 1)(random);
      bytes[at] = disturbingByte(random);
    }
    if (file % 10 == 0) bytes.resize(std::uniform_int_distribution<std::size_t>(0, bytes.size())(random));
    expectSameReading(bytes);
    expectSameReading(bytes, randomFields(random));
  }
}

TEST(StoredLineAgreement, LineEndsOtherThanCrLfAreReadAsValueByValue) {
  std::mt19937_64 random(7);
  // Lines whose first value is positive (a blank sign position) and negative ("-").
  std::string lines[2];
  for (int sign = 0; sign < 2; ++sign) {
    records::DailyRecord record;
    for (double* field : records::fields(record)) *field = randomValue(random);
    record.day = sign == 0 ? 5 : -5;
    lines[sign] = *records::formatStationLine(record);
  }
  for (const char* end : {"\n", "\r", "\r\r\n", " \r\n", "\r\n\n", "", "\x1a", "\r-"}) {
    for (const std::string& first : lines)
      for (const std::string& second : lines)
        expectSameReading(first.substr(0, records::kStationLineWidth) + end + second + first);
  }
  expectSameReading("  " + lines[0] + lines[1]);  // a blank before the first value
}

// What each way of reading a line in one go makes of the 343 bytes at `line`: accepted by
// every one alike, with the same values bit for bit, and then read as the value-by-value
// reading reads them, to the same position behind the line.
// A reading or a derived value may be missing, a date not: as the station lines allow.
constexpr records::RecordFields kMayBeMissing = records::kAllRecordFields & ~records::kDateFields;

void expectVariantsAgree(std::string_view bytes, records::RecordFields needed,
                         records::RecordFields mayBeMissing = kMayBeMissing) {
  if (bytes.size() < numbers::kStoredLineBytes) return;
  const std::string line(bytes.substr(0, numbers::kStoredLineBytes));
  double portable[numbers::kStoredLineValues];
  std::fill(std::begin(portable), std::end(portable), -1.0);
  const bool accepted = numbers::storedLineVariants()[0].read(line.data(), needed, mayBeMissing, portable);
  for (const numbers::StoredLineVariant& variant : numbers::storedLineVariants()) {
    if (!variant.supported) continue;
    double values[numbers::kStoredLineValues];
    std::fill(std::begin(values), std::end(values), -1.0);
    ASSERT_EQ(variant.read(line.data(), needed, mayBeMissing, values), accepted) << variant.name << ": " << line;
    for (std::size_t k = 0; k < numbers::kStoredLineValues; ++k)
      ASSERT_TRUE(sameBits(values[k], portable[k])) << variant.name << " value " << k << ": " << line;
  }
  if (!accepted) return;
  records::NumberReader reader(line);
  for (std::size_t k = 0; k < numbers::kStoredLineValues; ++k) {
    double value = 0;
    const bool mayMiss = (mayBeMissing >> k & 1) != 0;
    ASSERT_TRUE(mayMiss ? reader.readValueOrMissing(value) : reader.readValue(value)) << line;
    ASSERT_TRUE(sameBits(portable[k], (needed >> k & 1) != 0 ? value : 0.0)) << "value " << k << ": " << line;
  }
  reader.skipLine();
  ASSERT_EQ(reader.offset(), numbers::kStoredLineBytes) << line;
  ASSERT_EQ(reader.line(), 2) << line;
}

TEST(StoredLineVariants, WrittenLinesReadAlikeByEveryVariant) {
  std::mt19937_64 random(1995);
  for (int sample = 0; sample < 4000; ++sample) {
    const std::string line = randomLine(random);
    expectVariantsAgree(line, records::kAllRecordFields);
    expectVariantsAgree(line, randomFields(random));
  }
}

TEST(StoredLineVariants, DisturbedLinesAreRefusedOrReadAlikeByEveryVariant) {
  std::mt19937_64 random(2000);
  for (int sample = 0; sample < 20000; ++sample) {
    std::string line = randomLine(random);
    const int changes = std::uniform_int_distribution<int>(1, 3)(random);
    for (int c = 0; c < changes; ++c)
      line[std::uniform_int_distribution<std::size_t>(0, line.size() - 1)(random)] = disturbingByte(random);
    expectVariantsAgree(line, records::kAllRecordFields);
    expectVariantsAgree(line, randomFields(random));
  }
}

TEST(StoredLineVariants, MissingValuesWhereTheyMayStandAndNowhereElse) {
  std::mt19937_64 random(5);
  records::DailyRecord day;
  for (double* value : records::fields(day)) *value = -12.345678;
  const std::string written = *records::formatStationLine(day);
  const std::string missing = "               NA";
  for (std::size_t field = 0; field < numbers::kStoredLineValues; ++field) {
    std::string line = written;
    line.replace(field * 18, 17, missing);
    // Taken in one go where a value may be missing, and read as a quiet NaN.
    double values[numbers::kStoredLineValues];
    ASSERT_EQ(numbers::readStoredLine(line.data(), records::kAllRecordFields, kMayBeMissing, values), field >= 3);
    if (field >= 3) {
      ASSERT_TRUE(std::isnan(values[field]));
    }
    for (records::RecordFields mayBeMissing : {kMayBeMissing, records::RecordFields{0}, records::kAllRecordFields}) {
      expectVariantsAgree(line, records::kAllRecordFields, mayBeMissing);
      expectVariantsAgree(line, randomFields(random), mayBeMissing);
    }
    // Missing values of another spelling are left to the value-by-value reading.
    for (const char* other : {"              -NA", "-              NA", "              NA ", "               na",
                              "0              NA", "               N/"}) {
      std::string near = written;
      near.replace(field * 18, 17, std::string(other).substr(0, 17));
      expectVariantsAgree(near, records::kAllRecordFields);
    }
  }
}

TEST(StoredLineVariants, EveryByteAtEveryPlaceOfALine) {
  std::mt19937_64 random(1998);
  for (int sample = 0; sample < 4; ++sample) {
    std::string written = randomLine(random);
    if (sample % 2 == 1) written.replace(5 * 18, 17, "               NA");  // a missing reading
    for (std::size_t place = 0; place < numbers::kStoredLineBytes; ++place) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string line = written;
        line[place] = static_cast<char>(byte);
        expectVariantsAgree(line, records::kAllRecordFields);
      }
    }
  }
}

// A form written by the program, without its sign position.
std::string randomBody(std::mt19937_64& random) {
  std::string text = numbers::formatValue17(randomValue(random));
  return text.substr(1);
}

// The value the full conversion gives the body's text, or nothing when it is no number.
std::optional<double> fullConversion(const std::string& body) {
  double value = 0;
  auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::scientific);
  if (ec != std::errc{} || end != body.data() + body.size()) return std::nullopt;
  return value;
}

// The layout "d.ddddddddddE+dd" with an exponent whose power of ten is exact.
bool quickLayout(const std::string& b) {
  auto digit = [&](std::size_t k) { return b[k] >= '0' && b[k] <= '9'; };
  for (std::size_t k : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15})
    if (!digit(k)) return false;
  if (b[1] != '.' || b[12] != 'E' || (b[13] != '+' && b[13] != '-')) return false;
  const int exponent = ((b[14] - '0') * 10 + (b[15] - '0')) * (b[13] == '-' ? -1 : 1);
  return exponent >= -12 && exponent <= 32;
}

TEST(StoredBodyAgreement, EveryByteAtEveryPlaceReadsAsTheFullConversion) {
  std::mt19937_64 random(1999);
  for (int sample = 0; sample < 60; ++sample) {
    const std::string written = randomBody(random);
    for (std::size_t place = 0; place < written.size(); ++place) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string body = written;
        body[place] = static_cast<char>(byte);
        for (bool negative : {false, true}) {
          double quick = -1, portable = -1;
          const bool quickRead = numbers::readStoredBody(body.data(), negative, quick);
          const bool portableRead = numbers::stored_form_detail::readStoredBodyPortable(body.data(), negative, portable);
          ASSERT_EQ(quickRead, quickLayout(body)) << body;
          ASSERT_EQ(portableRead, quickRead) << body;
          if (!quickRead) continue;
          const std::optional<double> full = fullConversion(body);
          ASSERT_TRUE(full) << body;
          ASSERT_TRUE(sameBits(quick, negative ? -*full : *full)) << body;
          ASSERT_TRUE(sameBits(portable, quick)) << body;
        }
      }
    }
  }
}

}  // namespace
