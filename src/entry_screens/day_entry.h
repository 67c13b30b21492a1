// The steps of one day shared by "Inicia Arquivo" and "Arquiva Dados": the date, its
// check, the eight observations, the computation and the results screen with its questions.
#pragma once

#include <functional>
#include <string>

#include "console/console.h"
#include "entry_screens/entry_state.h"

namespace screens {

// Where the two dialogs differ in the steps of a day.
enum class EntryForm {
  startFile,   // "Inicia Arquivo"
  appendDays,  // "Arquiva Dados"
};

// The date prompts and fields in the window (3, 4)-(79, 20), in the current text colour;
// sets day, month and year of the record and its rounded date (0 for a field
// too large for them, which records::validateEntryDate refuses). False when a field was refused
// (the dialog then ends without a message).
bool enterDate(console::Console& con, EntryState& state, EntryForm form);

// The eight observation prompts and fields, from the next row on; windEntered takes the
// wind as typed and the record the scaled wind (x 1.15). A reading that breaks a
// plausibility rule (eto/plausibility.h) with those typed before it is asked again on its
// row, the message two rows below the last reading. False when a field was refused.
bool enterObservations(console::Console& con, EntryState& state);

// The message for a Config.agm that cannot be loaded now (CP850), or empty when it loads.
std::string siteConfigProblem();

// Loads Config.agm and computes the derived values of the record from it. Empty
// on success; otherwise the message that refuses the day (CP850), and the record's
// derived values must not be used.
std::string computeEnteredDay(EntryState& state);

// The eight readings and the day's computation, as both dialogs take them. False when the
// dialog ends: a refused field (silently), or a day that cannot be computed, whose message
// is then shown two rows below the last field and a key awaited.
bool enterAndComputeDay(console::Console& con, EntryState& state);

// The results screen of the record and its questions: the save question into saveAnswer,
// then the continue question into continueAnswer ("Inicia Arquivo" asks it only after
// "N"). Both answers are upper-cased. `save` runs right after an "S" to the save question,
// before the continue question, so that a day the operator confirmed is stored even when
// the program ends before the next answer; it draws nothing.
void showDailyResults(console::Console& con, EntryState& state, EntryForm form, const std::function<void()>& save = {});

}  // namespace screens
