// The export of a line read in one go takes each value's plain text from its stored
// characters: the very row the value itself gives, for written lines and for hand-edited
// forms that keep the layout (a first digit 0, "E-00", "-0.0000000000E+00").
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "cli/csv_format.h"
#include "cli/export_command.h"
#include "records/number_reader.h"
#include "records/station_file.h"

namespace {

double randomValue(std::mt19937_64& random) {
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-12, 20);
  switch (std::uniform_int_distribution<int>(0, 9)(random)) {
    case 0: return 0;
    case 1: return std::round(mantissa(random) * 100) / 10;
    default: return mantissa(random) * std::pow(10.0, exponent(random));
  }
}

// A written line, then some of its characters changed within the layout.
std::string randomLine(std::mt19937_64& random) {
  records::DailyRecord record;
  for (double* field : records::fields(record)) *field = randomValue(random);
  std::string line = *records::formatStationLine(record);
  const int edits = std::uniform_int_distribution<int>(0, 4)(random);
  for (int e = 0; e < edits; ++e) {
    const std::size_t field = std::uniform_int_distribution<std::size_t>(0, 18)(random) * 18;
    switch (std::uniform_int_distribution<int>(0, 4)(random)) {
      case 0: line[field + 1] = '0'; break;                         // a first digit 0
      case 1: line[field] = line[field] == '-' ? ' ' : '-'; break;  // the sign
      case 2: line.replace(field + 14, 3, "-00"); break;            // exponent -0
      case 3: line.replace(field, 17, "-0.0000000000E+00"); break;  // negative zero
      default: line[field + 3 + std::uniform_int_distribution<std::size_t>(0, 9)(random)] = '7'; break;
    }
  }
  return line;
}

TEST(ExportStoredText, RowsFromTheStoredCharactersAreTheRowsOfTheValues) {
  std::mt19937_64 random(2026);
  int fromText = 0;
  for (int sample = 0; sample < 20000; ++sample) {
    const std::string line = randomLine(random);
    records::NumberReader reader(line);
    records::DailyRecord day;
    if (!records::readStoredStationLine(reader, day)) continue;  // an exponent beyond the quick range
    ASSERT_NE(reader.storedLineText(), nullptr);
    ++fromText;
    for (cli::Separator sep : {cli::Separator::comma, cli::Separator::semicolon}) {
      std::string row;
      cli::appendExportRow(row, day, std::nullopt, sep, std::nullopt, reader.storedLineText());
      ASSERT_EQ(row, cli::exportRow(day, std::nullopt, sep)) << line;
    }
  }
  EXPECT_GT(fromText, 15000);
}

}  // namespace
