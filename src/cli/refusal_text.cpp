// The command line's words for the intake's refusals.
#include "cli/refusal_text.h"

namespace cli {

std::string refusalReason(const eto::DayRefusal& refusal) {
  switch (refusal.kind) {
    case eto::RefusalKind::configFileAsStation: return std::string(kConfigFileAsStation);
    case eto::RefusalKind::dateNotRounded: return "data inválida: número grande demais";
    case eto::RefusalKind::implausible:
      if (!refusal.broken.empty()) return refusal.broken.front().message;
      break;
    case eto::RefusalKind::noVapourPressure:
      return "cálculo impossível: pressão de vapor nula ou negativa (verifique os bulbos seco e úmido)";
    case eto::RefusalKind::notFinite: break;
    case eto::RefusalKind::notStorable: return "valor calculado que não pode ser gravado (fora da faixa)";
  }
  return "cálculo impossível: resultado não numérico (verifique as leituras)";
}

std::string reasonText(const importing::ImportProblem& problem) {
  return problem.refusal ? refusalReason(*problem.refusal) : problem.reason;
}

}  // namespace cli
