// The screen kit every dialog uses: screen regions and colours, keyboard
// flush, double-line frames, the message area, numeric fields and yes/no answers.
#pragma once

#include <optional>
#include <string_view>

#include "console/console.h"
#include "console/screen.h"

namespace kit {

// Colours of the program.
inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kLightGrey = 7;
inline constexpr int kLightCyan = 11;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;

// Screen regions, in screen coordinates. Rows 2 and 24 belong to none.
inline constexpr console::Rect kTitleBar{1, 1, 80, 1};
inline constexpr console::Rect kMenuArea{1, 3, 80, 23};      // blue; outer frame at (2, 1)-(79, 21) inside it
inline constexpr console::Rect kWorkWindow{3, 4, 78, 20};    // labels and fields of a dialog
inline constexpr console::Rect kMessageArea{5, 12, 76, 22};  // lower panel: station-file list, messages
inline constexpr console::Rect kStatusLine{1, 25, 80, 25};

// Makes `region` the current window (cursor at its top-left cell).
void openWindow(console::Console& con, const console::Rect& region);

// Discards every pending key code, so the next read waits for a key pressed after this call.
void flushKeyboard(console::Console& con);

// A double-line frame with corners at (left, top) and (right, bottom) of the
// current window, in the current colours; the inside is not touched and the
// cursor ends just right of the top-left corner. Needs left < right and top < bottom.
void drawFrame(console::Console& con, int left, int top, int right, int bottom);

// Called with the work window current: erases the message area to blue, then
// leaves the work window current with the cursor where it was, white on blue,
// and typed-ahead keys discarded.
void clearMessageArea(console::Console& con);

// The screen every dialog starts from: the menu area cleared in blue, white text, the outer
// frame at (2, 1)-(79, 21); the menu area stays the current window.
void showDialogFrame(console::Console& con);

// Reads one number typed at the cursor into an 11-column field. The current
// window must start at screen (3, 4), like the work window.
// - A number: the number, the work window current with the cursor at column 1 of the row
//   below the field.
// - Enter on an empty field, or a malformed number: nothing, the field window current.
//   Every caller then leaves its dialog (Enter on an empty field is the way to cancel).
// The field takes digits, signs, points and commas (a comma is the decimal mark as
// much as the point, see parseFieldNumber); backspace and the left arrow erase. The
// text keeps at most kFieldTextLimit characters; later ones are not taken. With the
// cursor past column 68 the field is cut at the screen's edge.
std::optional<double> readNumber(console::Console& con);

// The field of one observation: readNumber's, and the missing key (kMissingKey) marks the
// reading as not observed: the field then shows kMissingMark in place of what was typed,
// Enter gives records::kMissing, and an erase key takes the mark away. Enter on an empty
// field still gives nothing.
std::optional<double> readReading(console::Console& con);
inline constexpr int kMissingKey = '*';
inline constexpr std::string_view kMissingMark = "NA";

inline constexpr std::size_t kFieldTextLimit = 255;

// The answer to a yes/no question: one typed line (echoed at the cursor, ended
// by Enter), of which only the first character counts, a-z upper-cased; an
// empty line gives 13, the line end itself.
char readAnswer(console::Console& con);

}  // namespace kit
