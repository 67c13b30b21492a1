// The title bar and the menu screens: every menu of the program is one
// MenuScreen drawn and read by showMenuScreen.
#pragma once

#include <span>
#include <string_view>

#include "console/console.h"

namespace kit {

// What tells one menu screen from another. Positions are in menu-area
// coordinates (screen row = menu-area row + 2); options stand three rows apart.
struct MenuScreen {
  std::span<const std::string_view> options;  // "1. ..." to "N. ...", UTF-8 source text, 2 to 6 of them
  int boxLeft, boxTop, boxRight, boxBottom;   // the frame around the options
  int optionColumn, firstOptionRow;           // where the first option text begins
};

inline constexpr std::string_view kMainMenuOptions[] = {
    "1. Clima", "2. Ver Configuraçäo", "3. Altera Configuraçäo", "4. Balanço Hídrico", "5. Sair"};
inline constexpr std::string_view kClimaMenuOptions[] = {
    "1. Arquiva Dados", "2. Relatório Geral", "3. Inicia Arquivo", "4. Sair"};
inline constexpr std::string_view kBalanceModeMenuOptions[] = {"1. Geral", "2. Parcial", "3. Sair"};
inline constexpr std::string_view kEtoMethodMenuOptions[] = {
    "1. ETo Penman", "2. ETo Tanque Classe A", "3. ETo Radiaçäo Solar", "4. ETo Hargreaves", "5. ETo Linacre",
    "6. Sair"};
inline constexpr std::string_view kStepMenuOptions[] = {"1. Mensal", "2. Sair"};

inline constexpr MenuScreen kMainMenu{kMainMenuOptions, 18, 3, 43, 19, 20, 5};
inline constexpr MenuScreen kClimaMenu{kClimaMenuOptions, 18, 3, 40, 16, 20, 5};
inline constexpr MenuScreen kBalanceModeMenu{kBalanceModeMenuOptions, 17, 3, 34, 13, 20, 5};
inline constexpr MenuScreen kEtoMethodMenu{kEtoMethodMenuOptions, 18, 3, 44, 20, 20, 4};
inline constexpr MenuScreen kStepMenu{kStepMenuOptions, 18, 3, 42, 10, 21, 5};

// The texts of the title bar and the status line of every menu screen.
inline constexpr std::string_view kTitleProduct = "                 SOLANTA ";
inline constexpr std::string_view kTitleSubtitle = "- Balanço Hídrico Vila Taruvena │ DELVO ";
inline constexpr std::string_view kMenuHeader = " Area de Brevane - G.T.V.A.N. │ DELVO - Vila Taruvena";
inline constexpr std::string_view kMenuPrompt = "Escolha a opçäo: ";

// Clears the current window to black and repaints the title bar; the
// title-bar window is left current, white on cyan.
void showTitleBar(console::Console& con);

// Draws the whole menu screen (status line, blue menu area with its frames,
// the options, the prompt), discards typed-ahead keys, waits silently for one
// of the digits 1 to N, echoes it, pauses 50 ms and returns it (1 to N). The
// menu-area window stays current, yellow on blue, the cursor behind the digit.
int showMenuScreen(console::Console& con, const MenuScreen& menu);

}  // namespace kit
