/*
 * Turns a date into text field by field, without holding it against the calendar. Two forms write
 * whole numbers; the third keeps each field's stored value.
 */
#include "records/date_format.h"

#include "numbers/fixed_format.h"
#include "numbers/plain_number.h"

namespace records {

std::string formatDate(const Date& date) {
  return numbers::formatWhole(date.day) + "/" + numbers::formatWhole(date.month) + "/" +
         numbers::formatWhole(date.year);
}

std::string formatIsoDate(const Date& date) {
  auto twoDigits = [](double value) {
    std::string text = numbers::formatWhole(value);
    // Only a one-character text gets the zero: "7" becomes "07", "12" stays.
    return text.size() < 2 ? "0" + text : text;
  };
  return numbers::formatWhole(date.year) + "-" + twoDigits(date.month) + "-" + twoDigits(date.day);
}

std::string storedDateText(const Date& date) {
  return numbers::plainStoredValue(date.day) + "/" + numbers::plainStoredValue(date.month) + "/" +
         numbers::plainStoredValue(date.year);
}

}  // namespace records
