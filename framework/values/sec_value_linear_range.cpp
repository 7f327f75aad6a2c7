#include "framework/values/sec_value_linear_range.h"

#include "engine/core/random.h"
#include "framework/values/wrapping.h"

namespace framework {

namespace w = wrapping;

SecValueInt32LinearRange::SecValueInt32LinearRange(int32_t min, int32_t max, int32_t minWeight,
                                                   int32_t maxWeight)
    : m_min(SecValueInt32::Single(min)),
      m_max(SecValueInt32::Single(max)),
      m_minWeight(SecValueInt32::Single(minWeight)),
      m_maxWeight(SecValueInt32::Single(maxWeight)) {
    if (min < max) {
        int32_t width = w::Sub(max, min);
        m_step = w::Div(w::Sub(maxWeight, minWeight), width);
        m_total = w::Div(w::Mul(w::Add(minWeight, maxWeight), w::Add(width, 1)), 2);
    }
}

int32_t SecValueInt32LinearRange::Cumulative(int32_t k) const {
    int32_t twiceFirst = w::Mul(m_minWeight.Value(), 2);
    return w::Div(w::Mul(w::Add(k, 1), w::Add(twiceFirst, w::Mul(k, m_step))), 2);
}

int32_t SecValueInt32LinearRange::RandomChoice() const {
    int32_t min = m_min.Value();
    if (m_step == 0) {
        return min;
    }
    int32_t draw = engine::Random::Range(0, m_total);
    // Halving search for the smallest k with draw <= Cumulative(k).
    int32_t lo = 0;
    int32_t hi = w::Add(w::Sub(m_max.Value(), min), 1);
    while (true) {
        int32_t mid = (lo + hi) / 2;
        int32_t atMid = Cumulative(mid);
        if (Cumulative(mid - 1) < draw && draw <= atMid) {
            return w::Add(min, mid);
        }
        if (atMid < draw) {
            if (mid == lo) {
                return m_max.Value();
            }
            lo = mid;
        } else {
            if (mid == lo) {
                return w::Add(min, mid);
            }
            hi = mid;
        }
    }
}

}  // namespace framework
