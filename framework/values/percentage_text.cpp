/*
 * Formats percentages and supplies matching powers of ten: for 2 decimals the scale is 10000 and
 * the divisor 100, a ratio of 100.
 */
#include "framework/values/percentage_text.h"

#include <string>

#include "engine/text/format.h"

#include "framework/values/wrapping.h"

namespace framework::detail {

std::string WholePercentText(int64_t percent) {
    return engine::Format("{0:F0}%", percent);
}

std::string DecimalPercentText(float percent, int32_t decimals) {
    // The precision is spliced into the pattern: 2 decimals give {0:F2}%.
    return engine::Format("{0:F" + std::to_string(decimals) + "}%", percent);
}

int32_t PercentScale(int32_t decimals) {
    int32_t scale = 100;
    for (int32_t i = 0; i < decimals; ++i) {
        // Fits up to 7 decimals (10^9); from 8 on it wraps.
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
