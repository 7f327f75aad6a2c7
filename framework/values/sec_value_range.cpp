#include "framework/values/sec_value_range.h"

#include "engine/core/random.h"
#include "framework/values/wrapping.h"

namespace framework {

SecValueInt32Range::SecValueInt32Range(int32_t min, int32_t max)
    : m_min(SecValueInt32::Single(min)), m_max(SecValueInt32::Single(max)) {}

SecValueInt32Range::SecValueInt32Range(const SecValueInt32& min, const SecValueInt32& max)
    : SecValueInt32Range(min.Value(), max.Value()) {}

int32_t SecValueInt32Range::RandomChoice() const {
    return engine::Random::Range(m_min.Value(), wrapping::Add(m_max.Value(), 1));
}

SecValueFloatRange::SecValueFloatRange(float min, float max)
    : m_min(SecValueFloat::Single(min)), m_max(SecValueFloat::Single(max)) {}

SecValueFloatRange::SecValueFloatRange(const SecValueFloat& min, const SecValueFloat& max)
    : SecValueFloatRange(min.Value(), max.Value()) {}

float SecValueFloatRange::RandomChoice() const {
    return engine::Random::Range(m_min.Value(), m_max.Value());
}

}  // namespace framework
