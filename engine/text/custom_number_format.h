#pragma once
// Picture formats such as "#,##0.##" or "0.00" applied to a number's decimal digits.

#include <string>
#include <string_view>

#include "engine/text/decimal_digits.h"

namespace engine {

// Throws FormatError for pictures this formatter does not support (scientific notation).
std::string FormatCustomNumber(DecimalDigits number, std::string_view picture);

}  // namespace engine
