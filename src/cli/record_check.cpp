// The rules of the check, applied day by day, and the monthly outliers at the end.
#include "cli/record_check.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

#include "cli/date_findings.h"
#include "cli/refusal_text.h"
#include "cli/export_command.h"
#include "numbers/plain_number.h"
#include "records/date.h"
#include "numbers/fixed_format.h"
#include "eto/plausibility.h"

namespace cli {

namespace {

constexpr const char* kMonthNames[12] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                         "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};

std::string fieldName(std::size_t field) { return std::string(records::kRecordFields[field].csvName); }

// Stored and recomputed agree to 1e-8 of the value (of 1 below 1). The file keeps eleven
// digits, but the observations the recomputation starts from were rounded to eleven digits
// themselves, and the formulas carry that rounding into the last two or three digits of the
// derived values (relative humidity most: up to about 1e-10 on a century of full-precision
// days). A hand edit or a changed Config.agm moves a value by far more.
// A value missing in both agrees; missing in one only does not.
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

bool agreesWithStored(double stored, double recomputed) {
  if (records::isMissing(stored) || records::isMissing(recomputed))
    return records::isMissing(stored) && records::isMissing(recomputed);
  constexpr double kTolerance = 1e-8;
  const double magnitude = std::max({1.0, std::fabs(stored), std::fabs(recomputed)});
  return std::fabs(stored - recomputed) <= kTolerance * magnitude;
}

}  // namespace

const char* checkRuleName(CheckRule rule) {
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

RecordCheck::RecordCheck(const records::SiteConfig& site)
    : site_(site), outliers_(std::make_unique<check::MonthlyOutliers>()) {}

void RecordCheck::addFinding(CheckRule kind, const records::DailyRecord& day, std::string field, std::string value,
                             std::string rule) {
  findings_.push_back({line_, {day.day, day.month, day.year}, std::move(field), std::move(value), std::move(rule), kind});
}

void RecordCheck::add(const records::DailyRecord& day, long line) {
  line_ = line;
  ++days_;
  if (std::optional<records::DateFinding> found = dates_.next({day.day, day.month, day.year}, line_)) {
    static constexpr CheckRule kRuleOf[] = {CheckRule::notACalendarDate, CheckRule::outOfOrder,
                                            CheckRule::missingDays, CheckRule::storedTwice};
    DateFindingText text = describeDateFinding(*found);
    addFinding(kRuleOf[static_cast<std::size_t>(found->fault)], day, "date", std::move(text.value),
               std::move(text.rule));
  }

  // A date that does not round is found above; its sunshine is held against a day of 0/0/0.
  const records::RoundedDate date = records::roundDate(day.day, day.month, day.year).value_or(records::RoundedDate{});
  for (const eto::ImplausibleReading& found : eto::implausibleReadings(day, date, site_))
    addFinding(CheckRule::plausibility, day, std::string(eto::readingField(found.reading).csvName),
               numbers::plainStoredValue(found.value), found.message);

  if (!records::isMissing(day.relativeHumidity) && !(day.relativeHumidity >= 0 && day.relativeHumidity <= 100))
    addFinding(CheckRule::humidity, day, "relativeHumidity", numbers::plainStoredValue(day.relativeHumidity),
               "Umidade relativa " + numbers::formatFixed(day.relativeHumidity, 1) + " fora de 0 a 100 %");

  checkDerivedValues(day);
  outliers_->add(day, line_);
  missing_.add(day, line_);
}

void RecordCheck::checkDerivedValues(const records::DailyRecord& day) {
  const std::optional<records::RoundedDate> date = records::roundDate(day.day, day.month, day.year);
  if (!date) return;  // the import takes no such date: there is nothing to recompute
  std::variant<eto::TakenDay, eto::DayRefusal> computed = eto::DayIntake(site_).recompute(day);
  if (auto* refusal = std::get_if<eto::DayRefusal>(&computed)) {
    addFinding(CheckRule::derivedValues, day, "", "", "recálculo com o Config.agm atual: " + refusalReason(*refusal));
    return;
  }
  const auto stored = records::values(day);
  const auto recomputed = records::values(std::get<eto::TakenDay>(computed).record);
  for (std::size_t f : records::kDerivedFields)
    if (!agreesWithStored(stored[f], recomputed[f]))
      addFinding(CheckRule::derivedValues, day, fieldName(f), numbers::plainStoredValue(stored[f]),
                 "difere do recálculo com o Config.agm atual: " + numbers::plainStoredValue(recomputed[f]));
}

RecordCheck::Result RecordCheck::finish() const {
  Result result;
  result.days = days_;
  result.findings = findings_;
  const check::OutlierResult outliers = outliers_->finish();
  for (const check::Outlier& o : outliers.outliers) {
    const double deviations = std::fabs(o.value - o.mean) / o.deviation;
    result.findings.push_back({o.line, o.date, fieldName(o.field), numbers::plainStoredValue(o.value),
                               numbers::formatFixed(deviations, 1) + " desvios-padrão da média de " +
                                   kMonthNames[o.month] + " (média " + numbers::formatFixed(o.mean, 2) +
                                   ", desvio-padrão " + numbers::formatFixed(o.deviation, 2) + ")",
                               CheckRule::outlier});
  }
  for (const check::OutlierResult::Overflow& more : outliers.more)
    result.unlistedOutliers.push_back(std::string(kMonthNames[more.month]) + " (" + fieldName(more.field) + "), " +
                                      (more.high ? "acima da média" : "abaixo da média"));
  for (const check::MissingMonth& m : missing_.finish())
    result.findings.push_back({m.line, m.date, fieldName(m.field), "", missingMonthRule(m), CheckRule::missingValues});
  // The outliers and the missing readings join their lines after the findings made while
  // reading them.
  std::stable_sort(result.findings.begin(), result.findings.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
  for (const Finding& f : result.findings) ++result.counts[static_cast<std::size_t>(f.kind)];
  return result;
}

}  // namespace cli
