#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The report template with its "{0:#,##0}" placeholder filled by the amount, digits grouped by
// threes with commas.
std::string FormatGroupedAmount(std::string_view templ, int64_t amount);

}  // namespace game
