#pragma once
// A guarded 32-bit signed integer: arithmetic wraps in 32 bits, division truncates toward zero.

#include "framework/values/guarded_number.h"

namespace framework {

class SecValueInt32 : public detail::GuardedNumber<int32_t, SecValueInt32> {
public:
    SecValueInt32() : GuardedNumber(0, DefaultDeploys) {}
    explicit SecValueInt32(int32_t value, int32_t nDeploys = DefaultDeploys)
        : GuardedNumber(value, nDeploys) {}
};

}  // namespace framework
