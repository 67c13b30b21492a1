// The five ETo estimates a water balance can be driven by, in menu order.
#pragma once

#include <string_view>

#include "core/daily_record.h"

namespace balance {

// Numbered as the method menu numbers them, which is not the order of the
// ETo values in a station line.
enum class EtoMethod { penman = 1, pan = 2, radiation = 3, hargreaves = 4, linacre = 5 };

// The stored ETo of the line for the method; 0 for a number outside 1-5.
double selectedEto(const core::DailyRecord& record, EtoMethod method);

// The method's name as the balance report and chart titles give it (UTF-8).
std::string_view methodLabel(EtoMethod method);

}  // namespace balance
