// The archive import's summary: the export, the columns used, the derived readings.
#include "cli/archive_summary.h"

#include "records/record_fields.h"

namespace cli {

namespace {

std::string layoutName(const archive::ArchiveHeader& header) {
  std::string name;
  switch (header.layout) {
    case archive::ArchiveLayout::conventionalText: name = "texto das estações convencionais"; break;
    case archive::ArchiveLayout::exportCsv: name = "CSV do BDMEP"; break;
    case archive::ArchiveLayout::automaticYearly: name = "arquivos anuais das estações automáticas"; break;
  }
  switch (header.periodicity) {
    case archive::Periodicity::synoptic: return name + ", três horários por dia";
    case archive::Periodicity::hourly: return name + ", horário";
    case archive::Periodicity::daily: return name + ", diário";
  }
  return name;
}

std::string hourText(int hour) { return (hour < 10 ? "0" : "") + std::to_string(hour) + "00 UTC"; }

// Where the reading comes from, in words.
std::string sourceText(const archive::ReadingSource& source, archive::Periodicity periodicity, int observationHour) {
  using archive::Reading;
  using archive::Source;
  const std::string column = "\"" + source.column + "\"";
  if (source.reading == Reading::pan) return "nenhuma (a evaporação Piche não é a do tanque Classe A)";
  if (source.source == Source::absent) return "nenhuma coluna: ausente em todos os dias";
  std::string how;
  switch (source.source) {
    case Source::fromDewPoint: how = "do bulbo seco e do ponto de orvalho " + column; break;
    case Source::fromHumidity: how = "do bulbo seco e da umidade relativa " + column; break;
    case Source::fromRadiation: how = "da radiação global " + column + " (Angström)"; break;
    case Source::windAt10m: how = column + ", m/s a 10 m, levado a 2 m"; break;
    case Source::compensatedMean: how = column; break;
    default: how = column; break;
  }
  if (periodicity == archive::Periodicity::synoptic) {
    switch (source.reading) {
      case Reading::dryBulb:
      case Reading::wetBulb: return how + ", linha das " + hourText(observationHour);
      case Reading::maxTemp:
      case Reading::sunshine: return how + ", linha das 0000 UTC";
      case Reading::minTemp:
      case Reading::rain: return how + ", linha das 1200 UTC";
      case Reading::wind: return source.quantity == archive::Quantity::wind ? how + ", média dos três horários" : how;
      default: return how;
    }
  }
  if (periodicity == archive::Periodicity::hourly) {
    switch (source.reading) {
      case Reading::dryBulb:
      case Reading::wetBulb: return how + ", às 1200 UTC";
      case Reading::maxTemp: return how + ", a maior das horas";
      case Reading::minTemp: return how + ", a menor das horas";
      case Reading::rain: return how + ", soma das horas";
      case Reading::sunshine: return how + ", soma das horas";
      case Reading::wind: return how + ", média das horas";
      default: return how;
    }
  }
  return how;
}

void addCount(std::string& text, long count, const std::string& what) {
  if (count > 0) text += "  " + what + ": " + std::to_string(count) + "\n";
}

}  // namespace

std::string archiveSummaryText(const archive::ArchiveSummary& summary, int observationHour) {
  const archive::ArchiveHeader& header = summary.header;
  std::string text = "INMET, " + layoutName(header) + ": estação " + header.stationCode;
  if (!header.stationName.empty()) text += " " + header.stationName;
  text += "; " + std::to_string(summary.files) + (summary.files == 1 ? " arquivo, " : " arquivos, ") +
          std::to_string(summary.rows) + (summary.rows == 1 ? " linha" : " linhas") + "\n";
  text += "colunas usadas:\n";
  for (const archive::ReadingSource& source : summary.sources) {
    const auto reading = static_cast<std::size_t>(source.reading);
    text += "  " + std::string(records::kRecordFields[records::kReadingFields[reading]].name) + ": " +
            sourceText(source, header.periodicity, observationHour) + "\n";
  }
  const archive::DerivedCounts& d = summary.derived;
  const long derived =
      d.wetBulbFromDewPoint + d.wetBulbFromHumidity + d.sunshineFromRadiation + d.windFrom10m + d.dryBulbFromMean;
  text += derived == 0 ? "leituras derivadas: nenhuma\n" : "leituras derivadas (dias):\n";
  addCount(text, d.dryBulbFromMean, "bulbo seco da temperatura média compensada");
  addCount(text, d.wetBulbFromDewPoint, "bulbo úmido do ponto de orvalho");
  addCount(text, d.wetBulbFromHumidity, "bulbo úmido da umidade relativa");
  addCount(text, d.sunshineFromRadiation, "insolação da radiação global");
  addCount(text, d.windFrom10m, "vento a 2 m do vento a 10 m");
  if (header.periodicity == archive::Periodicity::hourly)
    text += "dias com menos de 18 horas: " + std::to_string(d.daysWithFewHours) + "\n";
  return text;
}

}  // namespace cli
