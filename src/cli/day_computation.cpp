// The daily computation of the import and its reasons for refusing a day.
#include "cli/day_computation.h"

#include "numbers/value_form.h"
#include "eto/daily_estimates.h"

namespace cli {

namespace {

// Gives the refusal text for a failed status; ok yields an empty string, but computeDayAsImported
// asks only after a failure.
std::string estimateReason(eto::EstimateStatus status) {
  switch (status) {
    case eto::EstimateStatus::ok: break;
    case eto::EstimateStatus::noVapourPressure:
      return "cálculo impossível: pressão de vapor nula ou negativa (verifique os bulbos seco e úmido)";
    case eto::EstimateStatus::notFinite: return "cálculo impossível: resultado não numérico (verifique as leituras)";
  }
  return {};
}

}  // namespace

std::variant<records::DailyRecord, std::string> computeDayAsImported(const records::DailyRecord& observed,
                                                                  const records::RoundedDate& date,
                                                                  const records::SiteConfig& site) {
  // The estimates are written into this copy, so the caller's observed record stays unchanged for
  // comparison.
  records::DailyRecord day = observed;
  const eto::EstimateStatus status = eto::computeDailyEstimates(date, site, day);
  // The status is tested first, so a failed computation is refused with its own cause before its
  // values are looked at.
  if (status != eto::EstimateStatus::ok) return estimateReason(status);
  // Goes through the whole record, observations as well as results; a single value that does not
  // fit the stored form refuses the day.
  for (double value : records::values(day))
    if (!numbers::isStorable(value)) return std::string("valor calculado que não pode ser gravado (fora da faixa)");
  return day;
}

}  // namespace cli
