// The crop command: the season's words, its CSV and its summary; the season itself is the
// crop layer's.
#include "cli/crop_command.h"

#include <fstream>
#include <sstream>

#include "chart/chart_years.h"
#include "chart/season_chart.h"
#include "cli/chart_file.h"
#include "cli/command_site.h"
#include "cli/exit_status.h"
#include "cli/station_name.h"
#include "crop/season_weather.h"
#include "numbers/fixed_format.h"
#include "numbers/number_syntax.h"
#include "records/date_text.h"

namespace cli {

namespace {

std::string gapText(crop::ChoiceGap gap) {
  switch (gap) {
    case crop::ChoiceGap::none: break;
    case crop::ChoiceGap::coefficients: return "crop precisa de --crop CULTURA, --kc INI,MED,FIM ou --kcb INI,MED,FIM";
    case crop::ChoiceGap::stages:
      return "a Tabela 11 da FAO-56 não dá os estágios dessa cultura: dê --stages INI,DES,MED,FIM (dias)";
    case crop::ChoiceGap::height: return "o Kcb dual precisa da altura máxima da cultura: dê --height M (ou --crop)";
    case crop::ChoiceGap::depletionFraction: return "crop precisa da fração p da Tabela 22: dê --p FRAÇÃO (ou --crop)";
    case crop::ChoiceGap::rootDepth: return "crop precisa das raízes: dê --zr INI,MAX em metros (ou --crop)";
    case crop::ChoiceGap::soil: return "crop precisa do solo: dê --soil TEXTURA ou --fc e --wp";
    case crop::ChoiceGap::wiltingNotBelowCapacity: return "o ponto de murcha (--wp) precisa ficar abaixo da capacidade de campo (--fc)";
    case crop::ChoiceGap::evaporableNotBelowTotal:
      return "a REW precisa ficar abaixo da TEW = 1000 (CC - 0,5 PM) Ze da camada de evaporação";
  }
  return {};
}

std::string endText(crop::SeasonEnd end, eto::EtoMethod method) {
  switch (end) {
    case crop::SeasonEnd::harvest: break;
    case crop::SeasonEnd::dayNotStored: return "o arquivo não tem esse dia";
    case crop::SeasonEnd::missingEto:
      return "o dia não tem ETo (" + std::string(eto::methodTitle(method)) + "; --fill-eto usa a média do mês)";
    case crop::SeasonEnd::missingRain: return "o dia não tem chuva observada";
    case crop::SeasonEnd::missingClimate: return "o dia não tem a máxima ou a pressão de vapor para a URmin do Kc máx";
  }
  return {};
}

// The irrigation file: one line a date and a gross depth (mm), a header line allowed, in
// either CSV convention. A date outside the season is a mistake the user should see.
std::optional<std::vector<crop::ScheduledIrrigation>> readSchedule(const std::string& path,
                                                                   const records::Date& plant, int days,
                                                                   CommandOutput& output) {
  std::ifstream in(path);
  if (!in) {
    output.error(path + ": o arquivo de irrigação não abre");
    return std::nullopt;
  }
  std::vector<crop::ScheduledIrrigation> schedule;
  const long first = *records::calendarDayNumber(plant);
  std::string line;
  for (long number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    const Separator sep = line.find(';') != std::string::npos ? Separator::semicolon : Separator::comma;
    const std::optional<std::vector<std::string>> fields = splitRow(line, sep);
    const bool twoFields = fields && fields->size() >= 2;
    const std::optional<double> depth = twoFields ? numbers::parseFieldNumber((*fields)[1]) : std::nullopt;
    if (number == 1 && !depth) continue;  // the header
    const std::optional<records::Date> date = twoFields ? records::parseDateText((*fields)[0]) : std::nullopt;
    const long day = date ? records::calendarDayNumber(*date).value_or(-1) : -1;
    const double mmGross = depth.value_or(-1);
    const std::string where = path + ", linha " + std::to_string(number) + ": ";
    if (day < 0 || !(mmGross >= 0 && mmGross <= 1000)) {
      output.error(where + "esperava DATA,LÂMINA (D/M/A ou A-M-D e mm de 0 a 1000): " + line);
      return std::nullopt;
    }
    if (day < first || day - first >= days) {
      output.error(where + (*fields)[0] + " fica fora da safra");
      return std::nullopt;
    }
    schedule.push_back({static_cast<int>(day - first), mmGross});
  }
  return schedule;
}

const char* stageWord(crop::Stage stage) {
  switch (stage) {
    case crop::Stage::initial: return "ini";
    case crop::Stage::development: return "des";
    case crop::Stage::mid: return "med";
    case crop::Stage::late: return "fim";
  }
  return "";
}

std::string seasonCsv(const crop::Season& season, const records::Date& plant, Separator sep) {
  const std::vector<std::string> header = {"data", "estagio", "Kcb", "Ke", "Kc", "ETo", "ETc", "Ks", "ETc_aj",
                                           "chuva", "irrigacao", "Dr", "De", "TAW", "RAW", "DP", "URmin", "u2",
                                           "p", "Zr", "lamina_liquida"};
  std::string csv = formatRow(header, sep);
  auto value = [sep](const std::optional<double>& v) {
    return v ? withDecimalMark(numbers::formatFixed(*v, 3), sep) : std::string();
  };
  records::Date date = plant;
  for (const crop::SeasonDay& d : season.days) {
    if (d.day > 0) date = records::nextExpectedDate(date);
    csv += formatRow({records::formatIsoDate(date), stageWord(d.stage), value(d.basal), value(d.evaporation),
                      value(d.cropCoefficient), value(d.eto), value(d.etc), value(d.stress), value(d.etcAdjusted),
                      value(d.rain), value(d.irrigationGross), value(d.rootDepletion), value(d.surfaceDepletion),
                      value(d.totalAvailable), value(d.readilyAvailable), value(d.percolation), value(d.minHumidity),
                      value(d.wind2m), value(d.depletionFraction), value(d.rootDepthM), value(d.irrigationNet)},
                     sep);
  }
  return csv;
}

std::string mm(double value) { return numbers::formatFixed(value, 1) + " mm"; }

records::Date dateOfDay(const records::Date& plant, int day) {
  records::Date date = plant;
  for (int i = 0; i < day; ++i) date = records::nextExpectedDate(date);
  return date;
}

void writeSummary(const Invocation& inv, const crop::ResolvedSeason& resolved, const crop::SeasonWeather& weather,
                  const crop::Season& season, CommandOutput& output) {
  const crop::SeasonSettings& s = resolved.settings;
  const bool dual = s.mode == crop::CoefficientMode::dual;
  const std::string k = dual ? "Kcb" : "Kc";
  const crop::StageLengths& l = s.stages;
  output.error("safra: " + (inv.season.preset ? std::string(inv.season.preset->name) + ", " : std::string()) +
               (dual ? "Kcb + Ke (dual)" : "Kc único") + ", plantio " + records::formatDate(inv.plantDate) + ", " +
               std::to_string(l.total() + 1) + " dias (" + std::to_string(l.initial) + "+" +
               std::to_string(l.development) + "+" + std::to_string(l.mid) + "+" + std::to_string(l.late) + ")");
  output.error(k + " " + numbers::formatFixed(s.coefficients.initial, 2) + ", médio " +
               numbers::formatFixed(season.adjusted.mid, 3) + ", final " + numbers::formatFixed(season.adjusted.end, 3) +
               " depois do ajuste ao clima (eq. " + (dual ? "70" : "62 e 65") + ", u2 e URmin médios de " +
               std::to_string(season.midClimateDays) + " e " + std::to_string(season.lateClimateDays) +
               " dias; um valor abaixo de 0,45 fica como está)");
  std::string soil = "solo: CC " + numbers::formatFixed(s.soil.fieldCapacity, 3) + ", PM " +
                     numbers::formatFixed(s.soil.wiltingPoint, 3) + " m3/m3, raízes de " +
                     numbers::formatFixed(s.initialRootDepthM, 2) + " a " + numbers::formatFixed(s.maxRootDepthM, 2) +
                     " m, p " + numbers::formatFixed(s.depletionFraction, 2) + " + 0,04 (5 - ETc)";
  if (dual) {
    soil += ", TEW " + mm(season.totalEvaporable) + ", REW " + mm(s.soil.readilyEvaporable);
    if (resolved.evaporableFrom)
      soil += " (da textura " + std::string(resolved.evaporableFrom->name) + ", a mais próxima na Tabela 19)";
  }
  output.error(soil);
  output.error("ETo: " + std::string(eto::methodTitle(inv.method)) +
               "; URmin = 100 ea / e°(Tmax), com o ea do FAO-56; u2 = vento gravado / 86,4 (m/s a 2 m)" +
               (inv.windHeight != eto::kFao56WindHeight ? ", trazido a 2 m pela eq. 47" : ""));
  if (weather.estimatedHumidity > 0 || weather.estimatedWind > 0)
    output.error("dias sem bulbos (ea da mínima, eq. 48): " + std::to_string(weather.estimatedHumidity) +
                 "; dias sem vento (u2 de 2 m/s): " + std::to_string(weather.estimatedWind));
  if (!weather.filledEto.empty())
    output.error("--fill-eto: " + std::to_string(weather.filledEto.size()) +
                 (weather.filledEto.size() == 1 ? " dia sem ETo tomou" : " dias sem ETo tomaram") +
                 " a média do seu mês no registro, o primeiro " +
                 records::formatDate(dateOfDay(inv.plantDate, weather.filledEto.front())));
  const crop::SeasonTotals& t = season.totals;
  output.error("ETc " + mm(t.etc) + ", ETc aj " + mm(t.etcAdjusted) + ", chuva " + mm(t.rain) + ", irrigação " +
               mm(t.irrigationGross) + " bruta (" + mm(t.irrigationNet) + " líquida) em " +
               std::to_string(t.irrigations) + (t.irrigations == 1 ? " vez" : " vezes") + ", percolação " +
               mm(t.percolation) + ", " + std::to_string(t.stressDays) + " dias com estresse (Ks < 1)");
  if (season.end != crop::SeasonEnd::harvest)
    output.error("o balanço para em " + records::formatDate(dateOfDay(inv.plantDate, season.endDay)) + " (dia " +
                 std::to_string(season.endDay) + " da safra): " + endText(season.end, inv.method));
}

std::string irrigationTitle(const crop::SeasonSettings& s) {
  const std::string efficiency = ", eficiência " + numbers::formatFixed(s.efficiencyPercent, 0) + " %";
  switch (s.irrigation) {
    case crop::IrrigationMode::none: return "sequeiro";
    case crop::IrrigationMode::automatic:
      return (s.allowedDepletion ? "irrigação automática a " + numbers::formatFixed(*s.allowedDepletion, 2) + " TAW"
                                 : std::string("irrigação automática a RAW")) + efficiency;
    case crop::IrrigationMode::scheduled: return "irrigação do arquivo" + efficiency;
  }
  return {};
}

}  // namespace

int runCropSeason(const Invocation& invocation, CommandOutput& output) {
  crop::ResolvedSeason resolved = crop::resolveSeason(invocation.season);
  if (resolved.gap != crop::ChoiceGap::none) {
    output.error(gapText(resolved.gap));
    return kExitUsage;
  }
  std::optional<std::string> name = existingStationFile(invocation.location, output);
  if (!name) return kExitBadData;
  const std::optional<records::SiteConfig> site = currentSite(output);
  if (!site) return kExitBadData;
  crop::SeasonSettings& settings = resolved.settings;
  const int days = settings.stages.total() + 1;
  if (settings.irrigation == crop::IrrigationMode::scheduled) {
    std::optional<std::vector<crop::ScheduledIrrigation>> schedule =
        readSchedule(invocation.irrigationPath, invocation.plantDate, days, output);
    if (!schedule) return kExitBadData;
    settings.schedule = std::move(*schedule);
  }
  const crop::SeasonWeather weather = crop::readSeasonWeather(
      *name, *site,
      {invocation.plantDate, days, invocation.method, invocation.windHeight, invocation.krs, invocation.fillEto});
  if (!weather.ok) {
    output.error(weather.error);
    return kExitBadData;
  }
  const crop::Season season = crop::runSeason(settings, weather.days);
  if (!invocation.svgPath.empty()) {
    const std::string cropName =
        (invocation.season.preset ? std::string(invocation.season.preset->name) : std::string("cultura")) +
        (settings.mode == crop::CoefficientMode::dual ? " (Kcb dual)" : " (Kc único)");
    const chart::SeasonChartTitles titles{chart::stationTitle(*name), cropName, irrigationTitle(settings),
                                          invocation.plantDate};
    if (!writeChart(invocation.svgPath, chart::seasonChartProblem(season),
                    [&] { return chart::seasonChartSvg(season, titles); }, output))
      return kExitBadData;
  }
  writeSummary(invocation, resolved, weather, season, output);
  output.write(seasonCsv(season, invocation.plantDate, invocation.separator));
  if (!output.finish()) return kExitBadData;
  return season.end == crop::SeasonEnd::harvest ? kExitOk : kExitBadData;
}

}  // namespace cli
