// The findings of the record check in words: the field, the value and the rule each breaks.
#include "cli/check_words.h"

#include <cmath>
#include <variant>

#include "check/missing_marks.h"
#include "check/quality_thresholds.h"
#include "cli/date_findings.h"
#include "cli/refusal_text.h"
#include "numbers/fixed_format.h"
#include "numbers/plain_number.h"
#include "records/date_text.h"

namespace cli {

namespace {

constexpr const char* kMonthNames[12] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                         "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};

std::string fieldName(std::size_t field) {
  if (field == check::kDateField) return "date";
  if (field >= records::kDailyRecordFields) return "";
  return std::string(records::kRecordFields[field].csvName);
}

std::string readingName(std::size_t field) {
  return field < records::kDailyRecordFields ? std::string(records::kRecordFields[field].name) : "";
}

std::string unitOf(std::size_t field) {
  return field < records::kDailyRecordFields ? std::string(records::kRecordFields[field].unit) : "";
}

std::string fixed(double value) {
  return std::fabs(value) < 1e7 ? numbers::formatFixed(value, 1) : numbers::plainStoredValue(value);
}
std::string withUnit(double value, std::size_t field) {
  const std::string unit = unitOf(field);
  return fixed(value) + (unit.empty() ? "" : " " + unit);
}

std::string days(long count) { return std::to_string(count) + (count == 1 ? " dia" : " dias"); }

std::string monthOf(const records::Date& date) {
  return std::to_string(static_cast<long>(date.month)) + "/" + std::to_string(static_cast<long>(date.year));
}

std::string monthName(const records::Date& date) {
  const long month = static_cast<long>(date.month);
  return month >= 1 && month <= 12 ? kMonthNames[month - 1] : "?";
}

// "ausente em 4 dias de 3/1995, 2 seguidos: a média do mês vale (...)".
std::string missingMonthRule(const check::MissingMonth& m) {
  std::string rule =
      "ausente em " + days(m.missingDays) + " de " + std::to_string(m.month) + "/" + std::to_string(m.year);
  if (m.daysOutsideFile > 0) rule += " (e " + days(m.daysOutsideFile) + " fora do arquivo)";
  if (m.longestRun > 1) rule += ", " + std::to_string(m.longestRun) + " seguidos";
  switch (m.verdict) {
    case check::MonthVerdict::meanHolds: return rule + ": a média do mês vale (no máximo 5 dias, 3 seguidos)";
    case check::MonthVerdict::noMean:
      return rule + ": o mês fica sem média (faltam mais de 5 dias ou mais de 3 seguidos)";
    case check::MonthVerdict::noTotal: return rule + ": o mês fica sem total de chuva";
  }
  return rule;
}

// "a máxima é a suspeita (bulbo seco 22.1)", or both.
std::string suspectText(const check::Finding& f, const check::TestDetail& d) {
  if (d.bothSuspect)
    return records::isMissing(d.dryBulb) ? "sem bulbo seco que decida, as duas são suspeitas"
                                         : "o bulbo seco " + fixed(d.dryBulb) + " não decide: as duas são suspeitas";
  return readingName(f.field) + " é a suspeita" +
         (records::isMissing(d.dryBulb) ? std::string() : " (bulbo seco " + fixed(d.dryBulb) + ")");
}

std::string testRule(const check::Finding& f, const check::TestDetail& d) {
  using check::CheckRule;
  const std::string name = readingName(f.field);
  switch (f.kind) {
    case CheckRule::limit:
      return name + " " + fixed(f.value) + " acima de " + withUnit(d.bound, f.field) +
             ", além do recorde mundial ou da faixa do instrumento";
    case CheckRule::streak:
      return "o mesmo valor em " + std::to_string(d.days) + " dias seguidos, até " +
             records::storedDateText(f.lastDate) + " (a estação repete um valor por até " +
             std::to_string(static_cast<long>(d.limit) - 1) + " dias)";
    case CheckRule::frequent:
      return "o mesmo valor em " + std::to_string(d.days) + " dos " + std::to_string(d.among) + " dias observados de " +
             monthOf(f.date) + " (nos meses de " + monthName(f.date) + ", " + numbers::formatFixed(100 * d.spread, 1) +
             " % dos dias)";
    case CheckRule::copiedMonth:
      return "os " + std::to_string(d.days) + " valores de " + monthOf(f.date) + " repetem, dia a dia, os de " +
             monthOf(d.other) + " (não se sabe qual mês é o certo)";
    case CheckRule::flatMonth:
      return "igual a " + readingName(d.otherField) + " em todos os " + std::to_string(d.days) + " dias de " +
             monthOf(f.date);
    case CheckRule::gap:
      return "separado dos demais valores de " + monthName(f.date) + " por mais de " + withUnit(d.limit, f.field) +
             " (o mais próximo: " + fixed(d.bound) + ")";
    case CheckRule::outlier:
      if (f.field == records::fieldIndex(&records::DailyRecord::precipitation))
        return numbers::formatFixed(d.score, 1) + " vezes o percentil 95 dos dias de chuva da época (" +
               withUnit(d.spread, f.field) + "; limite " + numbers::formatFixed(d.limit, 0) + " vezes)";
      if (f.field == records::fieldIndex(&records::DailyRecord::panEvaporation) ||
          f.field == records::fieldIndex(&records::DailyRecord::wind))
        return "acima da mediana da época (" + fixed(d.centre) + ") " + numbers::formatFixed(d.score, 1) +
               " vezes a distância dela ao percentil 95 (" + fixed(d.spread) + "; limite " +
               numbers::formatFixed(d.limit, 0) + ")";
      return numbers::formatFixed(std::fabs(d.score), 1) + " desvios-padrão " + (d.high ? "acima" : "abaixo") +
             " da média da época (biweight de " + std::to_string(d.days) + " valores: média " +
             numbers::formatFixed(d.centre, 2) + ", desvio-padrão " + numbers::formatFixed(d.spread, 2) + ")";
    case CheckRule::range:
      return readingName(records::fieldIndex(&records::DailyRecord::maxTemp)) + " abaixo da mínima (" +
             (f.field == records::fieldIndex(&records::DailyRecord::maxTemp)
                  ? fixed(f.value) + " e " + fixed(d.otherValue)
                  : fixed(d.otherValue) + " e " + fixed(f.value)) +
             "): " + suspectText(f, d);
    case CheckRule::lagRange:
      return (f.field == records::fieldIndex(&records::DailyRecord::maxTemp)
                  ? "máxima " + fixed(f.value) + " abaixo da mínima " + fixed(d.otherValue) + " de " +
                        records::storedDateText(d.other)
                  : "mínima " + fixed(f.value) + " acima da máxima " + fixed(d.otherValue) + " de " +
                        records::storedDateText(d.other)) +
             " (mais de " + fixed(check::kLagTolerance) + " °C): " + suspectText(f, d);
    case CheckRule::spike:
      return std::string(d.high ? "pico: " : "queda: ") + fixed(f.value) + (d.high ? " acima" : " abaixo") +
             " da véspera (" + fixed(d.before) + ") e do dia seguinte (" + fixed(d.after) + ") em " +
             withUnit(d.limit, f.field) + " ou mais";
    case CheckRule::bulbs: {
      const bool above = f.value > d.otherValue;
      return name + " " + fixed(f.value) + (above ? " acima de " : " abaixo de ") + readingName(d.otherField) + " " +
             fixed(d.otherValue) + ": " +
             (d.bothSuspect ? std::string("as duas são suspeitas") : name + " é a suspeita");
    }
    case CheckRule::missingValues: return name + ": nenhum dia observado";
    default: return "";
  }
}

}  // namespace

const char* checkRuleName(check::CheckRule rule) {
  using check::CheckRule;
  switch (rule) {
    case CheckRule::plausibility: return "plausibilidade";
    case CheckRule::humidity: return "umidade relativa";
    case CheckRule::notACalendarDate: return "data fora do calendário";
    case CheckRule::outOfOrder: return "data fora de ordem";
    case CheckRule::missingDays: return "dias faltando";
    case CheckRule::storedTwice: return "dia repetido";
    case CheckRule::derivedValues: return "valores derivados";
    case CheckRule::outlier: return "fora do clima";
    case CheckRule::missingValues: return "valores ausentes";
    case CheckRule::limit: return "limites";
    case CheckRule::streak: return "valor repetido em sequência";
    case CheckRule::frequent: return "valor frequente demais";
    case CheckRule::copiedMonth: return "mês copiado";
    case CheckRule::flatMonth: return "mês sem variação";
    case CheckRule::gap: return "lacuna";
    case CheckRule::range: return "máxima abaixo da mínima";
    case CheckRule::lagRange: return "máxima abaixo da mínima vizinha";
    case CheckRule::spike: return "pico ou queda";
    case CheckRule::bulbs: return "bulbos e extremos";
  }
  return "";
}

const char* checkTestWord(check::CheckRule rule) {
  using check::CheckRule;
  switch (rule) {
    case CheckRule::plausibility: return "entry";
    case CheckRule::humidity: return "humidity";
    case CheckRule::notACalendarDate: return "calendar";
    case CheckRule::outOfOrder: return "order";
    case CheckRule::missingDays: return "missingDays";
    case CheckRule::storedTwice: return "twice";
    case CheckRule::derivedValues: return "derived";
    case CheckRule::outlier: return "outlier";
    case CheckRule::missingValues: return "missing";
    case CheckRule::limit: return "limit";
    case CheckRule::streak: return "streak";
    case CheckRule::frequent: return "frequent";
    case CheckRule::copiedMonth: return "copiedMonth";
    case CheckRule::flatMonth: return "flatMonth";
    case CheckRule::gap: return "gap";
    case CheckRule::range: return "range";
    case CheckRule::lagRange: return "lagRange";
    case CheckRule::spike: return "spike";
    case CheckRule::bulbs: return "bulbs";
  }
  return "";
}

namespace {

// The tests whose findings point at a reading (check::pointsAtReading).
bool marksReadings(check::CheckRule rule) {
  using check::CheckRule;
  return rule == CheckRule::plausibility || rule == CheckRule::outlier || rule >= CheckRule::limit;
}

}  // namespace

std::optional<std::vector<check::CheckRule>> markableTests(std::string_view words) {
  std::vector<check::CheckRule> tests;
  if (words == "all") {
    for (std::size_t r = 0; r < check::kCheckRules; ++r) {
      const auto rule = static_cast<check::CheckRule>(r);
      if (marksReadings(rule) && check::markedByAll(rule)) tests.push_back(rule);
    }
    return tests;
  }
  while (true) {
    const std::size_t comma = words.find(',');
    const std::string_view word = words.substr(0, comma);
    bool known = false;
    for (std::size_t r = 0; r < check::kCheckRules && !known; ++r) {
      const auto rule = static_cast<check::CheckRule>(r);
      if (marksReadings(rule) && word == checkTestWord(rule)) {
        tests.push_back(rule);
        known = true;
      }
    }
    if (!known) return std::nullopt;
    if (comma == std::string_view::npos) return tests;
    words.remove_prefix(comma + 1);
  }
}

std::string markableTestList() {
  std::string list;
  for (std::size_t r = 0; r < check::kCheckRules; ++r) {
    const auto rule = static_cast<check::CheckRule>(r);
    if (marksReadings(rule)) list += std::string(list.empty() ? "" : ", ") + checkTestWord(rule);
  }
  return list;
}

FindingText describeFinding(const check::Finding& finding) {
  FindingText text{fieldName(finding.field), "", ""};
  if (const auto* date = std::get_if<records::DateFinding>(&finding.detail)) {
    DateFindingText words = describeDateFinding(*date);
    text.value = std::move(words.value);
    text.rule = std::move(words.rule);
    return text;
  }
  if (const auto* refusal = std::get_if<eto::DayRefusal>(&finding.detail)) {
    text.rule = "recálculo com o Config.agm atual: " + refusalReason(*refusal);
    return text;
  }
  if (const auto* month = std::get_if<check::MissingMonth>(&finding.detail)) {
    text.rule = missingMonthRule(*month);
    return text;
  }
  const bool testFinding = std::holds_alternative<check::TestDetail>(finding.detail);
  if (!testFinding || !records::isMissing(finding.value)) text.value = numbers::plainStoredValue(finding.value);
  if (const auto* broken = std::get_if<eto::ImplausibleReading>(&finding.detail))
    text.rule = broken->message;
  else if (const auto* derived = std::get_if<check::DerivedMismatch>(&finding.detail))
    text.rule = "difere do recálculo com o Config.agm atual: " + numbers::plainStoredValue(derived->recomputed);
  else if (const auto* test = std::get_if<check::TestDetail>(&finding.detail))
    text.rule = testRule(finding, *test);
  else if (finding.kind == check::CheckRule::humidity)
    text.rule = "Umidade relativa " + numbers::formatFixed(finding.value, 1) + " fora de 0 a 100 %";
  return text;
}

}  // namespace cli
