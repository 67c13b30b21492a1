// The five ETo estimates a water balance can be driven by, in menu order.
#pragma once

#include "core/daily_record.h"

namespace balance {

// Numbered as the method menu numbers them, which is not the order of the
// ETo values in a station line.
enum class EtoMethod { penman = 1, pan = 2, radiation = 3, hargreaves = 4, linacre = 5 };

// The stored ETo of the line for the method; 0 for a number outside 1-5.
double selectedEto(const core::DailyRecord& record, EtoMethod method);

}  // namespace balance
