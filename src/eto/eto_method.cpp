// Picks the stored ETo value that feeds the water balance, and names the methods.
#include "eto/eto_method.h"

namespace eto {

namespace {

// One row ties a method to its three texts. The views point at string literals, so they stay valid
// for the whole run and the functions below can return them without copying.
struct MethodName {
  EtoMethod method;
  std::string_view name;         // the --method word
  std::string_view title;        // help texts and chart titles (command-line spelling)
  std::string_view screenLabel;  // the balance screen (the screens' spelling)
};

// Lookups go by value, so the row order matters only to the lists built below. Each name must stay
// in lower case, because methodNamed lowers its input before comparing.
constexpr MethodName kMethodNames[] = {
    {EtoMethod::penman, "penman", "Penman", "Penman"},
    {EtoMethod::pan, "pan", "Tanque Classe A", "Tanque Classe A"},
    {EtoMethod::radiation, "radiation", "Radiação Solar", "Radiaçäo Solar"},
    {EtoMethod::hargreaves, "hargreaves", "Hargreaves", "Hargreaves"},
    {EtoMethod::linacre, "linacre", "Linacre", "Linacre"},
    {EtoMethod::fao56, "fao56", "FAO-56 Penman-Monteith", "FAO-56 Penman-Monteith"},
};

const MethodName* rowOf(EtoMethod method) {
  for (const MethodName& m : kMethodNames)
    if (m.method == method) return &m;
  return nullptr;
}

}  // namespace

// A return of 0 for fao56 cannot be told from a stored ETo of 0, so the caller must handle that
// method first.
double selectedEto(const records::DailyRecord& record, EtoMethod method) {
  switch (method) {
    case EtoMethod::penman: return record.etoPenman;
    case EtoMethod::pan: return record.etoPan;
    case EtoMethod::radiation: return record.etoRadiation;
    case EtoMethod::hargreaves: return record.etoHargreaves;
    case EtoMethod::linacre: return record.etoLinacre;
    case EtoMethod::fao56: break;
  }
  return 0;
}

// The method is captured by value, so the function returned can outlive this call.
DailyEto storedEto(EtoMethod method) {
  return [method](const records::DailyRecord& record) { return selectedEto(record, method); };
}

// Keep the cases in step with selectedEto: the bit must name the very field that is read there.
records::RecordFields etoFieldBit(EtoMethod method) {
  switch (method) {
    case EtoMethod::penman: return records::fieldBit(&records::DailyRecord::etoPenman);
    case EtoMethod::pan: return records::fieldBit(&records::DailyRecord::etoPan);
    case EtoMethod::radiation: return records::fieldBit(&records::DailyRecord::etoRadiation);
    case EtoMethod::hargreaves: return records::fieldBit(&records::DailyRecord::etoHargreaves);
    case EtoMethod::linacre: return records::fieldBit(&records::DailyRecord::etoLinacre);
    case EtoMethod::fao56: break;
  }
  return 0;
}

std::string_view methodLabel(EtoMethod method) {
  const MethodName* row = rowOf(method);
  return row ? row->screenLabel : std::string_view();
}

std::string_view methodTitle(EtoMethod method) {
  const MethodName* row = rowOf(method);
  return row ? row->title : std::string_view();
}

std::optional<EtoMethod> methodNamed(std::string_view name) {
  // "Penman" and "FAO56" as much as "penman": the words are plain ASCII.
  std::string lower(name);
  // Only A-Z change, whatever the locale, and UTF-8 bytes pass untouched. "FAO56" becomes "fao56"
  // and matches; "pen" or an empty word matches no row.
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (const MethodName& m : kMethodNames)
    if (m.name == lower) return m.method;
  return std::nullopt;
}

std::string methodNameList() {
  std::string list;
  // The bar goes in only once the list has text, so none leads or trails.
  for (std::string_view name : methodNames()) list += (list.empty() ? "" : "|") + std::string(name);
  return list;
}

std::string methodHelpList() {
  std::string list;
  for (const MethodName& m : kMethodNames)
    list += (list.empty() ? "" : ", ") + std::string(m.name) + " (" + std::string(m.title) + ")";
  return list;
}

// The views refer to the table, not to the vector, and may be kept after it is gone.
std::vector<std::string_view> methodNames() {
  std::vector<std::string_view> names;
  for (const MethodName& m : kMethodNames) names.push_back(m.name);
  return names;
}

}  // namespace eto
