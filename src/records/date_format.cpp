#include "records/date_format.h"

#include "numbers/fixed_format.h"

namespace records {

std::string formatDate(const Date& date) {
  return numbers::formatWhole(date.day) + "/" + numbers::formatWhole(date.month) + "/" +
         numbers::formatWhole(date.year);
}

}  // namespace records
