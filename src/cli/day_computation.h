// A day's derived values computed as the import computes them, for the import itself and for
// the check of a stored record.
#pragma once

#include <string>
#include <variant>

#include "core/record_fields.h"
#include "core/rounded_date.h"
#include "core/site_config.h"

namespace cli {

// The day with its eight derived values, every one storable; or the reason (UTF-8) the
// import refuses it: "cálculo impossível: ...", "valor calculado que não pode ser gravado ...".
// The observations are read as the record holds them, the wind as stored (x 1.15).
std::variant<core::DailyRecord, std::string> computeDayAsImported(const core::DailyRecord& observed,
                                                                  const core::RoundedDate& date,
                                                                  const core::SiteConfig& site);

}  // namespace cli
