// One day of observations: the date, its check, the readings, the computation and the results.
#include "entry_screens/day_entry.h"

#include <optional>
#include <string_view>
#include <utility>

#include "console/cp850.h"
#include "eto/day_intake.h"
#include "eto/plausibility.h"
#include "kit/dialog_screens.h"
#include "kit/entry_messages.h"
#include "kit/problem_text.h"
#include "kit/screen_kit.h"
#include "numbers/fixed_format.h"
#include "numbers/value_form.h"
#include "records/config_file.h"
#include "records/date.h"
#include "records/record_fields.h"

namespace screens {

namespace {

std::string rightAligned(std::string_view text, std::size_t width) {
  std::string field = console::cp(text);
  if (field.size() < width) field.insert(0, width - field.size(), ' ');
  return field;
}

// A prompt, then a number typed behind it (or, for a reading, the missing key); false when
// the field was refused.
enum class Takes { number, reading };
bool promptNumber(console::Console& con, const std::string& prompt, double& value, Takes takes = Takes::number) {
  con.write(prompt);
  const std::optional<double> typed = takes == Takes::reading ? kit::readReading(con) : kit::readNumber(con);
  if (typed) value = *typed;
  return typed.has_value();
}

std::int16_t rounded(double value) { return records::roundDateField(value).value_or(0); }

// The prompt of a reading or the label of a result: the field's screen label, " : " behind it.
std::string labelOf(const records::RecordField& field, std::string_view indent) {
  return std::string(indent) + std::string(field.screenLabel) + " : ";
}

// Work-window row of a reading's message: two rows below the last reading, where the
// message of a day that cannot be computed also goes.
constexpr int kReadingMessageRow = 16;
// The free row below it, where the entry says how to mark a reading not observed and what an
// empty field does (the README and the manual were the only places that said it).
constexpr int kEntryHintRow = 17;
constexpr std::string_view kEntryHint = " * = leitura näo observada;  Enter num campo vazio cancela o dia";

// Screen texts spell the nasal vowels with a diaeresis ("Insolaçäo"); the rules' messages are
// written as the command line prints them ("Insolação").
std::string screenSpelling(std::string_view utf8) {
  std::string text(utf8);
  for (auto [from, to] : {std::pair{"ã", "ä"}, {"õ", "ö"}, {"Ã", "Ä"}, {"Õ", "Ö"}})
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) text.replace(at, 2, to);
  return text;
}

// The message of a broken rule on the message row, in the dialog's colour; the cursor goes
// back to the start of the reading's row, which is cleared for the reading to be typed again.
void showReadingProblem(console::Console& con, std::string_view utf8Message, int readingRow) {
  std::string text = console::cp(screenSpelling(utf8Message));
  const std::size_t width = kit::kWorkWindow.right - kit::kWorkWindow.left + 1;
  if (text.size() < width) text.insert(0, " ");  // indented as the other messages, where it fits
  con.gotoXY(1, kReadingMessageRow);
  con.clearToLineEnd();
  con.write(text);
  con.gotoXY(1, readingRow);
  con.clearToLineEnd();
}

void clearReadingProblem(console::Console& con) {
  const int column = con.whereX();
  const int row = con.whereY();
  con.gotoXY(1, kReadingMessageRow);
  con.clearToLineEnd();
  con.gotoXY(column, row);
}

// The first rule the reading just typed breaks, its message naming the wind as typed. Without
// a site (Config.agm gone since the dialog checked it) the day-length rule is left out: the
// computation refuses such a day.
std::optional<eto::ImplausibleReading> brokenRule(const EntryState& state, eto::Reading reading,
                                                  const std::optional<records::SiteConfig>& site) {
  if (!site && reading == eto::Reading::sunshine) return std::nullopt;
  records::DailyRecord typed = state.record;
  typed.wind = state.windEntered;
  return eto::firstImplausibleAt(reading, typed, state.roundedDate, site.value_or(records::SiteConfig{}));
}

// One reading on its row, asked again there while it breaks a rule; false when its field
// was refused (an empty or malformed field ends the dialog, as always).
bool enterReading(console::Console& con, EntryState& state, eto::Reading reading,
                  const std::optional<records::SiteConfig>& site) {
  const int row = con.whereY();
  const records::RecordField& field = eto::readingField(reading);
  // The wind is typed into windEntered; the record takes it scaled once all are typed.
  double& typed = reading == eto::Reading::wind ? state.windEntered : state.record.*field.member;
  bool messageShown = false;
  for (;;) {
    if (!promptNumber(con, console::cp(labelOf(field, "   ")), typed, Takes::reading)) return false;
    std::optional<eto::ImplausibleReading> broken = brokenRule(state, reading, site);
    if (!broken) break;
    showReadingProblem(con, broken->message, row);
    messageShown = true;
  }
  if (messageShown) clearReadingProblem(con);
  return true;
}

// What stops a load of Config.agm, as the dialogs say it; empty when it loaded.
std::string configMessage(records::FileStatus status) {
  switch (status) {
    case records::FileStatus::Ok: return {};
    case records::FileStatus::Missing: return console::cp(kit::kConfigMissingMessage);
    case records::FileStatus::Damaged: return console::cp(kit::kConfigDamagedMessage);
    case records::FileStatus::Unreadable: break;
  }
  return console::cp(kit::kConfigUnreadableMessage);
}

// The screens' words for a day the intake refuses (CP850).
std::string refusalMessage(const eto::DayRefusal& refusal) {
  switch (refusal.kind) {
    case eto::RefusalKind::configFileAsStation: return console::cp(kit::kConfigFileAsStationMessage);
    case eto::RefusalKind::implausible:
      // Each reading was checked as it was typed; only a Config.agm changed meanwhile (the
      // day length) gets here.
      if (!refusal.broken.empty()) return console::cp(" " + screenSpelling(refusal.broken.front().message));
      break;
    case eto::RefusalKind::dateNotRounded:
    case eto::RefusalKind::noVapourPressure:
    case eto::RefusalKind::notFinite:
    case eto::RefusalKind::notStorable: break;
  }
  return console::cp(kit::kNotComputableMessage);
}

// The day as typed: the date and the readings, the wind as typed.
eto::TypedDay typedDay(const EntryState& state) {
  eto::TypedDay typed{{state.record.day, state.record.month, state.record.year}, {}};
  for (std::size_t r = 0; r < records::kReadings; ++r)
    typed.readings[r] = state.record.*records::kRecordFields[records::kReadingFields[r]].member;
  typed.readings[static_cast<std::size_t>(eto::Reading::wind)] = state.windEntered;
  return typed;
}

}  // namespace

