#include "records/date_format.h"

#include "numbers/fixed_format.h"
#include "numbers/plain_number.h"

namespace records {

std::string formatDate(const Date& date) {
  return numbers::formatWhole(date.day) + "/" + numbers::formatWhole(date.month) + "/" +
         numbers::formatWhole(date.year);
}

std::string storedDateText(const Date& date) {
  return numbers::plainStoredValue(date.day) + "/" + numbers::plainStoredValue(date.month) + "/" +
         numbers::plainStoredValue(date.year);
}

}  // namespace records
