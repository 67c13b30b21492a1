// Naming the columns of an archive file by their words and units.
#include "archive/archive_columns.h"

#include <algorithm>
#include <initializer_list>

#include "archive/archive_text.h"

namespace archive {

namespace {

bool hasWord(const std::vector<std::string>& words, std::string_view word) {
  return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return sameWord(w, word); });
}

bool hasAny(const std::vector<std::string>& words, std::initializer_list<std::string_view> any) {
  for (std::string_view word : any)
    if (hasWord(words, word)) return true;
  return false;
}

// The unit in parentheses, the markers that are no unit ("(AUT)", "(UTC)") passed over.
std::string unitOf(std::string_view name) {
  std::vector<std::string> units = parenthesisedUnits(name);
  for (auto it = units.rbegin(); it != units.rend(); ++it)
    if (*it != "AUT" && *it != "UTC" && *it != "YYYY-MM-DD") return *it;
  return {};
}

// What the words alone name.
Quantity quantityOfWords(const std::vector<std::string>& w) {
  if (w.empty()) return Quantity::other;
  if (sameWord(w.front(), "DATA")) return Quantity::date;
  if (sameWord(w.front(), "HORA")) return Quantity::hour;
  if (w.size() == 1 && (sameWord(w.front(), "ESTACAO") || sameWord(w.front(), "CODIGO"))) return Quantity::station;
  const bool temperature = hasAny(w, {"TEMP", "TEMPERATURA"});
  const bool extremeWord = hasAny(w, {"MAX", "MIN", "MAXIMA", "MINIMA"});
  if (hasWord(w, "PRECIPITACAO")) return Quantity::rain;
  if (hasWord(w, "BULBO") && hasWord(w, "SECO")) return Quantity::dryBulb;
  if (hasWord(w, "BULBO") && hasWord(w, "UMIDO")) return Quantity::wetBulb;
  if (hasWord(w, "ORVALHO")) return extremeWord ? Quantity::other : Quantity::dewPoint;
  if (temperature && hasWord(w, "MAXIMA")) return Quantity::maxTemp;
  if (temperature && hasWord(w, "MINIMA")) return Quantity::minTemp;
  if (temperature && hasAny(w, {"COMP", "COMPENSADA"})) return Quantity::meanTemp;
  // "TEMPERATURA MEDIA, DIARIA (AUT)": the automatic station's mean of its hours.
  if (temperature && hasWord(w, "MEDIA") && !extremeWord) return Quantity::meanTemp;
  if (hasWord(w, "UMIDADE") && hasWord(w, "RELATIVA") && !extremeWord)
    return hasWord(w, "MEDIA") ? Quantity::meanHumidity : Quantity::humidity;
  if (hasWord(w, "VENTO") && hasWord(w, "VELOCIDADE") && !hasAny(w, {"RAJADA", "DIRECAO"}) && !extremeWord)
    return hasWord(w, "MEDIA") ? Quantity::meanWind : Quantity::wind;
  if (hasWord(w, "RADIACAO")) return Quantity::radiation;
  if (hasWord(w, "INSOLACAO")) return Quantity::sunshine;
  if (hasWord(w, "PICHE")) return Quantity::piche;
  return Quantity::other;
}

// The units a reading may be given in, with the factor into the quantity's own unit; an empty
// unit (the text export names none) is the quantity's own.
std::optional<double> unitFactor(Quantity quantity, const std::string& unit) {
  if (unit.empty()) return 1;
  switch (quantity) {
    case Quantity::rain:
    case Quantity::piche:
      if (unit == "MM") return 1;
      break;
    case Quantity::dryBulb:
    case Quantity::wetBulb:
    case Quantity::dewPoint:
    case Quantity::maxTemp:
    case Quantity::minTemp:
    case Quantity::meanTemp:
      if (unit == "C") return 1;
      break;
    case Quantity::humidity:
    case Quantity::meanHumidity:
      if (unit == "%") return 1;
      break;
    case Quantity::wind:
    case Quantity::meanWind:
      if (unit == "M/S") return 1;
      break;
    case Quantity::radiation:
      if (unit == "KJ/M2") return 1;
      if (unit == "MJ/M2") return 1000;
      break;
    case Quantity::sunshine:
      if (unit == "H" || unit == "HORAS") return 1;
      break;
    default: return 1;
  }
  // A unit was given and its case did not accept it; recogniseColumn turns the empty result into
  // `unitUnknown`.
  return std::nullopt;
}

}  // namespace

Column recogniseColumn(std::string_view name, std::size_t index, bool& unitUnknown) {
  Column column;
  column.index = index;
  column.name = std::string(trimmedText(name));
  column.quantity = quantityOfWords(foldedWords(name));
  unitUnknown = false;
  if (column.quantity == Quantity::date || column.quantity == Quantity::hour || column.quantity == Quantity::station ||
      column.quantity == Quantity::other)
    return column;
  std::optional<double> factor = unitFactor(column.quantity, unitOf(name));
  if (!factor) {
    unitUnknown = true;
    // The name stays in `column`, since readColumns reports it; the quantity is dropped so that
    // find cannot offer the column as a reading.
    column.quantity = Quantity::other;
    return column;
  }
  column.toUnit = *factor;
  return column;
}

std::string mendedHeader(std::string_view header) {
  std::string mended(header);
  constexpr std::string_view runTogether = "VelocidadeVentoInsolacao";
  // Without the cut the header has one name fewer than its rows have cells, and parseRow matches
  // the two by number and place.
  const std::size_t at = mended.find(runTogether);
  if (at != std::string::npos) mended.replace(at, runTogether.size(), "VelocidadeVento;Insolacao");
  return mended;
}

ColumnSet readColumns(std::string_view headerLine, std::string& badUnit) {
  ColumnSet set;
  std::vector<std::string_view> names = splitCells(headerLine);
  // One empty name at the end is dropped; an empty name further in stays as `other`, so the places
  // of the columns after it still match the cells.
  if (!names.empty() && trimmedText(names.back()).empty()) names.pop_back();
  for (std::size_t i = 0; i < names.size(); ++i) {
    bool unitUnknown = false;
    Column column = recogniseColumn(names[i], i, unitUnknown);
    // The first unknown unit is the one reported; `badUnit` must come in empty, or none is
    // recorded.
    if (unitUnknown && badUnit.empty()) badUnit = column.name;
    auto& first = set.first[static_cast<std::size_t>(column.quantity)];
    // `columns.size()` is the place the column takes in the push below, so this comes first. A
    // second column of the same quantity is kept in `columns`, but find returns the first.
    if (!first) first = set.columns.size();
    set.columns.push_back(std::move(column));
  }
  return set;
}

}  // namespace archive
