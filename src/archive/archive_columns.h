// The columns of an archive file, named by the words of their headers and their units.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace archive {

// What a column holds. The archive varies the set and the order of its columns, so each
// column is known by its name, never by its place.
enum class Quantity {
  date,
  hour,
  station,
  rain,          // mm, of the hour or the day
  dryBulb,       // degC
  wetBulb,       // degC
  dewPoint,      // degC
  maxTemp,       // degC, of the day or of the hour before
  minTemp,       // degC
  humidity,      // %, at the hour
  meanHumidity,  // %, mean of the day
  meanTemp,      // degC, the compensated mean of the day
  wind,          // m/s, at the hour
  meanWind,      // m/s, mean of the day
  radiation,     // global radiation of the hour or the day, kJ/m2 (or MJ/m2, see Column)
  sunshine,      // h
  piche,         // Piche evaporation, mm: no Class A pan, never read
  other,         // anything else (pressure, cloud, wind direction, gusts ...)
};

inline constexpr std::size_t kQuantities = static_cast<std::size_t>(Quantity::other) + 1;

// One named column: its place in the row, its name as the file spells it (UTF-8) and what it
// holds.
struct Column {
  std::size_t index = 0;
  std::string name;
  Quantity quantity = Quantity::other;
  double toUnit = 1;  // multiplies a value into the unit of the quantity (MJ/m2 -> kJ/m2: 1000)
};

// What the name's words and unit say the column holds; `unitUnknown` is set when the words name
// a reading but the unit in parentheses is none the reading can be in.
Column recogniseColumn(std::string_view name, std::size_t index, bool& unitUnknown);

// The header of the conventional text export runs "VelocidadeVentoInsolacao" together while
// its rows keep the two apart: the header with the two names separated.
std::string mendedHeader(std::string_view header);

// The columns of a header line in their order, the empty name after a trailing ";" dropped.
struct ColumnSet {
  std::vector<Column> columns;
  std::array<std::optional<std::size_t>, kQuantities> first{};  // the first column of each quantity

  const Column* find(Quantity quantity) const {
    const auto& at = first[static_cast<std::size_t>(quantity)];
    return at ? &columns[*at] : nullptr;
  }
  bool has(Quantity quantity) const { return find(quantity) != nullptr; }
};

// The columns of a header line; `badUnit` receives the name of a column whose unit is unknown.
ColumnSet readColumns(std::string_view headerLine, std::string& badUnit);

}  // namespace archive
