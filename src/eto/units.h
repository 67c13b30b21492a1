// Unit conversions shared by the ETo methods.
#pragma once

namespace eto {

// mm of evaporated water per MJ/m2 of energy: one over the latent heat of vaporisation,
// about 2.45 MJ/kg.
inline constexpr double kMmPerMegajoule = 0.408;

}  // namespace eto
