// A date as the screens and the command line write it.
#pragma once

#include <string>

#include "records/date.h"

namespace records {

// D/M/Y with whole numbers ("1/1/1995"), each field as formatWhole writes it.
std::string formatDate(const Date& date);

}  // namespace records
