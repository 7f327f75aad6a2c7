#include "framework/values/percentage_text.h"

#include <fmt/format.h>

#include "framework/values/wrapping.h"

namespace framework::detail {

std::string WholePercentText(int64_t percent) {
    return fmt::format("{}%", percent);
}

std::string DecimalPercentText(float percent, int32_t decimals) {
    return fmt::format("{:.{}f}%", percent, decimals);
}

int32_t PercentScale(int32_t decimals) {
    int32_t scale = 100;
    for (int32_t i = 0; i < decimals; ++i) {
        scale = wrapping::Mul(scale, 10);
    }
    return scale;
}

float DecimalDivisor(int32_t decimals) {
    float divisor = 1.0f;
    for (int32_t i = 0; i < decimals; ++i) {
        divisor *= 10.0f;
    }
    return divisor;
}

}  // namespace framework::detail
