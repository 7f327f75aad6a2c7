#include "framework/values/sec_value_ratio.h"

#include "framework/values/percentage_text.h"
#include "framework/values/sec_value_accurate_ratio.h"

namespace framework {

int32_t SecValueRatio::Value(int32_t ratio) const {
    if (ratio <= 0) {
        return 0;
    }
    int32_t value = Numerator();
    int32_t own = Denominator();
    if (ratio == own) {
        return value;
    }
    if (own < ratio) {
        return wrapping::Mul(value, wrapping::Div(ratio, own));
    }
    return wrapping::Div(value, own / ratio);
}

void SecValueRatio::DivideBy(int32_t m) {
    SetParts(Numerator(), wrapping::Mul(Denominator(), m));
    MakeSimple();
}

SecValueAccurateRatio SecValueRatio::ToAccurateRatio() const {
    return SecValueAccurateRatio(Numerator(), Denominator(), false, false);
}

std::string SecValueRatio::PercentageString(int32_t floatingPoint) const {
    if (floatingPoint <= 0) {
        return detail::WholePercentText(Value(100));
    }
    float percent = static_cast<float>(Value(detail::PercentScale(floatingPoint))) /
                    detail::DecimalDivisor(floatingPoint);
    return detail::DecimalPercentText(percent, floatingPoint);
}

}  // namespace framework
