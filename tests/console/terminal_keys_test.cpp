// The terminal key table: terminal keys and typed characters to PC key codes.
#include <gtest/gtest.h>

#include "console/terminal_keys.h"

// Must stand before the include: curses.h reads it to decide whether to declare its wide-character
// interface.
#define NCURSES_WIDECHAR 1
#include <curses.h>

using console::PcKeyCodes;

namespace {

// A count of 0 means that the key yields no code and is dropped.
constexpr PcKeyCodes none{};
// The fields are the number of codes, the first code and the second, which stays 0 for a one-code
// key.
constexpr PcKeyCodes plain(int code) { return {1, code, 0}; }
// A key without a character gives two codes, a 0 and then its own number: F1 is 0, 59.
constexpr PcKeyCodes extended(int second) { return {2, 0, second}; }

struct SpecialCase {
  const char* name;
  int cursesKey;
  PcKeyCodes expected;
};

// Kept apart from the special keys because curses key numbers overlap with characters: KEY_DOWN is
// 258, which as a character is U+0102.
struct CharacterCase {
  const char* name;
  char32_t typed;
  PcKeyCodes expected;
};

}  // namespace

// F1 to F10 follow 58 + n, but F11 and F12 jump to 133 and 134. Keypad keys share the codes of
// their ordinary twins, and events such as a resize must give no code, or the program would see a
// key nobody pressed.
TEST(TerminalKeys, SpecialKeysGiveTheirPcCodes) {
  const SpecialCase cases[] = {
      {"Enter (keypad)", KEY_ENTER, plain(13)},  {"Backspace", KEY_BACKSPACE, plain(8)},
      {"Print", KEY_PRINT, plain(16)},           {"Up", KEY_UP, extended(72)},
      {"Down", KEY_DOWN, extended(80)},          {"Left", KEY_LEFT, extended(75)},
      {"Right", KEY_RIGHT, extended(77)},        {"Home", KEY_HOME, extended(71)},
      {"End", KEY_END, extended(79)},            {"PgUp", KEY_PPAGE, extended(73)},
      {"PgDn", KEY_NPAGE, extended(81)},         {"Ins", KEY_IC, extended(82)},
      {"Del", KEY_DC, extended(83)},             {"Shift-Tab", KEY_BTAB, extended(15)},
      {"keypad Home", KEY_A1, extended(71)},     {"keypad PgUp", KEY_A3, extended(73)},
      {"keypad centre", KEY_B2, extended(76)},   {"keypad End", KEY_C1, extended(79)},
      {"keypad PgDn", KEY_C3, extended(81)},     {"F1", KEY_F(1), extended(59)},
      {"F2", KEY_F(2), extended(60)},            {"F3", KEY_F(3), extended(61)},
      {"F4", KEY_F(4), extended(62)},            {"F5", KEY_F(5), extended(63)},
      {"F6", KEY_F(6), extended(64)},            {"F7", KEY_F(7), extended(65)},
      {"F8", KEY_F(8), extended(66)},            {"F9", KEY_F(9), extended(67)},
      {"F10", KEY_F(10), extended(68)},          {"F11", KEY_F(11), extended(133)},
      {"F12", KEY_F(12), extended(134)},         {"F13 (no PC key)", KEY_F(13), none},
      {"mouse", KEY_MOUSE, none},                {"resize", KEY_RESIZE, none},
  };
  for (const SpecialCase& c : cases) EXPECT_EQ(console::pcCodesForSpecialKey(c.cursesKey), c.expected) << c.name;
}

// Enter may arrive as CR or LF and Backspace as DEL or Ctrl-H, so each pair gives one code. NUL
// gives none because a 0 announces a second code. The lookup goes by character, not by byte value:
// U+009B is a control although CP850 has a letter at 0x9B, and a typed arrow must not turn into
// code 27, which is Esc.
TEST(TerminalKeys, TypedCharactersGiveTheirCp850Codes) {
  const CharacterCase cases[] = {
      {"carriage return", U'\r', plain(13)},
      {"line feed", U'\n', plain(13)},
      {"DEL", 0x7F, plain(8)},
      {"Ctrl-H", 0x08, plain(8)},
      {"Tab", U'\t', plain(9)},
      {"Esc", 0x1B, plain(27)},
      {"Ctrl-A", 0x01, plain(1)},
      {"Ctrl-P, the print key", 0x10, plain(16)},
      {"NUL would start an extended key", 0x00, none},
      {"digit", U'7', plain('7')},
      {"capital K", U'K', plain('K')},
      {"space", U' ', plain(' ')},
      {"c cedilla", U'ç', plain(0x87)},
      {"a tilde", U'ã', plain(0xC6)},
      {"a umlaut", U'ä', plain(0x84)},
      {"capital E acute", U'É', plain(0x90)},
      {"no-break space", 0xA0, plain(0xFF)},
      {"euro sign, not in CP850", U'€', none},
      {"C1 control", 0x9B, none},
      {"CP850 glyph of a control code", U'←', none},
      {"CJK", U'水', none},
  };
  for (const CharacterCase& c : cases) EXPECT_EQ(console::pcCodesForCharacter(c.typed), c.expected) << c.name;
}

// The second code belongs to the physical key on a US keyboard, so shifted and unshifted
// characters agree: '1' and '!' both give 120. Alt-N gives 49, the same number as the character
// '1', and only the 0 before it tells them apart. Enter and Esc give none, so an Esc typed just
// before them can remain a key of its own.
TEST(TerminalKeys, AltCombinationsGiveThePcAltCodes) {
  const CharacterCase cases[] = {
      {"Alt-Q", U'q', extended(16)},        {"Alt-Shift-Q", U'Q', extended(16)},
      {"Alt-N, second code '1'", U'n', extended(49)},
      {"Alt-/", U'/', extended(53)},        {"Alt-Shift-/", U'?', extended(53)},
      {"Alt-1", U'1', extended(120)},       {"Alt-Shift-1", U'!', extended(120)},
      {"Alt-0", U'0', extended(129)},       {"Alt-=", U'=', extended(131)},
      {"Alt-\\", U'\\', extended(43)},      {"Alt-'", U'\'', extended(40)},
      {"Alt-c cedilla, no US key", U'ç', none},
      {"Enter", U'\r', none},              {"Esc", 0x1B, none},
      {"space", U' ', none},
  };
  for (const CharacterCase& c : cases) EXPECT_EQ(console::pcCodesForAltCharacter(c.typed), c.expected) << c.name;
}
