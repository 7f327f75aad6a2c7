#pragma once
// The captain's costumes and what their levels give: nine kinds of bonus to the captain or to
// every hero, the captain's revive time, and the revive countdown. All of it reads and writes
// the captain's saved record.

#include <cstdint>
#include <memory>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_ratio.h"
#include "game/balance/balance_types.h"
#include "game/balance/captain_costume_data.h"
#include "game/balance/hero_skin.h"
#include "game/core/upgradable.h"
#include "game/core/zr_resource.h"
#include "game/units/hero_status.h"

namespace game {

class Hero;

class CaptainModel {
public:
    static constexpr int32_t DataIndex = 1000;
    // Costume bonuses are kept over this denominator.
    static constexpr int32_t EffectRatio = 100000;

    static HeroStatus& Status();
    static framework::SecValueInt32& CostumeLevel(CaptainCostumeTypes cosType);
    static bool IsOpened(CaptainCostumeTypes cosType);
    static CaptainCostumeTypes CurrentCostume();

    // None for a costume the table lacks.
    static const CaptainCostumeDataRow* GetCostumeData(CaptainCostumeTypes cosType);
    static const HeroSkin* GetSkin(CaptainCostumeTypes cosType);
    static ZrResource CostumeOpenPrice(CaptainCostumeTypes cosType);
    // The costume's level line over its saved level: the bonus of a level and the gems of its
    // next level; the line ends before the first level whose bonus exceeds StatMax.
    static std::unique_ptr<Upgradable> GetUpgradable(CaptainCostumeTypes cosType);

    // Costume1 and Costume3 together.
    static framework::SecValueRatio GetHeroATTIncrease();
    static framework::SecValueRatio GetCaptainATTIncrease();
    static framework::SecValueRatio GetCaptainHPIncrease();
    static framework::SecValueRatio GetCaptainMoveSpeedIncrease();
    static framework::SecValueRatio GetCaptainReviveTimeDecrease();
    // Zero for the captain itself.
    static framework::SecValueRatio GetHeroEvadeIncrease(int32_t heroType);
    static framework::SecValueRatio GetHeroCriticalRateIncrease(int32_t heroType);
    static framework::SecValueRatio GetHeroMoveSpeedIncrease();
    // Costume7 for the captain, Costume11 for every other hero.
    static framework::SecValueRatio GetDefenceIncrease(int32_t heroType);

    // Seconds the captain waits after a fall: 5 s plus 0.2 s per gold level of attack and of HP,
    // shortened by Costume4's bonus and the captain's rune Visit effect, never below 0.
    static float GetReviveTime();
    // Counts the saved revive time down by a frame; it stops at 0.
    static void Update(float delta);

    // The captain's road into the dungeon fight, built with the dungeon's states: a captain in
    // the costume worn now setting out from its house's door on a row 540 to 679 below it; and,
    // after a fall, the revive countdown started and the fallen captain waiting in the village.
    static std::shared_ptr<Hero> PrepareDungeonCaptain();
    static void WaitForRevive(const std::shared_ptr<Hero>& captain);

    // The revive time of the last fall.
    static inline float ReviveTime = 0.0f;

private:
    static framework::SecValueRatio CostumeRatio(CaptainCostumeTypes cosType);
};

}  // namespace game
