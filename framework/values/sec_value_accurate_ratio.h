#pragma once
// A guarded fraction of two 64-bit integers (see ratio_base.h for reduction and application).

#include <cstdint>
#include <string>

#include "framework/values/ratio_base.h"
#include "framework/values/sec_value_int64.h"
#include "framework/values/sec_value_ratio.h"

namespace framework {

class SecValueAccurateRatio : public detail::RatioBase<SecValueAccurateRatio, SecValueInt64> {
public:
    SecValueAccurateRatio(int64_t value, int64_t ratio, bool keepRatio = false, bool isReadOnly = false)
        : RatioBase(value, ratio, keepRatio, isReadOnly) {}
    SecValueAccurateRatio(const SecValueAccurateRatio& from, bool keepRatio, bool isReadOnly)
        : RatioBase(from.Numerator(), from.Denominator(), keepRatio, isReadOnly) {}
    SecValueAccurateRatio(const SecValueRatio& from, bool keepRatio, bool isReadOnly)
        : RatioBase(from.Numerator(), from.Denominator(), keepRatio, isReadOnly) {}

    using RatioBase::Add;
    void Add(const SecValueRatio& rhs) { Add(rhs.ToAccurateRatio()); }

    // Adds -rhs (built with keepRatio set).
    void Sub(const SecValueAccurateRatio& rhs);
    void Sub(const SecValueRatio& rhs);

    // Divides the numerator by m when it divides exactly, else multiplies the denominator by m;
    // then reduces. Ignores the read-only flag.
    void DivideBy(int64_t m);

    // Swaps numerator and denominator without reducing. A zero fraction has no inverse: it is
    // left as it is (and the fault logged) rather than given a zero denominator.
    void MakeInverse();

    bool IsDentity() const { return Numerator() == 0; }

    using RatioBase::IsGraterEqualThan;
    using RatioBase::IsGraterThan;
    bool IsGraterThan(const SecValueRatio& rhs) const {
        return CrossLeft(rhs.Denominator()) > CrossRight(rhs.Numerator());
    }
    bool IsGraterEqualThan(const SecValueRatio& rhs) const {
        return CrossLeft(rhs.Denominator()) >= CrossRight(rhs.Numerator());
    }

    // "33%" for 1/3 with no decimals, "33.33%" with two.
    std::string PercentageString(int32_t floatingPoint) const;
};

}  // namespace framework
