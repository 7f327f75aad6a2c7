#pragma once
// A guarded fraction of two 32-bit integers (see ratio_base.h for reduction and application).

#include <cstdint>
#include <string>

#include "framework/values/ratio_base.h"
#include "framework/values/sec_value_int32.h"

namespace framework {

class SecValueAccurateRatio;

class SecValueRatio : public detail::RatioBase<SecValueRatio, SecValueInt32> {
public:
    SecValueRatio(int32_t value, int32_t ratio, bool keepRatio = false, bool isReadOnly = false)
        : RatioBase(value, ratio, keepRatio, isReadOnly) {}
    SecValueRatio(const SecValueRatio& from, bool keepRatio, bool isReadOnly)
        : RatioBase(from.Numerator(), from.Denominator(), keepRatio, isReadOnly) {}

    using RatioBase::Add;

    // The numerator expressed over `ratio` in integer steps: Value(100) is the truncated
    // percentage, Value(1000) the permille. A ratio of 0 or below gives 0.
    int32_t Value(int32_t ratio) const;

    // Multiplies the denominator by m, then reduces; ignores the read-only flag.
    void DivideBy(int32_t m);

    // The same parts, sign-extended, with keepRatio and read-only off.
    SecValueAccurateRatio ToAccurateRatio() const;

    // "33%" for 1/3 with no decimals, "33.33%" with two.
    std::string PercentageString(int32_t floatingPoint) const;
};

}  // namespace framework
