#pragma once

#include "game/balance/balance_values.h"

namespace game {

// Challenge-tower and hard-tower constants.
class CommonHeader_ChallengeTower {
public:
    // Spent for each challenge-tower try.
    const ZrResource NeedKey = balance::Resource(ZrResourceTypes::TowerKey, 5);
    // Percent chance of a tower-key drop per fallen dungeon monster once the tower is open.
    const framework::SecValueFloat KeyDropProbability = balance::Float(18.0f);
    const framework::SecValueFloat KeyDropProbability_RepeatMode = balance::Float(8.0f);
    // Guide-mission count at which the tower opens.
    const framework::SecValueInt32 GuideMissionLimit = balance::Int(12);
    // Battle seconds at which phases 1..4 begin, and their effect multipliers.
    const balance::Ints PhaseTimes = balance::IntArray({20, 30, 40, 50});
    const balance::Ints PhaseEffects = balance::IntArray({2, 4, 6, 10});
    // Percent of attack speed gained per tower floor above 199.
    float AttackSpeedManipulator = 0.2f;
    const ZrResource HardTowerNeedKey = balance::Resource(ZrResourceTypes::HardTowerKey, 5);
    // The hard tower opens once tower floor + 1 reaches this.
    const framework::SecValueInt32 HardTowerCondition = balance::Int(300);
    // Server seconds per generated hard-tower key.
    const framework::SecValueInt32 HardTowerKeyGenTime = balance::Int(300);

    // Two keys while the ticket-and-key buff runs, else one.
    ZrResource KeyDropAmount() const;
    // Never while the keys held reach the capacity; otherwise a percent test.
    bool TestDrop(bool isNormalMode) const;
    bool CanEnterTrainingTower() const;
    // The tower keys or the hard-tower keys held (at least one) reach their capacity, so drops
    // are lost until some are spent: the main menu's notice.
    static bool KeysAtCapacity();
};

// World raid constants.
class CommonHeader_Raid {
public:
    const ZrResource NeedTicket = balance::Resource(ZrResourceTypes::RaidTicket, 5);
    const framework::SecValueFloat TicketDropProbability = balance::Float(22.0f);
    const framework::SecValueFloat TicketDropProbability_RepeatMode = balance::Float(9.0f);
    const framework::SecValueInt32 GuideMissionLimit = balance::Int(23);
    // Seconds of a raid battle.
    const framework::SecValueInt32 BattleTime = balance::Int(60);
    const framework::SecValueDice HeroKnockBackRatio = balance::Dice(30.0f);
    const framework::SecValueInt32Range HeroKnockbackDistance{50, 200};

    ZrResource TicketDropAmount() const;
    bool TestDrop(bool isNormalMode) const;
    bool CanEnterHuntingRaid() const;
};

}  // namespace game
