/*
 * Runs a hero's reinforce level as two lines over one shared number: the ATT line carries the
 * price and the level-ups, and the HP line reads the same level for its own effect. Prices are
 * computed from the series for each level. Clone makes a separate line over its own copy of the
 * level, so changes to it leave the hero alone.
 */
#include "game/units/reinforce_upgradable.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/log.h"
#include "framework/values/wrapping.h"
#include "game/units/level_prices.h"

namespace game {

namespace {
constexpr int32_t kMaxLevel = std::numeric_limits<int32_t>::max();

// The increase is held by reference, so the series must outlive the line. An increase of 25 at
// level 4 gives an effect of 100.
Upgradable::PairFunction EffectLine(const framework::SecValueInt32& increase,
                                    std::function<ZrResourceSet(int32_t)> price) {
    return [&increase, price = std::move(price)](int32_t level) -> std::optional<Upgradable::Pair> {
        const int64_t effect = framework::wrapping::Mul(level, increase.Value());
        return Upgradable::Pair(framework::SecValueInt64(effect), price(level));
    };
}
}  // namespace

ZrResourceSet ReinforceUpgradable::PriceAt(const ReinforceStatSeriese& series, ZrResourceTypes pieceType,
                                           int32_t level) {
    __extension__ typedef __int128 Wide;
    using level_prices::MaxPrice;
    const int64_t pieces =
        level_prices::Linear(series.CanPriceInit.Value(), level, series.CanPriceIncrease.Value());
    const int64_t g =
        level_prices::Linear(series.GoldPriceInit.Value(), level, series.GoldPriceIncrease.Value());
    const Wide percent = static_cast<Wide>(level) * series.GoldPriceAdjust.Value();
    // Multiplies before dividing, so the fraction is cut off once. With GoldPriceInit 1000,
    // GoldPriceIncrease 100 and GoldPriceAdjust 5, level 10 gives g = 2000, percent = 50 and 3000
    // gold.
    const Wide gold = static_cast<Wide>(g) + static_cast<Wide>(g) * percent / 100;
    ZrResourceSet price;
    price.Add(pieceType, pieces);
    price.Add(ZrResourceTypes::Gold, static_cast<int64_t>(std::clamp<Wide>(gold, -MaxPrice, MaxPrice)));
    return price;
}

ReinforceUpgradable::ReinforceUpgradable(std::shared_ptr<framework::SecValueInt32> ownLevel,
                                         const ReinforceStatSeriese& series, ZrResourceTypes pieceType)
    : m_ownLevel(std::move(ownLevel)), m_series(&series), m_pieceType(pieceType) {}

ReinforceUpgradable::ReinforceUpgradable(framework::SecValueInt32& level, const ReinforceStatSeriese& series,
                                         ZrResourceTypes pieceType, Upgradable::LevelUpCallback onPaidLevelUp)
    : ReinforceUpgradable(nullptr, series, pieceType) {
    // The price function captures this pointer by value rather than the object itself, so it
    // depends on the series alone.
    const ReinforceStatSeriese* s = m_series;
    m_attUpg = std::make_unique<Upgradable>(
        level, EffectLine(s->ATTIncrease, [s, pieceType](int32_t lv) { return PriceAt(*s, pieceType, lv); }),
        kMaxLevel);
    // The HP line has an empty price because the ATT line already charges for the shared level.
    m_hpUpg = std::make_unique<Upgradable>(
        level, EffectLine(s->HPIncrease, [](int32_t) { return ZrResourceSet(); }), kMaxLevel);
    if (onPaidLevelUp) {
        m_attUpg->SetLevelUpCallback([onPaidLevelUp = std::move(onPaidLevelUp)](int32_t steps, bool forFree) {
            // Free level-ups stop here and never reach the callback.
            if (!forFree) {
                onPaidLevelUp(steps, forFree);
            }
        });
    }
}

bool ReinforceUpgradable::CanLevelUp(int32_t step) {
    try {
        // A failure while checking is logged and answered as "cannot level up", so the caller sees
        // no exception.
        return m_attUpg->CanLevelUp(step);
    } catch (const std::exception& error) {
        engine::Log::Error("Reinforce level-up by {} could not be checked: {}", step, error.what());
        return false;
    }
}

std::unique_ptr<ReinforceUpgradable> ReinforceUpgradable::Clone() const {
    auto level = std::make_shared<framework::SecValueInt32>(m_attUpg->Level());
    // No callback is passed, so paid level-ups on the clone don't trigger the original's effects.
    std::unique_ptr<ReinforceUpgradable> clone(
        new ReinforceUpgradable(*level, *m_series, m_pieceType, nullptr));
    // Both lines refer to this number, so the clone has to keep it alive. Moving the pointer
    // leaves the number where it is, and m_ownLevel, declared before the lines, is destroyed after
    // them.
    clone->m_ownLevel = std::move(level);
    return clone;
}

}  // namespace game