bool enterDate(console::Console& con, EntryState& state, EntryForm form) {
  con.setWindow(3, 4, 79, 20);
  con.gotoXY(1, kEntryHintRow);
  con.write(console::cp(kEntryHint));
  con.gotoXY(1, 1);
  con.writeLine(rightAligned("Data: ", 10));
  records::DailyRecord& r = state.record;
  const std::size_t dayWidth = form == EntryForm::startFile ? 9 : 10;
  const std::string_view dayPrompt = form == EntryForm::startFile ? "  dia" : "  dia ";
  if (!promptNumber(con, rightAligned(dayPrompt, dayWidth), r.day)) return false;
  state.roundedDate.dayInt = rounded(r.day);
  if (!promptNumber(con, rightAligned("  mês ", 10), r.month)) return false;
  state.roundedDate.monthInt = rounded(r.month);
  if (!promptNumber(con, rightAligned("  ano ", 10), r.year)) return false;
  state.roundedDate.yearInt = rounded(r.year);
  return true;
}

bool enterObservations(console::Console& con, EntryState& state) {
  con.lineEnd();
  const records::SiteConfigLoad load = records::loadSiteConfigInRange();  // the day length of the date
  std::optional<records::SiteConfig> site;
  if (load.status == records::FileStatus::Ok) site = load.config;
  for (std::size_t r = 0; r < records::kReadings; ++r)
    if (!enterReading(con, state, static_cast<eto::Reading>(r), site)) return false;
  return true;  // the intake scales the wind (windEntered) as it computes the day
}

