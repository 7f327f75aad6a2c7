#pragma once
// A guarded integer interval whose values are weighted linearly: min carries minWeight, each
// next value the weight of the one before plus a constant step, so max carries about maxWeight.

#include <cstdint>

#include "framework/values/sec_value_int32.h"

namespace framework {

class SecValueInt32LinearRange {
public:
    SecValueInt32LinearRange(int32_t min, int32_t max, int32_t minWeight, int32_t maxWeight);

    int32_t Min() const { return m_min.Value(); }
    int32_t Max() const { return m_max.Value(); }

    // Gives min when the step is 0 (a single value, equal weights, or a step truncated to 0).
    // A draw beyond the last cumulative weight (possible only with increasing weights) gives max.
    int32_t RandomChoice() const;

private:
    // Total weight of the values min .. min + k.
    int32_t Cumulative(int32_t k) const;

    SecValueInt32 m_min;
    SecValueInt32 m_max;
    SecValueInt32 m_minWeight;
    SecValueInt32 m_maxWeight;
    int32_t m_step = 0;
    int32_t m_total = 0;
};

}  // namespace framework
