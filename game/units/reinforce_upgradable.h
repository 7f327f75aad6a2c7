#pragma once

#include <functional>
#include <memory>

#include "framework/values/sec_value_ratio.h"
#include "game/core/upgradable.h"
#include "game/core/zr_resource_set.h"
#include "game/units/stat_series.h"

namespace game {

// The reinforce line of a hero: an ATT line that is priced and levelled, and an HP line over the
// same saved level that follows it. Its price is hero pieces and gold.
class ReinforceUpgradable {
public:
    // The level, the series and the pieces' type must outlive the line.
    ReinforceUpgradable(framework::SecValueInt32& level, const ReinforceStatSeriese& series,
                        ZrResourceTypes pieceType, Upgradable::LevelUpCallback onPaidLevelUp);

    framework::SecValueRatio ATTRatio() { return m_attUpg->EffectRatio(); }
    framework::SecValueRatio HPRatio() { return m_hpUpg->EffectRatio(); }
    Upgradable& MainUpgradable() { return *m_attUpg; }
    ZrResourceSet* Price() { return m_attUpg->Price(); }
    int32_t Level() const { return m_attUpg->Level(); }
    bool LevelUp(int32_t step, bool forFree) { return m_attUpg->LevelUp(step, forFree); }
    bool CanLevelUp(int32_t step);
    bool HasMoreLevel() const { return true; }
    // A line over a copy of the level, without the level-up effects.
    std::unique_ptr<ReinforceUpgradable> Clone() const;

    // The price of the step from a level: pieces CanPriceInit + lv x CanPriceIncrease, and gold
    // g + g x (lv x GoldPriceAdjust) / 100 with g = GoldPriceInit + lv x GoldPriceIncrease,
    // worked out wide enough that no level gives a negative or wrapped amount.
    static ZrResourceSet PriceAt(const ReinforceStatSeriese& series, ZrResourceTypes pieceType,
                                 int32_t level);

private:
    ReinforceUpgradable(std::shared_ptr<framework::SecValueInt32> ownLevel,
                        const ReinforceStatSeriese& series, ZrResourceTypes pieceType);

    std::shared_ptr<framework::SecValueInt32> m_ownLevel;
    const ReinforceStatSeriese* m_series;
    ZrResourceTypes m_pieceType;
    std::unique_ptr<Upgradable> m_attUpg;
    std::unique_ptr<Upgradable> m_hpUpg;
};

}  // namespace game
