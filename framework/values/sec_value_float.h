#pragma once
// A guarded 32-bit float.

#include "framework/values/guarded_number.h"

namespace framework {

class SecValueFloat : public detail::GuardedNumber<float, SecValueFloat> {
public:
    SecValueFloat() : GuardedNumber(0.0f, DefaultDeploys) {}
    explicit SecValueFloat(float value, int32_t nDeploys = DefaultDeploys) : GuardedNumber(value, nDeploys) {}
};

}  // namespace framework
