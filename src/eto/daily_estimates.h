// The fixed daily sequence: mean temperature, humidity, pan coefficient and the five
// ETo estimates of one day, from its observations and the site parameters.
#pragma once

#include "core/record_fields.h"
#include "core/rounded_date.h"
#include "core/site_config.h"

namespace eto {

enum class EstimateStatus {
  ok,                // the eight derived fields are written
  noVapourPressure,  // actual vapour pressure zero or negative: no longwave radiation, no dew point
  notFinite,         // some derived value is not a finite number
};

// Reads the observations of record (wind already the stored run, typed value x 1.15),
// date and site; on ok writes meanTemp, relativeHumidity, panCoefficient and the five
// estimates of record. A derived value whose formula reads a missing reading is missing
// (core::markDerivedOfMissing); the others are computed as always. On any other status
// record is left as it was.
EstimateStatus computeDailyEstimates(const core::RoundedDate& date, const core::SiteConfig& site,
                                     core::DailyRecord& record);

}  // namespace eto
