// The view and edit screens of the site configuration, on the menu area.
#include "config_screens/config_screens.h"

#include <array>
#include <string>
#include <string_view>

#include "console/cp850.h"
#include "records/config_file.h"
#include "numbers/fixed_format.h"
#include "kit/screen_kit.h"
#include "kit/problem_text.h"

namespace screens {

namespace {

// Labels in file order; the edit screen has "Coeficiente B :" with a space before the colon.
constexpr std::array<std::string_view, records::kSiteConfigFields> kEditLabels = {
    "   Bordadura TCA (1,10,100,1000): ",
    "   Albedo: ",
    "   Latitude : ",
    "   Altitude : ",
    "   Longitude: ",
    "   Coeficiente A: ",
    "   Coeficiente B : ",
    "   CAD: ",
    "   Coefic. de Correçäo C de Penman : ",
    "   Coefic. de Correçäo C de Radiaçäo Solar : "};
constexpr std::array<std::string_view, records::kSiteConfigFields> kViewLabels = {
    "    Bordadura TCA (1,10,100,1000): ",
    "    Albedo: ",
    "    Latitude : ",
    "    Altitude : ",
    "    Longitude: ",
    "    Coeficiente A: ",
    "    Coeficiente B: ",
    "    CAD: ",
    "    Coefic. de Correçäo C de Penman : ",
    "    Coefic. de Correçäo C de Radiaçäo Solar : "};

constexpr std::string_view kViewPrompt = "    Pressione <Esc> para voltar ";
constexpr std::string_view kEditPrompt = "   Pressione <Esc> para voltar ";
constexpr std::string_view kNoConfig = "    Arquivo Config.agm inexistente ou danificado!";
constexpr std::string_view kHowToCreate = "    Use a opçäo 3. Altera Configuraçäo para criá-lo.";
constexpr std::string_view kNotSaved = "   Erro ao gravar ";

constexpr int kPromptRow = 14;       // work-window row of the view prompt (screen row 17)
constexpr int kSaveErrorRow = 14;    // below the ten records::fields and one empty row
constexpr int kEditPromptRow = 16;

// The menu area cleared blue with its outer frame, then the work window current, white on blue.
void openConfigScreen(console::Console& con) {
  kit::showDialogFrame(con);
  kit::openWindow(con, kit::kWorkWindow);
}

// A CP850 text cut to the width of the work window, so a message keeps to its one row.
std::string oneRow(std::string text) {
  const auto width = static_cast<std::size_t>(kit::kWorkWindow.width());
  if (text.size() > width) text.resize(width);
  return text;
}

void showValues(console::Console& con, records::SiteConfig& shown) {
  auto values = records::fields(shown);
  for (std::size_t i = 0; i < records::kSiteConfigFields; ++i) {
    con.write(console::cp(kViewLabels[i]));
    con.write(numbers::formatFixed(*values[i], i == 0 ? 0 : 2));
    con.lineEnd();
  }
}

// Why there is nothing to show; a missing file needs no more than the headline.
void showLoadFailure(console::Console& con, const records::SiteConfigLoad& load) {
  con.writeLine(console::cp(kNoConfig));
  if (load.status != records::FileStatus::Missing) con.write(oneRow("    " + kit::describe(load.reason)));
  con.gotoXY(1, 5);
  con.write(console::cp(kHowToCreate));
}

}  // namespace

void viewSiteConfig(console::Console& con) {
  records::SiteConfigLoad load = records::loadFirstSiteConfigRecord();
  openConfigScreen(con);
  con.lineEnd();  // row 1 stays empty
  if (load.status == records::FileStatus::Ok) {
    showValues(con, load.config);
  } else {
    showLoadFailure(con, load);
  }
  con.gotoXY(1, kPromptRow);
  con.write(console::cp(kViewPrompt));
  con.waitForKey();
}

void editSiteConfig(console::Console& con) {
  openConfigScreen(con);
  con.lineEnd();
  con.lineEnd();  // the first label on row 3
  // Every value is typed before anything is saved, so the edit starts from nothing: the
  // daily computations load Config.agm afresh and never see a half-typed configuration.
  records::SiteConfig entered{};
  auto values = records::fields(entered);
  for (std::size_t i = 0; i < records::kSiteConfigFields; ++i) {
    con.write(console::cp(kEditLabels[i]));
    const std::optional<double> typed = kit::readNumber(con);
    if (!typed) return;  // cancelled or malformed: the file stays as it was
    *values[i] = *typed;
  }

  store::WriteResult saved = records::saveSiteConfig(entered);
  if (saved.ok) return;
  con.gotoXY(1, kSaveErrorRow);
  con.write(oneRow(console::cp(kNotSaved) + kit::describe(saved.reason)));
  con.gotoXY(1, kEditPromptRow);
  con.write(console::cp(kEditPrompt));
  con.waitForKey();
}

}  // namespace screens
