// Writing normals, drought indices and the ETCCDI indices as CSV rows.
#include "cli/climate_csv.h"

#include <variant>
#include <vector>

#include "numbers/fixed_format.h"

namespace cli {

namespace {

using Row = std::vector<std::string>;

std::string number(double value, int decimals, Separator sep) {
  if (climate::isEmpty(value)) return {};
  return withDecimalMark(numbers::formatFixed(value, decimals), sep);
}

constexpr int kNormalDecimals = 2;
constexpr int kIndexDecimals = 2;   // SPI and SPEI, as drought monitors give them
constexpr int kSumDecimals = 1;     // mm
constexpr int kFitDecimals = 6;

// Why a normal is missing, in words; empty when it is not.
std::string normalGap(const climate::Normal& normal, climate::NormalsPeriod period, bool noSite) {
  if (normal.has()) return {};
  if (noSite) return "sem Config.agm";
  const int needed = (4 * period.years() + 4) / 5;
  if (normal.years == 0) return "nenhum ano com valor mensal (a normal pede " + std::to_string(needed) + ")";
  return std::to_string(normal.years) + " de " + std::to_string(period.years()) + " anos com valor mensal (a normal pede " +
         std::to_string(needed) + ")";
}

}  // namespace

std::string normalsHeader(ClimateCsvStyle style) {
  if (style.longForm) return formatRow({"station", "month", "element", "normal", "years", "missing"}, style.separator);
  Row header{"station", "month"};
  for (const climate::ElementInfo& e : climate::kElementTable) {
    header.emplace_back(e.csvName);
    header.push_back(std::string(e.csvName) + "_years");
  }
  return formatRow(header, style.separator);
}

std::string normalsRows(const std::string& station, const climate::StationNormals& normals,
                        climate::NormalsPeriod period, bool withFao56, ClimateCsvStyle style) {
  std::string csv;
  const Separator sep = style.separator;
  for (std::size_t m = 0; m < 12; ++m) {
    const std::string month = std::to_string(m + 1);
    Row wide{station, month};
    for (std::size_t e = 0; e < climate::kElements; ++e) {
      const climate::Normal& normal = normals[m][e];
      const bool noSite = !withFao56 && climate::kElementTable[e].element == climate::Element::etoFao56;
      const std::string value = number(normal.value, kNormalDecimals, sep);
      const std::string years = noSite ? std::string() : std::to_string(normal.years);
      if (style.longForm) {
        csv += formatRow({station, month, std::string(climate::kElementTable[e].csvName), value, years,
                          normalGap(normal, period, noSite)},
                         sep);
      } else {
        wide.push_back(value);
        wide.push_back(years);
      }
    }
    if (!style.longForm) csv += formatRow(wide, sep);
  }
  return csv;
}

std::string droughtHeader(climate::IndexKind kind, const std::vector<int>& scales, bool fitTable,
                          ClimateCsvStyle style) {
  const std::string name = kind == climate::IndexKind::spi ? "spi" : "spei";
  if (fitTable) {
    if (kind == climate::IndexKind::spi)
      return formatRow({"station", "scale", "month", "sample", "zeroShare", "shape", "scaleParameter"}, style.separator);
    return formatRow({"station", "scale", "month", "sample", "alpha", "beta", "gamma"}, style.separator);
  }
  if (style.longForm) return formatRow({"station", "year", "month", "scale", "sum", name}, style.separator);
  Row header{"station", "year", "month"};
  for (int k : scales) header.push_back(name + std::to_string(k));
  return formatRow(header, style.separator);
}

std::string droughtRows(const std::string& station, const climate::StationDroughtResult& result,
                        const std::vector<int>& scales, bool fitTable, ClimateCsvStyle style) {
  std::string csv;
  const Separator sep = style.separator;
  if (fitTable) {
    for (std::size_t s = 0; s < result.scales.size(); ++s) {
      for (std::size_t m = 0; m < 12; ++m) {
        Row row{station, std::to_string(scales[s]), std::to_string(m + 1)};
        const climate::MonthFit& fit = result.scales[s].fits[m];
        if (const auto* gamma = std::get_if<climate::GammaFit>(&fit)) {
          row.insert(row.end(), {std::to_string(gamma->sampleSize), number(gamma->zeroShare, kFitDecimals, sep),
                                 number(gamma->shape, kFitDecimals, sep), number(gamma->scale, kFitDecimals, sep)});
        } else if (const auto* logistic = std::get_if<climate::LogLogisticFit>(&fit)) {
          row.insert(row.end(), {std::to_string(logistic->sampleSize), number(logistic->alpha, kFitDecimals, sep),
                                 number(logistic->beta, kFitDecimals, sep), number(logistic->origin, kFitDecimals, sep)});
        } else {
          row.insert(row.end(), {"", "", "", ""});
        }
        csv += formatRow(row, sep);
      }
    }
    return csv;
  }
  if (result.scales.empty()) return csv;
  const climate::StandardizedSeries& first = result.scales.front();
  for (std::size_t i = 0; i < first.values.size(); ++i) {
    const climate::YearMonth when = climate::monthAfter(first.first, i);
    const std::string year = std::to_string(when.year);
    const std::string month = std::to_string(when.month);
    Row wide{station, year, month};
    for (std::size_t s = 0; s < result.scales.size(); ++s) {
      const climate::StandardizedSeries& series = result.scales[s];
      if (style.longForm) {
        csv += formatRow({station, year, month, std::to_string(scales[s]), number(series.sums[i], kSumDecimals, sep),
                          number(series.values[i], kIndexDecimals, sep)},
                         sep);
      } else {
        wide.push_back(number(series.values[i], kIndexDecimals, sep));
      }
    }
    if (!style.longForm) csv += formatRow(wide, sep);
  }
  return csv;
}

namespace {

// Days as whole numbers; temperatures, rain and degree days with one decimal, the two
// means with two.
int indexDecimals(climate::DailyIndex index) {
  switch (index) {
    case climate::DailyIndex::dtr:
    case climate::DailyIndex::sdii: return 2;
    case climate::DailyIndex::txx:
    case climate::DailyIndex::tnn:
    case climate::DailyIndex::txn:
    case climate::DailyIndex::tnx:
    case climate::DailyIndex::rx1day:
    case climate::DailyIndex::rx5day:
    case climate::DailyIndex::prcptot:
    case climate::DailyIndex::gdd: return 1;
    default: return 0;
  }
}

}  // namespace

std::string indicesHeader(ClimateCsvStyle style) {
  if (style.longForm) return formatRow({"station", "year", "month", "index", "value"}, style.separator);
  Row header{"station", "year", "month"};
  for (const climate::DailyIndexInfo& info : climate::kDailyIndexTable) header.emplace_back(info.name);
  return formatRow(header, style.separator);
}

std::string indicesRows(const std::string& station, const std::vector<climate::IndexRow>& rows, ClimateCsvStyle style) {
  std::string csv;
  const Separator sep = style.separator;
  for (const climate::IndexRow& row : rows) {
    const std::string year = std::to_string(row.year);
    const std::string month = row.month == 0 ? std::string() : std::to_string(row.month);  // empty: the year
    Row wide{station, year, month};
    for (const climate::DailyIndexInfo& info : climate::kDailyIndexTable) {
      // The yearly indices have no monthly value at all: the long form leaves them out.
      if (row.month != 0 && !info.monthly && style.longForm) continue;
      const std::string value = number(row.values[static_cast<std::size_t>(info.index)], indexDecimals(info.index), sep);
      if (style.longForm) csv += formatRow({station, year, month, std::string(info.name), value}, sep);
      else wide.push_back(value);
    }
    if (!style.longForm) csv += formatRow(wide, sep);
  }
  return csv;
}

}  // namespace cli
