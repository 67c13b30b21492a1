// The archive import's summary: the export, the rows, the columns used, the derived readings.
#include "cli/archive_summary.h"

#include "cli/problem_text.h"
#include "records/record_fields.h"

namespace cli {

namespace {

using archive::Periodicity;
using archive::Reading;
using archive::Source;

std::string periodicityName(Periodicity periodicity) {
  switch (periodicity) {
    case Periodicity::synoptic: return "três horários por dia";
    case Periodicity::hourly: return "horário";
    case Periodicity::daily: return "diário";
  }
  return {};
}

std::string layoutName(const archive::ArchiveHeader& header) {
  std::string name;
  switch (header.layout) {
    case archive::ArchiveLayout::conventionalText: name = "texto das estações convencionais"; break;
    case archive::ArchiveLayout::exportCsv: name = "CSV do BDMEP"; break;
    case archive::ArchiveLayout::automaticYearly: name = "arquivos anuais das estações automáticas"; break;
  }
  return name + ", " + periodicityName(header.periodicity);
}

std::string hourText(int hour) { return (hour < 10 ? "0" : "") + std::to_string(hour) + "00"; }

// "0000", "0000 e 1200", "0000, 1200 e 1800" UTC: the hours of a mask of UTC hours.
std::string hoursText(std::uint32_t mask) {
  std::vector<std::string> hours;
  for (int h = 0; h < 24; ++h)
    if ((mask >> static_cast<unsigned>(h)) & 1u) hours.push_back(hourText(h));
  std::string text;
  for (std::size_t i = 0; i < hours.size(); ++i)
    text += (i == 0 ? "" : i + 1 == hours.size() ? " e " : ", ") + hours[i];
  return text + " UTC";
}

std::string rowsText(std::uint32_t mask) {
  const bool one = (mask & (mask - 1)) == 0;
  return (one ? "linha das " : "linhas das ") + hoursText(mask);
}

std::string offsetText(int utcOffset) {
  if (utcOffset == 0) return "UTC";
  return "UTC" + std::string(utcOffset > 0 ? "+" : "") + std::to_string(utcOffset);
}

// How the reading comes from its column, in words.
std::string howText(const archive::ReadingSource& source, bool dailyMean) {
  std::string column = "\"" + printable(source.column) + "\"";
  switch (source.source) {
    case Source::fromDewPoint: return "do bulbo seco e do ponto de orvalho " + column;
    case Source::fromHumidity:
      return dailyMean ? "do bulbo seco e da umidade relativa média do dia " + column
                       : "do bulbo seco e da umidade relativa " + column;
    case Source::fromRadiation: return "da radiação global " + column + " (Angström)";
    case Source::windAt10m: return column + ", m/s a 10 m, levado a 2 m";
    case Source::dailyMean: return column + ", a temperatura média do dia (aproximação da leitura das 9 h)";
    default: return column;
  }
}

// Which rows gave it, in words.
std::string whereText(const archive::ReadingSource& source, const archive::ArchiveSummary& summary, int utcOffset) {
  const std::uint32_t rows = summary.derived.utcRows[static_cast<std::size_t>(source.reading)];
  switch (summary.header.periodicity) {
    case Periodicity::synoptic:
      if (source.source == Source::toTwelveUtc)
        return ", soma da linha das 1800 UTC da véspera com as das 0000 e 1200 UTC da data (as 24 h até as 12 UTC)";
      if (source.source == Source::atTwelveUtc) return ", linha das 1200 UTC (o total das 24 h até as 12 UTC)";
      if (source.reading == Reading::wind && source.quantity == archive::Quantity::wind)
        return ", média das linhas das " + hoursText(rows);
      return rows == 0 ? std::string() : ", " + rowsText(rows);
    case Periodicity::hourly:
      switch (source.reading) {
        case Reading::dryBulb:
        case Reading::wetBulb: return ", às 1200 UTC";
        case Reading::maxTemp: return ", a maior das horas";
        case Reading::minTemp: return ", a menor das horas";
        case Reading::rain: return ", soma das 24 horas do dia local (" + offsetText(utcOffset) + ")";
        case Reading::sunshine:
          return ", soma das horas do dia local (" + offsetText(utcOffset) +
                 "); hora em branco de sol baixo conta zero";
        case Reading::wind: return ", média das horas";
        default: return {};
      }
    case Periodicity::daily: return {};
  }
  return {};
}

std::string daysText(long days) { return std::to_string(days) + (days == 1 ? " dia" : " dias"); }

std::string sourceText(const archive::ReadingSource& source, const archive::ArchiveSummary& summary, int utcOffset) {
  if (source.reading == Reading::pan) return "nenhuma (a evaporação Piche não é a do tanque Classe A)";
  if (source.source == Source::absent) return "nenhuma coluna: ausente em todos os dias";
  const long days = summary.derived.daysWithValue[static_cast<std::size_t>(source.reading)];
  if (days == 0) return "nenhum dia com valor em \"" + printable(source.column) + "\": ausente em todos os dias";
  const bool dailyMean = summary.sources[static_cast<std::size_t>(Reading::dryBulb)].source == Source::dailyMean;
  return howText(source, dailyMean) + whereText(source, summary, utcOffset) + " (" + daysText(days) + ")";
}

// "29586 linhas em 9862 datas, às 0000, 1200 e 1800 UTC: três horários por dia", and what the
// header said where it differs.
std::string shapeText(const archive::ArchiveSummary& summary) {
  const archive::RowShape& shape = summary.shape;
  const archive::ArchiveHeader& header = summary.header;
  std::string text = "linhas: " + std::to_string(shape.rows) + " em " + std::to_string(shape.dates) + " datas";
  std::uint32_t mask = 0;
  int hours = 0;
  for (std::size_t h = 0; h < 24; ++h)
    if (shape.atHour[h] > 0) {
      mask |= std::uint32_t{1} << h;
      ++hours;
    }
  if (header.periodicity == Periodicity::hourly)
    text += hours == 24 ? ", a cada hora" : ", em " + std::to_string(hours) + " das 24 horas";
  else if (mask != 0)
    text += ", às " + hoursText(mask);
  text += ": " + periodicityName(header.periodicity);
  const bool agrees =
      (header.stated == archive::StatedPeriodicity::daily && header.periodicity == Periodicity::daily) ||
      (header.stated == archive::StatedPeriodicity::hourly && header.periodicity == Periodicity::hourly);
  if (header.stated != archive::StatedPeriodicity::none && header.stated != archive::StatedPeriodicity::other &&
      !agrees)
    text += " (o cabeçalho diz \"Periodicidade da Medicao: " + printable(header.statedText) + "\"; valem as linhas)";
  return text + "\n";
}

void addCount(std::string& text, long count, const std::string& what) {
  if (count > 0) text += "  " + what + ": " + std::to_string(count) + "\n";
}

}  // namespace

std::string archiveSummaryText(const archive::ArchiveSummary& summary, int /*observationHour*/, int utcOffset) {
  const archive::ArchiveHeader& header = summary.header;
  std::string text = "INMET, " + layoutName(header) + ": estação " + printable(header.stationCode);
  if (!header.stationName.empty()) text += " " + printable(header.stationName);
  text += "; " + std::to_string(summary.files) + (summary.files == 1 ? " arquivo, " : " arquivos, ") +
          std::to_string(summary.rows) + (summary.rows == 1 ? " linha" : " linhas") + "\n";
  text += shapeText(summary);
  text += "colunas usadas:\n";
  for (const archive::ReadingSource& source : summary.sources) {
    const auto reading = static_cast<std::size_t>(source.reading);
    text += "  " + std::string(records::kRecordFields[records::kReadingFields[reading]].name) + ": " +
            sourceText(source, summary, utcOffset) + "\n";
  }
  const archive::DerivedCounts& d = summary.derived;
  const long derived =
      d.wetBulbFromDewPoint + d.wetBulbFromHumidity + d.sunshineFromRadiation + d.windFrom10m + d.dryBulbFromMean;
  text += derived == 0 ? "leituras derivadas: nenhuma\n" : "leituras derivadas (dias):\n";
  addCount(text, d.dryBulbFromMean, "bulbo seco da temperatura média diária");
  addCount(text, d.wetBulbFromDewPoint, "bulbo úmido do ponto de orvalho");
  addCount(text, d.wetBulbFromHumidity, "bulbo úmido da umidade relativa");
  addCount(text, d.sunshineFromRadiation, "insolação da radiação global");
  addCount(text, d.sunshineWithLowSunBlank, "  delas, com horas de sol baixo em branco contadas como zero");
  addCount(text, d.windFrom10m, "vento a 2 m do vento a 10 m");
  if (header.periodicity == Periodicity::hourly)
    text += "dias com menos de 18 horas: " + std::to_string(d.daysWithFewHours) + "\n";
  return text;
}

std::vector<std::string> archiveOptionWarnings(const archive::ArchiveSummary& summary, bool hourGiven,
                                               bool utcOffsetGiven) {
  std::vector<std::string> warnings;
  const Periodicity periodicity = summary.header.periodicity;
  const bool bulbs = summary.sources[static_cast<std::size_t>(Reading::dryBulb)].source == Source::column;
  if (hourGiven && periodicity == Periodicity::hourly)
    warnings.emplace_back("aviso: --hour não muda nada num arquivo horário: os bulbos são os das 1200 UTC");
  else if (hourGiven && periodicity == Periodicity::daily)
    warnings.emplace_back("aviso: --hour não muda nada num arquivo diário: ele não tem horários");
  else if (hourGiven && !bulbs)
    warnings.emplace_back(
        "aviso: --hour não muda nada: o arquivo não tem bulbos nos horários; o bulbo seco é a temperatura média do "
        "dia");
  if (utcOffsetGiven && periodicity != Periodicity::hourly)
    warnings.emplace_back(std::string("aviso: --utc-offset não muda nada: só o dia local dos arquivos horários "
                                      "depende dela, e este arquivo é ") +
                          (periodicity == Periodicity::daily ? "diário" : "de três horários por dia (UTC)"));
  return warnings;
}

}  // namespace cli
