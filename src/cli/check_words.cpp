// The findings of the record check in words: the field, the value and the rule each breaks.
#include "cli/check_words.h"

#include <cmath>
#include <variant>

#include "cli/date_findings.h"
#include "cli/refusal_text.h"
#include "numbers/fixed_format.h"
#include "numbers/plain_number.h"

namespace cli {

namespace {

constexpr const char* kMonthNames[12] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                         "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};

std::string fieldName(std::size_t field) {
  if (field == check::kDateField) return "date";
  if (field >= records::kDailyRecordFields) return "";
  return std::string(records::kRecordFields[field].csvName);
}

std::string days(int count) { return std::to_string(count) + (count == 1 ? " dia" : " dias"); }

// "ausente em 4 dias de 3/1995, 2 seguidos: a média do mês vale (...)".
std::string missingMonthRule(const check::MissingMonth& m) {
  std::string rule = "ausente em " + days(m.missingDays) + " de " + std::to_string(m.month) + "/" +
                     std::to_string(m.year);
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

std::string outlierRule(const check::Outlier& o) {
  const double deviations = std::fabs(o.value - o.mean) / o.deviation;
  return numbers::formatFixed(deviations, 1) + " desvios-padrão da média de " + kMonthNames[o.month] + " (média " +
         numbers::formatFixed(o.mean, 2) + ", desvio-padrão " + numbers::formatFixed(o.deviation, 2) + ")";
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
    case CheckRule::outlier: return "4 desvios-padrão";
    case CheckRule::missingValues: return "valores ausentes";
  }
  return "";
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
  text.value = numbers::plainStoredValue(finding.value);
  if (const auto* broken = std::get_if<eto::ImplausibleReading>(&finding.detail)) text.rule = broken->message;
  else if (const auto* derived = std::get_if<check::DerivedMismatch>(&finding.detail))
    text.rule = "difere do recálculo com o Config.agm atual: " + numbers::plainStoredValue(derived->recomputed);
  else if (const auto* outlier = std::get_if<check::Outlier>(&finding.detail)) text.rule = outlierRule(*outlier);
  else if (finding.kind == check::CheckRule::humidity)
    text.rule = "Umidade relativa " + numbers::formatFixed(finding.value, 1) + " fora de 0 a 100 %";
  return text;
}

std::string describeUnlistedOutliers(const check::OutlierResult::Overflow& more) {
  return std::string(kMonthNames[more.month]) + " (" + fieldName(more.field) + "), " +
         (more.high ? "acima da média" : "abaixo da média");
}

}  // namespace cli
