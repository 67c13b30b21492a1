// The plausibility rules of one day's readings and their messages.
#include "eto/plausibility.h"

#include <array>
#include <charconv>
#include <cmath>

#include "numbers/fixed_format.h"
#include "eto/radiation_terms.h"

namespace eto {

namespace {

// A rule on a reading's value and the value it is held against (another reading, the day
// length, or nothing), true where the rule is broken. (A missing value never reaches a
// rule: addIfBroken skips it.)
using BrokenRule = bool (*)(double value, double bound);

bool outsideTemperatureRange(double value, double) {
  return !(value >= kLowestTemperature && value <= kHighestTemperature);
}
bool belowZero(double value, double) { return !(value >= 0); }
bool above(double value, double bound) { return !(value <= bound); }
bool beyondDayLength(double sunshine, double dayLength) {
  return !(sunshine <= dayLength + kSunshineAllowance);
}

// Ten significant digits ("1.5e+300", "nan"): plain ASCII, locale-independent.
std::string generalText(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::general, 10);
  return std::string(buffer.data(), result.ptr);
}

// The text of a value with `decimals` digits, or generalText where fixed point would be
// long or cannot show it.
std::string valueText(double value, int decimals) {
  if (std::isfinite(value) && std::fabs(value) < 1e7) return numbers::formatFixed(value, decimals);
  return generalText(value);
}

double readBack(const std::string& text) {
  double value = NAN;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

struct ShownPair {
  std::string value;
  std::string bound;
};

// The value and its bound with one decimal, or with the fewest more (up to six) at which
// the texts read back still break the rule, so that 25.04 against 25.0 does not read
// "25.0 maior que 25.0".
ShownPair shownPair(double value, double bound, BrokenRule broken) {
  for (int decimals = 1; decimals <= 6; ++decimals) {
    ShownPair shown{valueText(value, decimals), valueText(bound, decimals)};
    if (broken(readBack(shown.value), readBack(shown.bound))) return shown;
  }
  return {generalText(value), generalText(bound)};
}

struct Rule {
  BrokenRule broken;
  double bound;
  // The message around the shown texts: name + " " + value + middle + bound + tail.
  std::string_view middle;
  bool showsBound;
  std::string_view tail;
};

void addIfBroken(std::vector<ImplausibleReading>& found, Reading reading, double value,
                 const Rule& rule) {
  // A reading not observed, or one held against a reading not observed, has nothing to judge.
  if (records::isMissing(value) || records::isMissing(rule.bound)) return;
  if (!rule.broken(value, rule.bound)) return;
  const ShownPair shown = shownPair(value, rule.bound, rule.broken);
  std::string message = readingName(reading) + " " + shown.value;
  message += rule.middle;
  if (rule.showsBound) message += shown.bound;
  message += rule.tail;
  found.push_back({reading, value, std::move(message)});
}

constexpr Rule kTemperatureRange{outsideTemperatureRange, 0, " fora de -60 a 60 °C", false, ""};
constexpr Rule kNotNegative{belowZero, 0, " menor que zero", false, ""};

// The rules that `reading` completes, in the order they are reported.
std::vector<ImplausibleReading> rulesCompletedBy(Reading reading, const records::DailyRecord& day,
                                                 const records::RoundedDate& date,
                                                 const records::SiteConfig& site) {
  std::vector<ImplausibleReading> found;
  const double value = readingValue(day, reading);
  switch (reading) {
    case Reading::dryBulb:
    case Reading::maxTemp:
      addIfBroken(found, reading, value, kTemperatureRange);
      break;
    case Reading::wetBulb:
      addIfBroken(found, reading, value, kTemperatureRange);
      addIfBroken(found, reading, value,
                  {above, day.dryBulbTemp, " maior que o bulbo seco ", true, ""});
      break;
    case Reading::minTemp:
      addIfBroken(found, reading, value, kTemperatureRange);
      addIfBroken(found, reading, value, {above, day.maxTemp, " maior que a máxima ", true, ""});
      break;
    case Reading::sunshine:
      addIfBroken(found, reading, value, kNotNegative);
      addIfBroken(found, reading, value,
                  {beyondDayLength, dayLengthHours(date, site), " maior que o dia de ", true,
                   " h + 0.1 h"});
      break;
    case Reading::rain:
    case Reading::pan:
    case Reading::wind:
      addIfBroken(found, reading, value, kNotNegative);
      break;
  }
  return found;
}


}  // namespace

std::string readingName(Reading reading) {
  // The field's name as a message begins with it: "bulbo úmido" -> "Bulbo úmido".
  std::string name(readingField(reading).name);
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

double readingValue(const records::DailyRecord& day, Reading reading) { return day.*readingField(reading).member; }

std::vector<ImplausibleReading> implausibleReadings(const records::DailyRecord& day,
                                                    const records::RoundedDate& date,
                                                    const records::SiteConfig& site) {
  std::vector<ImplausibleReading> found;
  for (std::size_t r = 0; r < records::kReadings; ++r) {
    std::vector<ImplausibleReading> broken = rulesCompletedBy(static_cast<Reading>(r), day, date, site);
    found.insert(found.end(), broken.begin(), broken.end());
  }
  return found;
}

std::optional<ImplausibleReading> firstImplausibleAt(Reading justTyped, const records::DailyRecord& day,
                                                     const records::RoundedDate& date,
                                                     const records::SiteConfig& site) {
  std::vector<ImplausibleReading> broken = rulesCompletedBy(justTyped, day, date, site);
  if (broken.empty()) return std::nullopt;
  return broken.front();
}

}  // namespace eto
