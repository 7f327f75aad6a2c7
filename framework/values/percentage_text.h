#pragma once
// The percentage text of a fraction: a whole number with no decimals, else a float with the
// asked number of decimals, each followed by "%".

#include <cstdint>
#include <string>

namespace framework::detail {

std::string WholePercentText(int64_t percent);
std::string DecimalPercentText(float percent, int32_t decimals);

// 100 x 10^decimals in 32 bits (wrapping) and 10^decimals as a float.
int32_t PercentScale(int32_t decimals);
float DecimalDivisor(int32_t decimals);

}  // namespace framework::detail
