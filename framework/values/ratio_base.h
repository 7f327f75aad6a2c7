#pragma once
// The shared body of the guarded fractions SecValueRatio (32-bit parts) and
// SecValueAccurateRatio (64-bit parts). A fraction is used as an increase: 1/2 applied with
// GetAndAdd is +50 %, applied with Get a factor of one half. Applying a fraction truncates toward
// zero and caps at MaxValue.
//
// Fractions are reduced only partly, on purpose, because saved and balanced values depend on the
// exact parts: exact division when one part divides the other, else once by 10 and once by 5
// when both allow it, then halving while both are even (so 6/9 stays 6/9). All sums and products
// wrap in the width of the parts.

#include <cstdint>
#include <limits>
#include <span>

#include "framework/values/wrapping.h"

namespace framework::detail {

template <typename Derived, typename Guarded>
class RatioBase {
public:
    using Part = typename Guarded::ValueType;

    // The cap of every application: 9 x 10^18.
    static constexpr int64_t MaxValue = 9'000'000'000'000'000'000;

    Part Numerator() const { return m_value.Value(); }
    Part Denominator() const { return m_ratio.Value(); }
    bool KeepRatio() const { return m_bKeepRatio; }
    bool IsReadOnly() const { return m_bIsReadOnly; }

    // A new fraction 0/1, the neutral element of Add.
    static Derived Identity() { return Derived(0, 1); }

    // Same parts and keepRatio, never read-only; reduced again unless keepRatio.
    Derived Clone() const { return Derived(Numerator(), Denominator(), m_bKeepRatio, false); }

    // The amount times the fraction, truncated toward zero, cut to MaxValue. A product too
    // large for 64 bits is divided exactly rather than wrapped, so a large amount times a small
    // fraction gives its true share instead of a wrapped or capped one.
    int64_t Get(int64_t with) const {
        int64_t value = Numerator();
        int64_t ratio = Denominator();
        if (value == 0) {
            return 0;
        }
        if (value == ratio) {
            return with;
        }
        int64_t product;
        if (!__builtin_mul_overflow(with, value, &product)) {
            int64_t result = wrapping::Div(product, ratio);
            return result > MaxValue ? MaxValue : result;
        }
        __extension__ typedef __int128 Wide;
        Wide exact = static_cast<Wide>(with) * value / ratio;
        if (exact > MaxValue) {
            return MaxValue;
        }
        if (exact < std::numeric_limits<int64_t>::min()) {
            return std::numeric_limits<int64_t>::min();
        }
        return static_cast<int64_t>(exact);
    }

    double Get(double with) const {
        Part value = Numerator();
        Part ratio = Denominator();
        if (value == 0) {
            return 0.0;
        }
        if (value == ratio) {
            return with;
        }
        double result = static_cast<double>(value) * with / static_cast<double>(ratio);
        constexpr double cap = static_cast<double>(MaxValue);
        if (value > 0 && ratio > 0 && with > 0.0 && result < 0.0) {
            return cap;
        }
        return result > cap ? cap : result;
    }

    // The amount plus the amount times the fraction. The sum wraps; an all-positive sum that came
    // out negative gives MaxValue. There is no other cut.
    int64_t GetAndAdd(int64_t with) const {
        int64_t result = wrapping::Add(Get(with), with);
        if (with > 0 && Numerator() > 0 && Denominator() > 0 && result < 0) {
            return MaxValue;
        }
        return result;
    }

    double GetAndAdd(double with) const {
        double result = Get(with) + with;
        if (with > 0.0 && Numerator() > 0 && Denominator() > 0 && result < 0.0) {
            return std::numeric_limits<double>::max();
        }
        return result;
    }

    // Adds rhs over a common denominator, unless this fraction is read-only. A rhs denominator of
    // 0 changes nothing.
    void Add(const Derived& rhs) {
        if (m_bIsReadOnly) {
            return;
        }
        AddParts(rhs.Numerator(), rhs.Denominator());
    }

