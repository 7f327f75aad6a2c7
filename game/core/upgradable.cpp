/*
 * Prices and raises a level that lives outside the object, reached through a pointer. The pair
 * function supplies effect and price per level, and CurrentPair caches its answer for the level
 * last seen, which the effect and price questions share. A level-up first checks that the target
 * exists, then adds up the prices of the levels it leaves, spends the total and finally raises the
 * number. Exceptions from the pair function during these steps are logged and answered with false.
 */
#include "game/core/upgradable.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace game {

namespace {
int64_t SaturatingSum(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // Two numbers can only overflow when they have the same sign, so the sign of b alone tells
        // which limit was crossed: the maximum plus 1 stays at the maximum.
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

// Adapts a single-resource pair function to the general form, so the rest of the class handles one
// kind of pair. A level without a pair stays without one.
Upgradable::PairFunction Widen(Upgradable::SinglePairFunction single) {
    return [single = std::move(single)](int32_t level) -> std::optional<Upgradable::Pair> {
        std::optional<Upgradable::SinglePair> pair = single(level);
        if (!pair) {
            return std::nullopt;
        }
        return Upgradable::Pair(framework::SecValueInt64(pair->first), ZrResourceSet(pair->second));
    };
}
}  // namespace

Upgradable::Upgradable(framework::SecValueInt32& level, PairFunction makeValuePair, int32_t maxLevel)
    : m_maxLevel(maxLevel), m_level(&level), m_makeValuePair(std::move(makeValuePair)) {}

Upgradable::Upgradable(framework::SecValueInt32& level, SinglePairFunction makeValuePair, int32_t maxLevel)
    : Upgradable(level, Widen(std::move(makeValuePair)), maxLevel) {}

// m_ownedLevel is declared before m_level and so is initialized first; m_level can then point into
// it. Swapping the two declarations would take the pointer from an empty shared_ptr.
Upgradable::Upgradable(std::shared_ptr<framework::SecValueInt32> ownedLevel, PairFunction makeValuePair,
                       int32_t maxLevel)
    : m_maxLevel(maxLevel),
      m_ownedLevel(std::move(ownedLevel)),
      m_level(m_ownedLevel.get()),
      m_makeValuePair(std::move(makeValuePair)) {}

std::optional<Upgradable::Pair> Upgradable::MakePair(int32_t level) const {
    return m_makeValuePair(level);
}

bool Upgradable::CanLevelUp(int32_t step) {
    const int32_t target = Level() + step;
    // Levels end at the maximum minus one. With a maximum of 10, level 8 can rise by 1 to 9, but
    // level 9 cannot reach 10.
    if (target >= m_maxLevel) {
        return false;
    }
    try {
        return MakePair(target).has_value();
    } catch (const std::exception& error) {
        engine::Log::Error("Upgrade level {} could not be priced: {}", target, error.what());
        return false;
    }
}

bool Upgradable::HasMoreLevel() {
    return CanLevelUp(1);
}

bool Upgradable::CanLevelUp() {
    if (!HasMoreLevel()) {
        return false;
    }
    // The price comes from the current level's pair, since a pair holds the cost of leaving its
    // level; HasMoreLevel looked at the next level's pair instead.
    ZrResourceSet* price = Price();
    return price != nullptr && price->IsEnoughForConsume();
}

bool Upgradable::IsValidLevel() {
    return CurrentPair().has_value();
}

std::unique_ptr<Upgradable> Upgradable::Clone() const {
    auto level = std::make_shared<framework::SecValueInt32>(m_level->Clone());
    std::unique_ptr<Upgradable> clone(new Upgradable(std::move(level), m_makeValuePair, m_maxLevel));
    // The constructor sets the default ratio, so the ratio has to be carried over separately.
    clone->m_iRatio = m_iRatio;
    return clone;
}

std::optional<Upgradable::Pair>& Upgradable::CurrentPair() {
    const int32_t level = Level();
    // Comparing levels catches changes that never set the dirty flag, such as SetLevel or a direct
    // write to the record's number.
    if (m_bIsDirty || m_iLevel != level) {
        // The pair is made before the level and flag are updated. If the function throws, the
        // cache still counts as stale and the next call tries again.
        m_currentPair = MakePair(level);
        m_iLevel = level;
        m_bIsDirty = false;
    }
    return m_currentPair;
}

int64_t Upgradable::EffectLong() {
    const std::optional<Pair>& pair = CurrentPair();
    // An effect of 0 can mean either a real zero or a level without a pair; IsValidLevel tells
    // them apart.
    return pair ? pair->first.Value() : 0;
}

framework::SecValueRatio Upgradable::EffectRatio() {
    const int64_t effect = EffectLong();
    if (effect == 0) {
        return framework::SecValueRatio::Identity();
    }
    return framework::SecValueRatio(static_cast<int32_t>(effect), m_iRatio);
}

ZrResourceSet* Upgradable::Price() {
    std::optional<Pair>& pair = CurrentPair();
    return pair ? &pair->second : nullptr;
}

bool Upgradable::LevelUp(int32_t step, bool forFree) {
    if (!CanLevelUp(step)) {
        return false;
    }
    const int32_t from = Level();
    try {
        if (!forFree) {
            // Summed per type in the order the types first appear, stopping at the cap instead
            // of wrapping: a wrapped sum could come out negative and be "paid" by a gain.
            std::vector<std::pair<ZrResourceTypes, int64_t>> sums;
            // Each level's pair prices the step out of it, so the target's own price is left out:
            // from level 3 by 2 steps, the prices of levels 3 and 4 are summed to reach 5.
            for (int32_t level = from; level < from + step; ++level) {
                if (std::optional<Pair> pair = MakePair(level)) {
                    pair->second.DoAct([&sums](const ZrResource& member) {
                        auto it = std::find_if(sums.begin(), sums.end(), [&member](const auto& sum) {
                            return sum.first == member.Type();
                        });
                        if (it == sums.end()) {
                            sums.emplace_back(member.Type(), member.Amount());
                        } else {
                            it->second = SaturatingSum(it->second, member.Amount());
                        }
                    });
                }
            }
            ZrResourceSet total;
            for (const auto& [type, amount] : sums) {
                total.Add(type, amount);
            }
            // The set's Consume spends nothing and reports nothing when a member falls short.
            // Without this check the level would rise unpaid.
            if (!total.IsEnoughForConsume()) {
                return false;
            }
            total.Consume();
        }
        m_level->Add(step);
        m_bIsDirty = true;
        if (m_levelUpCallback) {
            m_levelUpCallback(step, forFree);
        }
    } catch (const std::exception& error) {
        m_bIsDirty = true;
        engine::Log::Error("Level-up from {} by {} failed: {}", from, step, error.what());
        return false;
    }
    return true;
}

}  // namespace game
