#pragma once
// Guarded closed intervals with a uniform random choice, and the factory picking the right one.

#include <cstdint>

#include "framework/values/sec_value_float.h"
#include "framework/values/sec_value_int32.h"

namespace framework {

class SecValueInt32Range {
public:
    SecValueInt32Range(int32_t min, int32_t max);
    // Keeps guarded copies; the given numbers are not shared.
    SecValueInt32Range(const SecValueInt32& min, const SecValueInt32& max);

    int32_t Min() const { return m_min.Value(); }
    int32_t Max() const { return m_max.Value(); }

    // Uniform in [Min, Max], both ends included.
    int32_t RandomChoice() const;

private:
    SecValueInt32 m_min;
    SecValueInt32 m_max;
};

class SecValueFloatRange {
public:
    SecValueFloatRange(float min, float max);
    SecValueFloatRange(const SecValueFloat& min, const SecValueFloat& max);

private:
    // Uniform in [min, max]. Kept for the type's own use; nothing outside draws from it.
    float RandomChoice() const;

    SecValueFloat m_min;
    SecValueFloat m_max;
};

struct SecValueRange {
    static SecValueInt32Range Create(int32_t min, int32_t max) { return SecValueInt32Range(min, max); }
    static SecValueFloatRange Create(float min, float max) { return SecValueFloatRange(min, max); }
};

}  // namespace framework
