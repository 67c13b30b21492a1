// Key scripts and fixtures for the data-entry dialogs run end to end.
#pragma once

#include <string>
#include <string_view>

#include "support/scripted_session.h"

namespace entrysession {

// A site at 335 m, 20.5 degrees south: 10, 0.23, -20.5, 335, -51.4, 0.25, 0.5, 100, 1, 1.
inline constexpr std::string_view kConfig =
    "  1.0000000000E+01  2.3000000000E-01 -2.0500000000E+01  3.3500000000E+02 -5.1400000000E+01"
    "  2.5000000000E-01  5.0000000000E-01  1.0000000000E+02  1.0000000000E+00  1.0000000000E+00\r\n";

// The three date fields.
inline std::string date(std::string_view day, std::string_view month, std::string_view year) {
  return std::string(day) + "\r" + std::string(month) + "\r" + std::string(year) + "\r";
}
// Eight readings: dry 25, wet 20, max 30, min 18, sunshine 8, rain 0, pan 5, wind 10.
inline const std::string kReadings = "25\r20\r30\r18\r8\r0\r5\r10\r";

// Clima, "Inicia Arquivo", the location, the key that leaves its screen.
inline std::string startFile(std::string_view location) { return "13" + std::string(location) + "\r "; }
// Clima, "Arquiva Dados", the location confirmed.
inline std::string appendDays(std::string_view location) { return "11" + std::string(location) + "\rS\r"; }

// A stored line with this date and all other values 0 (the dialogs read only the date).
inline std::string storedLine(std::string_view day17, std::string_view month17, std::string_view year17) {
  std::string line = std::string(day17) + " " + std::string(month17) + " " + std::string(year17);
  for (int i = 3; i < 19; ++i) line += "  0.0000000000E+00";
  return line + "\r\n";
}

using testsupport::screenWith;

}  // namespace entrysession
