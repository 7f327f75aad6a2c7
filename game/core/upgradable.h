#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/containers/zr_tuple.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"
#include "framework/values/sec_value_ratio.h"
#include "game/core/zr_resource.h"
#include "game/core/zr_resource_set.h"

namespace game {

// A level kept in a saved guarded number, with the effect and the price of every level and a
// maximum. Levels run from 0 to MaxLevel() - 1. The level is the caller's own guarded number
// (usually a field of a saved record), so a level-up changes the saved value in place.
class Upgradable {
public:
    // The effect at a level and the price of going from that level to the next.
    using Pair = framework::ZrTuple<framework::SecValueInt64, ZrResourceSet>;
    // Answers none for a level that does not exist. May throw; the level-up questions then say no.
    using PairFunction = std::function<std::optional<Pair>(int32_t level)>;
    // The same with a plain effect and a single-resource price.
    using SinglePair = framework::ZrTuple<int64_t, ZrResource>;
    using SinglePairFunction = std::function<std::optional<SinglePair>(int32_t level)>;
    // Called after each level-up with the steps risen and whether it was free.
    using LevelUpCallback = std::function<void(int32_t steps, bool forFree)>;

    static constexpr int32_t DefaultRatio = 100;

    // The level must outlive the upgradable.
    Upgradable(framework::SecValueInt32& level, PairFunction makeValuePair, int32_t maxLevel);
    Upgradable(framework::SecValueInt32& level, SinglePairFunction makeValuePair, int32_t maxLevel);
    virtual ~Upgradable() = default;

    Upgradable(const Upgradable&) = delete;
    Upgradable& operator=(const Upgradable&) = delete;

    int32_t MaxLevel() const { return m_maxLevel; }
    int32_t Level() const { return m_level->Value(); }
    void SetLevel(int32_t level) { m_level->SetValue(level); }

    // True when level + step exists.
    virtual bool CanLevelUp(int32_t step);
    virtual bool HasMoreLevel();
    // HasMoreLevel and the next level's price can be paid now.
    bool CanLevelUp();
    virtual bool IsValidLevel();
    // A new upgradable on a copy of the level (levelling it leaves this one and its record
    // alone), with the same pair function, maximum and ratio and no callback.
    virtual std::unique_ptr<Upgradable> Clone() const;

    std::optional<Pair> MakePair(int32_t level) const;
    int64_t EffectLong();
    // The effect over the ratio (100 unless set); the zero ratio for an effect of 0.
    virtual framework::SecValueRatio EffectRatio();
    // What the next level costs; nullptr when the current level has no pair. Valid until the
    // level changes.
    virtual ZrResourceSet* Price();

    void SetRatio(int32_t ratio) { m_iRatio = ratio; }
    void SetLevelUpCallback(LevelUpCallback callback) { m_levelUpCallback = std::move(callback); }

    // Spends the summed price of the step levels (nothing when free) and raises the level; all
    // or nothing. True when the level rose.
    bool LevelUp(int32_t step, bool forFree);
    bool LevelUp(bool forFree) { return LevelUp(1, forFree); }

private:
    Upgradable(std::shared_ptr<framework::SecValueInt32> ownedLevel, PairFunction makeValuePair,
               int32_t maxLevel);
    std::optional<Pair>& CurrentPair();

    int32_t m_maxLevel;
    // A clone owns the copy of its level; an upgradable made over a record's field does not.
    std::shared_ptr<framework::SecValueInt32> m_ownedLevel;
    framework::SecValueInt32* m_level;
    PairFunction m_makeValuePair;
    std::optional<Pair> m_currentPair;
    bool m_bIsDirty = true;
    LevelUpCallback m_levelUpCallback;
    int32_t m_iLevel = 0;
    int32_t m_iRatio = DefaultRatio;
};

}  // namespace game
