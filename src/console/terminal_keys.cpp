// The key table of the terminal device: terminal keys to PC key codes.
#include "console/terminal_keys.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "console/console.h"
#include "console/cp850.h"

namespace console {
namespace {

constexpr PcKeyCodes plain(int code) { return {1, code, 0}; }
constexpr PcKeyCodes extended(int second) { return {2, 0, second}; }

struct SpecialKey {
  int cursesKey;
  PcKeyCodes codes;
};

// Second codes are the PC scan codes; the keypad keys (A1 ... C3) are the
// corners and centre of a numeric keypad without Num Lock.
const SpecialKey kSpecialKeys[] = {
    {KEY_ENTER, plain(kKeyEnter)},   {KEY_BACKSPACE, plain(kKeyBackspace)},
    {KEY_PRINT, plain(kKeyPrint)},   {KEY_BTAB, extended(15)},
    {KEY_UP, extended(72)},          {KEY_DOWN, extended(80)},
    {KEY_LEFT, extended(75)},        {KEY_RIGHT, extended(77)},
    {KEY_HOME, extended(71)},        {KEY_END, extended(79)},
    {KEY_PPAGE, extended(73)},       {KEY_NPAGE, extended(81)},
    {KEY_IC, extended(82)},          {KEY_DC, extended(83)},
    {KEY_A1, extended(71)},          {KEY_A3, extended(73)},
    {KEY_B2, extended(76)},          {KEY_C1, extended(79)},
    {KEY_C3, extended(81)},          {KEY_F(1), extended(59)},
    {KEY_F(2), extended(60)},        {KEY_F(3), extended(61)},
    {KEY_F(4), extended(62)},        {KEY_F(5), extended(63)},
    {KEY_F(6), extended(64)},        {KEY_F(7), extended(65)},
    {KEY_F(8), extended(66)},        {KEY_F(9), extended(67)},
    {KEY_F(10), extended(68)},       {KEY_F(11), extended(133)},
    {KEY_F(12), extended(134)},
};

}  // namespace

PcKeyCodes pcCodesForSpecialKey(int cursesKey) {
  for (const SpecialKey& key : kSpecialKeys)
    if (key.cursesKey == cursesKey) return key.codes;
  return {};
}

PcKeyCodes pcCodesForCharacter(char32_t typed) {
  // A typed NUL (Ctrl-Space) would read as the first code of an extended key.
  if (typed == 0) return {};
  if (typed == U'\r' || typed == U'\n') return plain(kKeyEnter);
  if (typed == 0x7F || typed == 0x08) return plain(kKeyBackspace);
  if (typed < 0x20) return plain(static_cast<int>(typed));
  int code = cp850FromUnicode(typed);
  if (code < 0) return {};
  return plain(code);
}

}  // namespace console
