// Picks the stored ETo value that feeds the water balance.
#include "balance/eto_method.h"

namespace balance {

// Must pair each method with the same field as etoFieldBit, since a pass that converts only the
// field named there reads its value back here.
double selectedEto(const records::DailyRecord& record, EtoMethod method) {
  switch (method) {
    case EtoMethod::penman: return record.etoPenman;
    case EtoMethod::pan: return record.etoPan;
    case EtoMethod::radiation: return record.etoRadiation;
    case EtoMethod::hargreaves: return record.etoHargreaves;
    case EtoMethod::linacre: return record.etoLinacre;
    case EtoMethod::fao56: break;
  }
  // An ordinary 0, not the NaN of a day without ETo: flushYearSums skips a month whose ETo sums to
  // 0 and holds its rain back.
  return 0;
}

DailyEto storedEto(EtoMethod method) {
  // The method is captured by value, so the returned function stays valid after this call ends.
  return [method](const records::DailyRecord& record) { return selectedEto(record, method); };
}

records::RecordFields etoFieldBit(EtoMethod method) {
  switch (method) {
    case EtoMethod::penman: return records::fieldBit(&records::DailyRecord::etoPenman);
    case EtoMethod::pan: return records::fieldBit(&records::DailyRecord::etoPan);
    case EtoMethod::radiation: return records::fieldBit(&records::DailyRecord::etoRadiation);
    case EtoMethod::hargreaves: return records::fieldBit(&records::DailyRecord::etoHargreaves);
    case EtoMethod::linacre: return records::fieldBit(&records::DailyRecord::etoLinacre);
    case EtoMethod::fao56: break;
  }
  // An empty mask adds nothing when OR-ed with the date and rain fields.
  return 0;
}

std::string_view methodLabel(EtoMethod method) {
  switch (method) {
    case EtoMethod::penman: return "Penman";
    case EtoMethod::pan: return "Tanque Classe A";
    case EtoMethod::radiation: return "Radiaçäo Solar";
    case EtoMethod::hargreaves: return "Hargreaves";
    case EtoMethod::linacre: return "Linacre";
    case EtoMethod::fao56: return "FAO-56 Penman-Monteith";
  }
  // Reached only by a number cast from outside 1-6; the view is then empty.
  return {};
}

}  // namespace balance
