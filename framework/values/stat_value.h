#pragma once
// A unit's stat: an initial value raised by up to MaxStage stage fractions applied one after the
// other (each v = v + v x fraction, truncated), so the stage order matters. The result is cached
// until the initial value or a stage changes, so per-frame reads cost no arithmetic.
//
// Stage ratios belong to the stat value; Clone shares them with the copy, so a plain copy is
// not offered.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/values/sec_value_int64.h"
#include "framework/values/sec_value_ratio.h"

namespace framework {

class StatValue {
public:
    static constexpr int32_t MaxStage = 5;
    static constexpr int64_t MaxValue = SecValueRatio::MaxValue;

    StatValue() = default;
    explicit StatValue(int64_t init) { Init(init); }
    StatValue(StatValue&&) = default;
    StatValue& operator=(StatValue&&) = default;
    StatValue(const StatValue&) = delete;
    StatValue& operator=(const StatValue&) = delete;

    // Empties every stage and sets the initial value.
    void Init(int64_t init);
    void SetInit(int64_t value);
    int64_t InitValue() const { return m_initValue; }

    // Stage changes; a stage outside 0 .. MaxStage - 1 is ignored (and leaves the cache clean).
    void Set(int32_t stage, const SecValueRatio& ratio);
    void Accum(int32_t stage, const SecValueRatio& ratio);
    void Clear(int32_t stage);
    void Clear();

    // A clone of the stage's fraction, or none for an empty or out-of-range stage.
    std::optional<SecValueRatio> Get(int32_t stage) const;

    // The staged value; stops applying stages once the value is exactly MaxValue.
    int64_t Value() const;

    bool IsDirty() const { return m_bIsDirty; }

    // Same initial value, cached result and dirty flag; the stage fractions are shared.
    StatValue Clone() const;

private:
    static bool InRange(int32_t stage) { return stage >= 0 && stage < MaxStage; }

    int64_t m_initValue = 0;
    mutable SecValueInt64 m_calculatedValue;
    std::array<std::shared_ptr<SecValueRatio>, MaxStage> m_increase;
    mutable bool m_bIsDirty = false;
};

}  // namespace framework
