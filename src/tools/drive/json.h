// Just enough JSON for the driver's output lines.
#pragma once

#include <string>
#include <string_view>

#include "judging/fault.h"

namespace pelvoro::drive {

// A JSON string literal; UTF-8 passes through, quotes and control characters are escaped.
std::string jsonString(std::string_view text);
// A number with 17 significant digits, so that it round-trips.
std::string jsonNumber(double value);
// A verdict as an object: kind, text, the vehicle part, the ground element (world
// units), the measured amount with its unit (null when there is none) and, for
// a failed attempt, the fault's weight ("不合格", "扣10分", "扣5分"); null for
// the other kinds.
std::string jsonFault(const Fault& fault);

}  // namespace pelvoro::drive
