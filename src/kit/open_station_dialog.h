// The opening dialog of every operation on an existing station file: the location,
// its file name, the confirmation and the existence test.
#pragma once

#include <optional>
#include <string>

#include "console/console.h"
#include "records/station_name.h"

namespace kit {

// The confirmation question comes in two spellings: the water balance writes "ja"
// without its accent.
enum class QuestionWording {
  accented,      // " Tem certeza que este arquivo já foi iniciado?"
  waterBalance,  // " Tem certeza que este arquivo ja foi iniciado?"
};

// The station named when the user confirmed and the file exists; the work
// window is then current and still shows the dialog's lines. Nothing when the caller
// must return to its menu: an empty location, "N" to the question, or a missing file
// (after the "Arquivo inexistente" screen and a key left unread).
std::optional<records::StationName> openStationFileDialog(console::Console& con,
                                                 QuestionWording wording = QuestionWording::accented);

}  // namespace kit
