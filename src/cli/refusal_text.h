// Why the intake refused a day, in the command line's words (UTF-8).
#pragma once

#include <string>

#include "eto/day_intake.h"

namespace cli {

// "cálculo impossível: ...", "valor calculado que não pode ser gravado (fora da faixa)", or
// for readings that break a rule the first rule's message ("Bulbo úmido 27.0 maior que o
// bulbo seco 25.0").
std::string refusalReason(const eto::DayRefusal& refusal);

}  // namespace cli
