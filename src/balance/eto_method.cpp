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
  }
  return {};
}

}  // namespace balance
