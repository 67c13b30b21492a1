// A day's derived values computed as the import computes them, for the import itself and for
// the check of a stored record.
#pragma once

#include <string>
#include <variant>

#include "records/daily_record.h"
#include "records/rounded_date.h"
#include "records/site_config.h"

namespace cli {

// The day with its eight derived values, every one storable; or the reason (UTF-8) the
// import refuses it: "cálculo impossível: ...", "valor calculado que não pode ser gravado ...".
// The observations are read as the record holds them, the wind as stored (x 1.15).
std::variant<records::DailyRecord, std::string> computeDayAsImported(const records::DailyRecord& observed,
                                                                  const records::RoundedDate& date,
                                                                  const records::SiteConfig& site);

}  // namespace cli
