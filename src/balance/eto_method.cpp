// Picks the stored ETo value that feeds the water balance.
#include "balance/eto_method.h"

namespace balance {

double selectedEto(const core::DailyRecord& record, EtoMethod method) {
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

DailyEto storedEto(EtoMethod method) {
  return [method](const core::DailyRecord& record) { return selectedEto(record, method); };
}

core::RecordFields etoFieldBit(EtoMethod method) {
  switch (method) {
    case EtoMethod::penman: return core::fieldBit(&core::DailyRecord::etoPenman);
    case EtoMethod::pan: return core::fieldBit(&core::DailyRecord::etoPan);
    case EtoMethod::radiation: return core::fieldBit(&core::DailyRecord::etoRadiation);
    case EtoMethod::hargreaves: return core::fieldBit(&core::DailyRecord::etoHargreaves);
    case EtoMethod::linacre: return core::fieldBit(&core::DailyRecord::etoLinacre);
    case EtoMethod::fao56: break;
  }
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
  return {};
}

}  // namespace balance
