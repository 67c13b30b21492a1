// The ETo estimates a water balance or a chart can be driven by: the five stored ones in menu
// order, and FAO-56 Penman-Monteith, which no line stores and the command line computes per
// day. One table names each: its --method word, its title in both spellings.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_fields.h"

namespace eto {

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

// The method's name as the balance screen gives it, in the screens' spelling (UTF-8 text,
// "Radiaçäo Solar"), shown in code page 850.
std::string_view methodLabel(EtoMethod method);

// The method's name in help texts and chart titles, in the command line's spelling:
// "Tanque Classe A", "Radiação Solar".
std::string_view methodTitle(EtoMethod method);

// The method a --method value names in any letter case, or nothing.
std::optional<EtoMethod> methodNamed(std::string_view name);

// "penman|pan|radiation|hargreaves|linacre|fao56", for messages and the usage text.
std::string methodNameList();

// "penman (Penman), pan (Tanque Classe A), ...", for the help text.
std::string methodHelpList();

// The --method words one by one, in the table's order (for the shell completion).
std::vector<std::string_view> methodNames();

}  // namespace eto
