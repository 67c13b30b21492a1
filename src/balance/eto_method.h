// The ETo estimates a water balance can be driven by: the five stored ones in menu order,
// and FAO-56 Penman-Monteith, which no line stores and the command line computes per day.
#pragma once

#include <functional>
#include <string_view>

#include "records/record_fields.h"

namespace balance {

// Numbered as the method menu numbers them, which is not the order of the
// ETo values in a station line.
// fao56 is no menu choice: a balance on it takes each day's value from a DailyEto.
enum class EtoMethod { penman = 1, pan = 2, radiation = 3, hargreaves = 4, linacre = 5, fao56 = 6 };

// The stored ETo of the line for the method; 0 for fao56 and a number outside 1-5.
double selectedEto(const records::DailyRecord& record, EtoMethod method);
// The field of that ETo; none (0) for fao56 and a number outside 1-5.
records::RecordFields etoFieldBit(EtoMethod method);

// The ETo (mm/day) that a day adds to the balance.
using DailyEto = std::function<double(const records::DailyRecord&)>;

// selectedEto of the method, as a DailyEto.
DailyEto storedEto(EtoMethod method);

// The method's name as the balance report and chart titles give it (UTF-8).
std::string_view methodLabel(EtoMethod method);

}  // namespace balance
