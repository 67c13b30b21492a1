// The opening dialog of every operation on an existing station file: the location,
// its file name, the confirmation and the existence test.
#pragma once

#include "console/console.h"
#include "kit/program_state.h"

namespace kit {

// The confirmation question comes in two spellings: the water balance writes "ja"
// without its accent.
enum class QuestionWording {
  accented,      // " Tem certeza que este arquivo já foi iniciado?"
  waterBalance,  // " Tem certeza que este arquivo ja foi iniciado?"
};

// True when the user confirmed and the file exists: locationName then holds the file
// name, and the work window is current and still shows the dialog's lines. False when
// the caller must return to its menu: an empty location, "N" to the question, or a
// missing file (after the "Arquivo inexistente" screen and a key left unread).
// Sets locationName and confirmAnswer.
bool openStationFileDialog(console::Console& con, kit::ProgramState& state,
                           QuestionWording wording = QuestionWording::accented);

}  // namespace kit