// The same for a load, which names a value outside its range.
std::string configMessage(const records::SiteConfigLoad& load) {
  if (load.reason.kind == store::ProblemKind::siteValueOutOfRange)
    return kit::describe(load.reason) + console::cp(" pressione <Esc> para voltar!");
  return configMessage(load.status);
}

std::string siteConfigProblem() { return configMessage(records::loadSiteConfigInRange()); }

std::string computeEnteredDay(EntryState& state) {
  const records::SiteConfigLoad load = records::loadSiteConfigInRange();
  if (load.status != records::FileStatus::Ok) return configMessage(load);
  std::variant<eto::DayIntake, eto::DayRefusal> intake =
      eto::DayIntake::forStation(state.station.path(), load.config);
  if (auto* refusal = std::get_if<eto::DayRefusal>(&intake)) return refusalMessage(*refusal);
  std::variant<eto::TakenDay, eto::DayRefusal> taken = std::get<eto::DayIntake>(intake).take(typedDay(state));
  if (auto* refusal = std::get_if<eto::DayRefusal>(&taken)) return refusalMessage(*refusal);
  state.record = std::get<eto::TakenDay>(taken).record;
  return {};
}

bool enterAndComputeDay(console::Console& con, EntryState& state) {
  if (!enterObservations(con, state)) return false;
  std::string refusal = computeEnteredDay(state);
  if (refusal.empty()) return true;
  con.lineEnd();
  con.lineEnd();
  kit::showMessageAndWait(con, refusal);
  return false;
}

void showDailyResults(console::Console& con, EntryState& state, EntryForm form, const std::function<void()>& save) {
  const records::DailyRecord& r = state.record;
  kit::showDialogFrame(con);

  // Eighteen rows: the sixteen lines from row 4 (row 5 when appending) scroll the window,
  // so the date block ends beside the first labels.
  con.setWindow(3, 4, 78, 21);
  con.textColor(kit::kGreen);
  con.gotoXY(35, 4);
  con.writeLine("Data:");
  con.gotoXY(35, 5);
  con.writeLine("   dia " + numbers::formatWhole(r.day));
  con.gotoXY(35, 6);
  con.writeLine(console::cp("   mês ") + numbers::formatWhole(r.month));
  con.gotoXY(35, 7);
  con.writeLine("   ano " + numbers::formatWhole(r.year));
  con.lineEnd();

  con.gotoXY(1, 4);
  con.textColor(kit::kLightCyan);
  const bool appending = form == EntryForm::appendDays;
  if (appending) con.lineEnd();
  const std::string_view indent = appending ? "  " : "   ";
  // The sixteen values after the date, in file order.
  for (std::size_t i = records::fieldIndex(&records::DailyRecord::dryBulbTemp); i < records::kDailyRecordFields; ++i) {
    const records::RecordField& field = records::kRecordFields[i];
    std::string label = console::cp(labelOf(field, indent));
    if (appending && field.member == &records::DailyRecord::etoPan)
      label = std::string(indent) + "ETo Tanque Classe A : ";
    const double value = r.*field.member;
    // A value not observed (or resting on one) shows the field's missing mark, never 0.00.
    con.writeLine(label +
                  (records::isMissing(value) ? std::string(kit::kMissingMark) : numbers::formatFixed(value, 2)));
  }

  con.textColor(kit::kWhite);
  con.gotoXY(35, 7);
  con.write("Deseja Gravar os Dados S/N -->");
  kit::flushKeyboard(con);
  state.saveAnswer = kit::readAnswer(con);
  if (state.saveAnswer == 'S' && save) save();
  con.gotoXY(35, 8);
  if (appending || state.saveAnswer == 'N') {
    con.write("Deseja Continuar S/N -------->");
    state.continueAnswer = kit::readAnswer(con);
  }
}

}  // namespace screens
