// One day of observations: the date, its check, the readings, the computation and the results.
#include "station/day_entry.h"

#include <string_view>

#include "config/config_file.h"
#include "console/cp850.h"
#include "eto/daily_estimates.h"
#include "shell/fixed_format.h"
#include "shell/screen_kit.h"
#include "station/calendar.h"
#include "station/date_fields.h"
#include "station/dialog_screens.h"
#include "station/entry_messages.h"
#include "station/value_form.h"

namespace station {

namespace {

constexpr double kWindScale = 1.15;  // the stored wind is the typed value x 1.15

std::string rightAligned(std::string_view text, std::size_t width) {
  std::string field = console::cp(text);
  if (field.size() < width) field.insert(0, width - field.size(), ' ');
  return field;
}

// A prompt, then a number typed behind it; false when the field was refused.
bool promptNumber(console::Console& con, shell::ProgramState& state, const std::string& prompt, double& value) {
  con.write(prompt);
  shell::readNumber(con, value, state.fieldAccepted);
  return state.fieldAccepted;
}

std::int16_t rounded(double value) { return roundDateField(value).value_or(0); }

struct Reading {
  std::string_view prompt;
  double station::DailyRecord::*field;
};

const Reading kReadings[] = {
    {"   Temp. Bulbo Seco : ", &DailyRecord::dryBulbTemp},
    {"   Temp. Bulbo Umido : ", &DailyRecord::wetBulbTemp},
    {"   Temp. Máxima : ", &DailyRecord::maxTemp},
    {"   Temp. Mínima : ", &DailyRecord::minTemp},
    {"   Insolaçäo : ", &DailyRecord::sunshineHours},
    {"   Precipitaçäo : ", &DailyRecord::precipitation},
    {"   ECA : ", &DailyRecord::panEvaporation},
};

struct ResultLine {
  std::string_view label;  // without its leading spaces
  double station::DailyRecord::*field;
};

const ResultLine kResults[] = {
    {"Temp. Bulbo Seco : ", &DailyRecord::dryBulbTemp},
    {"Temp. Bulbo Umido : ", &DailyRecord::wetBulbTemp},
    {"Temp. Máxima : ", &DailyRecord::maxTemp},
    {"Temp. Mínima : ", &DailyRecord::minTemp},
    {"Insolaçäo : ", &DailyRecord::sunshineHours},
    {"Precipitaçäo : ", &DailyRecord::precipitation},
    {"ECA : ", &DailyRecord::panEvaporation},
    {"Vento : ", &DailyRecord::wind},
    {"Temp. Média : ", &DailyRecord::meanTemp},
    {"Umidade relativa : ", &DailyRecord::relativeHumidity},
    {"Kp Tanque Classe A : ", &DailyRecord::panCoefficient},
    {"ETo Tanque : ", &DailyRecord::etoPan},  // "ETo Tanque Classe A : " in "Arquiva Dados"
    {"ETo Penman : ", &DailyRecord::etoPenman},
    {"ETo Radiaçäo Solar : ", &DailyRecord::etoRadiation},
    {"ETo Linacre : ", &DailyRecord::etoLinacre},
    {"ETo Hargreaves : ", &DailyRecord::etoHargreaves},
};

// What stops a load of Config.agm, as the dialogs say it; empty when it loaded.
std::string configMessage(FileStatus status) {
  switch (status) {
    case FileStatus::Ok: return {};
    case FileStatus::Missing: return console::cp(kConfigMissingMessage);
    case FileStatus::Damaged: return console::cp(kConfigDamagedMessage);
    case FileStatus::Unreadable: break;
  }
  return console::cp(kConfigUnreadableMessage);
}

bool allStorable(const DailyRecord& record) {
  for (double value : values(record))
    if (!isStorable(value)) return false;
  return true;
}

}  // namespace

bool enterDate(console::Console& con, shell::ProgramState& state, EntryForm form) {
  con.setWindow(3, 4, 79, 20);
  con.writeLine(rightAligned("Data: ", 10));
  DailyRecord& r = state.record;
  const std::size_t dayWidth = form == EntryForm::startFile ? 9 : 10;
  const std::string_view dayPrompt = form == EntryForm::startFile ? "  dia" : "  dia ";
  if (!promptNumber(con, state, rightAligned(dayPrompt, dayWidth), r.day)) return false;
  state.dayInt = rounded(r.day);
  if (!promptNumber(con, state, rightAligned("  mês ", 10), r.month)) return false;
  state.monthInt = rounded(r.month);
  if (!promptNumber(con, state, rightAligned("  ano ", 10), r.year)) return false;
  state.yearInt = rounded(r.year);
  return true;
}

DateCheck validateEntryDate(double day, double month, double year) {
  std::optional<std::int16_t> dayInt = roundDateField(day);
  std::optional<std::int16_t> monthInt = roundDateField(month);
  std::optional<std::int16_t> yearInt = roundDateField(year);
  if (!dayInt || !monthInt || !yearInt) return DateCheck::outOfRange;
  const int length = daysInMonth(*monthInt, *yearInt);
  if (length == 31 && day > 31) return DateCheck::messageA;
  if (length != 0 && length != 31 && day > length) return DateCheck::messageB;
  if (month > 12) return DateCheck::messageB;
  return DateCheck::accepted;
}

bool enterObservations(console::Console& con, shell::ProgramState& state) {
  con.lineEnd();
  for (const Reading& reading : kReadings)
    if (!promptNumber(con, state, console::cp(reading.prompt), state.record.*reading.field)) return false;
  if (!promptNumber(con, state, "   Vento : ", state.windEntered)) return false;
  state.record.wind = scaledWind(state.windEntered);
  return true;
}

double scaledWind(double windEntered) { return windEntered * kWindScale; }

std::string siteConfigProblem() { return configMessage(config::loadSiteConfig().status); }

std::string computeEnteredDay(shell::ProgramState& state) {
  config::SiteConfigLoad load = config::loadSiteConfig();
  state.siteConfig = load.config;
  if (load.status != FileStatus::Ok) return configMessage(load.status);
  DailyRecord computed = state.record;
  const eto::RoundedDate date{state.dayInt, state.monthInt, state.yearInt};
  if (eto::computeDailyEstimates(date, state.siteConfig, computed) != eto::EstimateStatus::ok ||
      !allStorable(computed))
    return console::cp(kNotComputableMessage);
  state.record = computed;
  return {};
}

bool enterAndComputeDay(console::Console& con, shell::ProgramState& state) {
  if (!enterObservations(con, state)) return false;
  std::string refusal = computeEnteredDay(state);
  if (refusal.empty()) return true;
  con.lineEnd();
  con.lineEnd();
  showMessageAndWait(con, refusal);
  return false;
}

void showDailyResults(console::Console& con, shell::ProgramState& state, EntryForm form) {
  const DailyRecord& r = state.record;
  shell::showDialogFrame(con);

  // Eighteen rows: the sixteen lines from row 4 (row 5 when appending) scroll the window,
  // so the date block ends beside the first labels.
  con.setWindow(3, 4, 78, 21);
  con.textColor(shell::kGreen);
  con.gotoXY(35, 4);
  con.writeLine("Data:");
  con.gotoXY(35, 5);
  con.writeLine("   dia " + shell::formatWhole(r.day));
  con.gotoXY(35, 6);
  con.writeLine(console::cp("   mês ") + shell::formatWhole(r.month));
  con.gotoXY(35, 7);
  con.writeLine("   ano " + shell::formatWhole(r.year));
  con.lineEnd();

  con.gotoXY(1, 4);
  con.textColor(shell::kLightCyan);
  const bool appending = form == EntryForm::appendDays;
  if (appending) con.lineEnd();
  const std::string indent = appending ? "  " : "   ";
  for (const ResultLine& line : kResults) {
    std::string label = console::cp(line.label);
    if (appending && line.field == &DailyRecord::etoPan) label = "ETo Tanque Classe A : ";
    con.writeLine(indent + label + shell::formatFixed(r.*line.field, 2));
  }

  con.textColor(shell::kWhite);
  con.gotoXY(35, 7);
  con.write("Deseja Gravar os Dados S/N -->");
  shell::flushKeyboard(con);
  state.saveAnswer = shell::readAnswer(con);
  con.gotoXY(35, 8);
  if (appending || state.saveAnswer == 'N') {
    con.write("Deseja Continuar S/N -------->");
    state.continueAnswer = shell::readAnswer(con);
  }
}

}  // namespace station
