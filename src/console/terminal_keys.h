// Keys read from the terminal as PC key codes: one table for the special keys,
// one rule for typed characters and one table for Alt combinations.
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

// The character a terminal sends right behind Esc for an Alt combination (Alt-X
// arrives as Esc, "x"): the extended key of the PC, with the scan code of the
// key that carries the character on a US layout (Alt-1 is 0, 120; Alt-N is 0, 49).
// None for a character that no such key carries.
PcKeyCodes pcCodesForAltCharacter(char32_t typed);

}  // namespace console
