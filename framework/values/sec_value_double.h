#pragma once
// A guarded 64-bit float.

#include "framework/values/guarded_number.h"

namespace framework {

class SecValueDouble : public detail::GuardedNumber<double, SecValueDouble> {
public:
    SecValueDouble() : GuardedNumber(0.0, DefaultDeploys) {}
    explicit SecValueDouble(double value, int32_t nDeploys = DefaultDeploys)
        : GuardedNumber(value, nDeploys) {}
};

}  // namespace framework
