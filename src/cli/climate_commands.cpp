// The climate products over many stations: the names turned into station files, the files
// read and computed on the machine's cores, the rows written in the order of the names.
#include "cli/climate_commands.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "climate/ordered_work.h"
#include "climate/station_products.h"
#include "cli/climate_csv.h"
#include "cli/command_site.h"
#include "cli/exit_status.h"
#include "cli/problem_text.h"
#include "cli/chart_file.h"
#include "chart/chart_years.h"
#include "chart/index_chart.h"
#include "chart/normals_chart.h"
#include "cli/station_name.h"
#include "console/cp850.h"
#include "records/config_file.h"
#include "records/station_name.h"

namespace cli {

namespace {

// A station as the run names it in its rows, its file and the site its FAO-56 is computed
// for: a station named by a path ("rede/83377/Brasilia") has the Config.agm beside it; one
// named without a path, the Config.agm of the working directory, as every command.
struct Station {
  std::string label;  // the name as given, UTF-8
  std::string path;
  std::optional<climate::Fao56Settings> fao56;
};

// What one station gives: its rows, or why its file could not be read; with --svg (one
// station only) its chart, or why it cannot be drawn.
struct StationRows {
  std::string csv;
  std::string problem;  // UTF-8; empty when the rows are there
  std::string chart;
  std::string chartProblem;
};

std::optional<climate::Fao56Settings> fao56Of(const std::optional<records::SiteConfig>& site,
                                              const Invocation& invocation) {
  if (!site) return std::nullopt;
  return climate::Fao56Settings{*site, invocation.windHeight, invocation.krs};
}

// The station file of a name with a path: its last part made into a file name
// as records::StationName makes it ("rede/83377/Brasilia" -> "rede/83377/Brasilia.agm"), and
// the Config.agm of its directory.
struct PathStation {
  std::string file;
  std::string siteFile;
};
PathStation pathStationOf(const std::string& utf8Name) {
  const std::size_t slash = utf8Name.rfind('/');
  const std::string directory = utf8Name.substr(0, slash + 1);
  const records::StationName last(utf8Name.substr(slash + 1), records::NameEncoding::utf8);
  return {directory + last.path(), directory + std::string(records::kConfigFileName)};
}

// The stations in the order given. A name without a path must name an existing plain
// station file, as for every command (or it is named on standard error, `failed` set); a
// name with one is read as it stands, its problems told when it is read. `site`: how the
// working directory's Config.agm is loaded, called once and only when a station needs it;
// a station whose own Config.agm cannot be loaded has no FAO-56, said on standard error
// (`siteRequired`: it fails instead).
enum class SiteUse { none, optional, required };

std::vector<Station> stationsOf(const Invocation& invocation, CommandOutput& output, bool& failed,
                                const std::function<std::optional<records::SiteConfig>()>& site, SiteUse use) {
  const bool siteRequired = use == SiteUse::required;
  std::vector<Station> stations;
  std::optional<std::optional<climate::Fao56Settings>> workingSite;
  for (const std::string& location : invocation.locations) {
    const std::string label = console::cp850ToUtf8(location);
    if (label.find('/') == std::string::npos) {
      std::optional<std::string> path = existingStationFile(location, output);
      if (!path) {
        failed = true;
        continue;
      }
      if (!workingSite) workingSite = use == SiteUse::none ? std::nullopt : fao56Of(site(), invocation);
      if (siteRequired && !*workingSite) {
        failed = true;
        continue;
      }
      stations.push_back({label, *path, *workingSite});
      continue;
    }
    const PathStation named = pathStationOf(label);
    if (use == SiteUse::none) {
      stations.push_back({label, named.file, std::nullopt});
      continue;
    }
    const records::SiteConfigLoad load = records::loadSiteConfig(named.siteFile);
    if (load.status != records::FileStatus::Ok) {
      output.error(describe(load.reason) + (siteRequired ? "" : "; " + label + " fica sem FAO-56"));
      if (siteRequired) {
        failed = true;
        continue;
      }
    }
    stations.push_back({label, named.file,
                        fao56Of(load.status == records::FileStatus::Ok ? std::optional(load.config) : std::nullopt,
                                invocation)});
  }
  return stations;
}

// Every station's rows after the header, computed in parallel and written in order; a
// station whose file cannot be read is named and the others still written.
int writeStations(const std::vector<Station>& stations, bool failed, const std::string& header,
                  const std::function<StationRows(const Station&)>& rowsOf, const std::string& svgPath,
                  CommandOutput& output) {
  bool headerWritten = false;
  const unsigned threads = climate::threadsFor(stations.size());
  constexpr std::size_t kResultsPerThread = 4;
  climate::runInOrder<StationRows>(
      stations.size(), threads, kResultsPerThread * threads, [&](std::size_t i) { return rowsOf(stations[i]); },
      [&](std::size_t, StationRows& rows) {
        if (!rows.problem.empty()) {
          output.error(rows.problem);
          failed = true;
          return;
        }
        if (!svgPath.empty() && !writeChart(svgPath, rows.chartProblem, [&] { return rows.chart; }, output)) {
          failed = true;
          return;
        }
        if (!headerWritten) output.write(header);
        headerWritten = true;
        output.write(rows.csv);
      });
  if (!headerWritten && !failed) output.write(header);
  const bool written = output.finish();
  return failed || !written ? kExitBadData : kExitOk;
}

}  // namespace

int runNormals(const Invocation& invocation, CommandOutput& output) {
  bool failed = false;
  const std::vector<Station> stations =
      stationsOf(invocation, output, failed, [&] { return siteForFao56Column(output); }, SiteUse::optional);
  const climate::NormalsPeriod period{invocation.firstYear, invocation.lastYear};
  const ClimateCsvStyle style{invocation.separator, invocation.longForm};
  return writeStations(
      stations, failed, normalsHeader(style),
      [&](const Station& station) {
        const std::optional<climate::Fao56Settings>& fao56 = station.fao56;
        const climate::StationNormalsResult result = climate::normalsOfStation(station.path, period, fao56);
        if (!result.reading.ok()) return StationRows{{}, describe(result.reading.problem), {}, {}};
        StationRows rows{normalsRows(station.label, result.normals, period, fao56.has_value(), style), {}, {}, {}};
        if (!invocation.svgPath.empty()) {
          // The chart's ETo: FAO-56 where the site is known, else Penman as the report's chart.
          const eto::EtoMethod method = fao56 ? eto::EtoMethod::fao56 : eto::EtoMethod::penman;
          const climate::Element eto = climate::etoElementOf(method);
          rows.chartProblem = chart::normalsChartProblem(result.normals, eto);
          if (rows.chartProblem.empty())
            rows.chart = chart::normalsChartSvg(result.normals, eto,
                                                {chart::stationTitle(station.path), period.first, period.last,
                                                 std::string(eto::methodTitle(method))});
        }
        return rows;
      },
      invocation.svgPath, output);
}

int runDroughtIndex(const Invocation& invocation, CommandOutput& output) {
  bool failed = false;
  const bool spei = invocation.kind == CommandKind::spei;
  climate::DroughtIndexRequest request;
  request.kind = spei ? climate::IndexKind::spei : climate::IndexKind::spi;
  request.eto = climate::etoElementOf(invocation.method);
  request.scales = invocation.scales;
  if (invocation.calibration) request.calibration = climate::CalibrationYears{invocation.calibration->first,
                                                                              invocation.calibration->second};
  // SPEI on FAO-56 cannot go without the site; the others do not read it.
  const bool needsSite = spei && invocation.method == eto::EtoMethod::fao56;
  const std::vector<Station> stations = stationsOf(
      invocation, output, failed,
      [&] { return currentSite(output); }, needsSite ? SiteUse::required : SiteUse::none);
  const ClimateCsvStyle style{invocation.separator, invocation.longForm};
  return writeStations(
      stations, failed, droughtHeader(request.kind, request.scales, invocation.fitTable, style),
      [&](const Station& station) {
        const climate::StationDroughtResult result =
            climate::droughtIndexOfStation(station.path, request, station.fao56);
        if (!result.reading.ok()) return StationRows{{}, describe(result.reading.problem), {}, {}};
        StationRows rows{droughtRows(station.label, result, request.scales, invocation.fitTable, style), {}, {}, {}};
        if (!invocation.svgPath.empty()) {
          const std::string calibration =
              request.calibration ? "calibração " + std::to_string(request.calibration->first) + " a " +
                                        std::to_string(request.calibration->last)
                                  : std::string("calibração em todos os anos do registro");
          rows.chart = chart::indexChartSvg(result.scales, request.scales,
                                            {spei ? "SPEI" : "SPI", chart::stationTitle(station.path), calibration});
        }
        return rows;
      },
      invocation.svgPath, output);
}

int runClimateIndices(const Invocation& invocation, CommandOutput& output) {
  bool failed = false;
  const std::vector<Station> stations =
      stationsOf(invocation, output, failed, [] { return std::optional<records::SiteConfig>(); }, SiteUse::none);
  const ClimateCsvStyle style{invocation.separator, invocation.longForm};
  return writeStations(
      stations, failed, indicesHeader(style),
      [&](const Station& station) {
        const climate::StationIndicesResult result =
            climate::indicesOfStation(station.path, invocation.yearsFrom, invocation.yearsTo, invocation.gddBase);
        if (!result.reading.ok()) return StationRows{{}, describe(result.reading.problem), {}, {}};
        return StationRows{indicesRows(station.label, result.rows, style), {}, {}, {}};
      },
      invocation.svgPath, output);
}

}  // namespace cli
