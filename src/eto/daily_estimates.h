// The fixed daily sequence: mean temperature, humidity, pan coefficient and the five
// ETo estimates of one day, from its observations and the site parameters.
#pragma once

#include "records/date.h"
#include "records/record_fields.h"
#include "records/site_config.h"

namespace eto {

enum class EstimateStatus {
  ok,                // the eight derived fields are written
  noVapourPressure,  // actual vapour pressure zero or negative: no longwave radiation, no dew point
  notFinite,         // some derived value is not a finite number
};

// Reads the observations of record (wind already the stored run, typed value x 1.15),
// date and site; on ok writes meanTemp, relativeHumidity, panCoefficient and the five
// estimates of record. A derived value whose formula reads a missing reading is missing
// (records::markDerivedOfMissing); the others are computed as always. On any other status
// record is left as it was.
EstimateStatus computeDailyEstimates(const records::RoundedDate& date, const records::SiteConfig& site,
                                     records::DailyRecord& record);

}  // namespace eto
