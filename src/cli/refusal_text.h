// Why the intake refused a day, in the command line's words (UTF-8).
#pragma once

#include <string>
#include <string_view>

#include "eto/day_intake.h"
#include "importing/import_problem.h"

namespace cli {

// A location whose file is Config.agm (said after its path): no day is ever written there.
inline constexpr std::string_view kConfigFileAsStation = "é o arquivo de configuração, não de uma estação";

// "cálculo impossível: ...", "valor calculado que não pode ser gravado (fora da faixa)", or
// for readings that break a rule the first rule's message ("Bulbo úmido 27.0 maior que o
// bulbo seco 25.0").
std::string refusalReason(const eto::DayRefusal& refusal);

// The reason of an import's problem: its own, or the words of the intake's refusal.
std::string reasonText(const importing::ImportProblem& problem);

}  // namespace cli