    // A clone of first with every ratio of values added in order; first is unchanged.
    static Derived Add(const Derived& first, std::span<const Derived> values) {
        Derived sum = first.Clone();
        for (const Derived& value : values) {
            sum.Add(value);
        }
        return sum;
    }

    // Multiplies the numerator by m (wrapping), then reduces; ignores the read-only flag.
    void MultipleBy(Part m) {
        m_value.SetValue(wrapping::Mul(Numerator(), m));
        MakeSimple();
    }

    // Cross-product comparisons (64-bit products, wrapping when the parts are 64-bit).
    bool IsGraterThan(const Derived& rhs) const {
        return CrossLeft(rhs.Denominator()) > CrossRight(rhs.Numerator());
    }
    bool IsGraterEqualThan(const Derived& rhs) const {
        return CrossLeft(rhs.Denominator()) >= CrossRight(rhs.Numerator());
    }

protected:
    RatioBase(Part value, Part ratio, bool keepRatio, bool isReadOnly)
        : m_value(Guarded::Single(value)), m_ratio(Guarded::Single(ratio)), m_bKeepRatio(keepRatio) {
        MakeSimple();
        m_bIsReadOnly = isReadOnly;
    }

    int64_t CrossLeft(int64_t rhsRatio) const { return wrapping::Mul<int64_t>(Numerator(), rhsRatio); }
    int64_t CrossRight(int64_t rhsValue) const { return wrapping::Mul<int64_t>(rhsValue, Denominator()); }

    void SetParts(Part value, Part ratio) {
        m_value.SetValue(value);
        m_ratio.SetValue(ratio);
    }

    // Adds c/d, ignoring the read-only flag (callers check it).
    void AddParts(Part c, Part d) {
        namespace w = wrapping;
        Part a = Numerator();
        Part b = Denominator();
        if (b == d) {
            m_value.Add(c);
            MakeSimple();
            return;
        }
        if (d == 0) {
            return;
        }
        Part big = b > d ? b : d;
        Part bigValue = b > d ? a : c;
        Part small = b > d ? d : b;
        Part smallValue = b > d ? c : a;
        Part common = big;
        if (w::Mod(big, small) != 0) {
            Part gcd = Gcd(big, small);
            common = w::Div(w::Mul(big, small), gcd);
            bigValue = w::Mul(bigValue, w::Div(common, big));
        }
        SetParts(w::Add(w::Mul(smallValue, w::Div(common, small)), bigValue), common);
        MakeSimple();
    }

    void MakeSimple() {
        namespace w = wrapping;
        Part value = Numerator();
        Part ratio = Denominator();
        if (ratio == 0) {
            SetParts(0, 1);
            return;
        }
        if (m_bKeepRatio || value == 0) {
            return;
        }
        if (ratio < value) {
            if (w::Mod(value, ratio) == 0) {
                SetParts(w::Div(value, ratio), 1);
                return;
            }
        } else if (w::Mod(ratio, value) == 0) {
            SetParts(1, w::Div(ratio, value));
            return;
        }
        if (value % 10 == 0 && ratio % 10 == 0) {
            value /= 10;
            ratio /= 10;
        }
        if (value % 5 == 0 && ratio % 5 == 0) {
            value /= 5;
            ratio /= 5;
        }
        while ((value & 1) == 0 && (ratio & 1) == 0) {
            value >>= 1;
            ratio >>= 1;
        }
        if (ratio == 0) {
            SetParts(0, 1);
        } else {
            SetParts(value, ratio);
        }
    }

    static Part Gcd(Part a, Part b) {
        while (b != 0) {
            Part rest = wrapping::Mod(a, b);
            a = b;
            b = rest;
        }
        return a;
    }

private:
    Guarded m_value;
    Guarded m_ratio;
    bool m_bKeepRatio;
    bool m_bIsReadOnly = false;
};

}  // namespace framework::detail
