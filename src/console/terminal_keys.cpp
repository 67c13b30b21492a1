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

// The second code of Alt with each character key of a US layout, and the key's
// unshifted and shifted characters. The code is the key's scan code, except for
// the digit row, "-" and "=", which have 120 to 131.
struct ScanKey {
  int altCode;
  char plain, shifted;
};

const ScanKey kScanKeys[] = {
    {16, 'q', 'Q'}, {17, 'w', 'W'}, {18, 'e', 'E'},  {19, 'r', 'R'},  {20, 't', 'T'}, {21, 'y', 'Y'},
    {22, 'u', 'U'}, {23, 'i', 'I'}, {24, 'o', 'O'},  {25, 'p', 'P'},  {26, '[', '{'}, {27, ']', '}'},
    {30, 'a', 'A'}, {31, 's', 'S'}, {32, 'd', 'D'},  {33, 'f', 'F'},  {34, 'g', 'G'}, {35, 'h', 'H'},
    {36, 'j', 'J'}, {37, 'k', 'K'}, {38, 'l', 'L'},  {39, ';', ':'},  {40, '\'', '"'}, {41, '`', '~'},
    {43, '\\', '|'}, {44, 'z', 'Z'}, {45, 'x', 'X'}, {46, 'c', 'C'}, {47, 'v', 'V'}, {48, 'b', 'B'},
    {49, 'n', 'N'}, {50, 'm', 'M'}, {51, ',', '<'},  {52, '.', '>'},  {53, '/', '?'},
    {120, '1', '!'}, {121, '2', '@'}, {122, '3', '#'}, {123, '4', '$'}, {124, '5', '%'}, {125, '6', '^'},
    {126, '7', '&'}, {127, '8', '*'}, {128, '9', '('}, {129, '0', ')'}, {130, '-', '_'}, {131, '=', '+'},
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

PcKeyCodes pcCodesForAltCharacter(char32_t typed) {
  for (const ScanKey& key : kScanKeys)
    if (typed == static_cast<unsigned char>(key.plain) || typed == static_cast<unsigned char>(key.shifted))
      return extended(key.altCode);
  return {};
}

}  // namespace console
