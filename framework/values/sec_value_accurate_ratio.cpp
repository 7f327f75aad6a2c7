#include "framework/values/sec_value_accurate_ratio.h"

#include "engine/core/log.h"
#include "framework/values/percentage_text.h"

namespace framework {

void SecValueAccurateRatio::Sub(const SecValueAccurateRatio& rhs) {
    Add(SecValueAccurateRatio(wrapping::Neg(rhs.Numerator()), rhs.Denominator(), true, false));
}

void SecValueAccurateRatio::Sub(const SecValueRatio& rhs) {
    Add(SecValueAccurateRatio(wrapping::Neg<int64_t>(rhs.Numerator()), rhs.Denominator(), true, false));
}

void SecValueAccurateRatio::DivideBy(int64_t m) {
    if (m != 0 && wrapping::Mod(Numerator(), m) == 0) {
        SetParts(wrapping::Div(Numerator(), m), Denominator());
    } else {
        SetParts(Numerator(), wrapping::Mul(Denominator(), m));
    }
    MakeSimple();
}

void SecValueAccurateRatio::MakeInverse() {
    if (Numerator() == 0) {
        engine::Log::Error("A zero ratio has no inverse; kept at 0/{}", Denominator());
        return;
    }
    SetParts(Denominator(), Numerator());
}

std::string SecValueAccurateRatio::PercentageString(int32_t floatingPoint) const {
    if (floatingPoint <= 0) {
        return detail::WholePercentText(Get(int64_t{100}));
    }
    float percent = static_cast<float>(Get(static_cast<int64_t>(detail::PercentScale(floatingPoint)))) /
                    detail::DecimalDivisor(floatingPoint);
    return detail::DecimalPercentText(percent, floatingPoint);
}

}  // namespace framework
