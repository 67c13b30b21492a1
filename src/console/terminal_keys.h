// Keys read from the terminal as PC key codes: one table for the special keys
// and one rule for typed characters.
#pragma once

namespace console {

// The PC codes of one key press: none (the key is dropped), one code, or the
// two codes of an extended key (0, then its second code).
struct PcKeyCodes {
  int count = 0;
  int first = 0;
  int second = 0;
  bool operator==(const PcKeyCodes&) const = default;
};

// A special key as the terminal library reports it (KEY_UP, KEY_F(1), ...).
PcKeyCodes pcCodesForSpecialKey(int cursesKey);

// A typed character (Unicode): its CP850 code, Enter and Backspace in their
// PC form, control codes as they are; a character CP850 lacks is dropped.
PcKeyCodes pcCodesForCharacter(char32_t typed);

}  // namespace console
