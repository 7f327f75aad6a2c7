#pragma once

#include "game/balance/balance_values.h"

namespace game {

// Dungeon constants.
class CommonHeader_Dungeon {
public:
    // Seconds the normal fight gives to clear a floor.
    const framework::SecValueInt32 ClearConditionTime = balance::Int(30);
    // Most soul drops lying in the dungeon at once.
    const framework::SecValueInt32 SoulDropMax = balance::Int(15);
    // Real seconds since the last soul drop after which a drop needs no bonus roll.
    const framework::SecValueInt32 SoulDropTimeLimit = balance::Int(120);
    const framework::SecValueDice SoulDropRate = balance::Dice(1.8f);
    const framework::SecValueDice SoulDropBonusRate = balance::Dice(3.0f);
    // Paid taps and automatic-touch payments per second at most.
    const framework::SecValueInt32 MaximumTouchGoldCountPerSecondForTouch = balance::Int(4);
    const framework::SecValueInt32 MaximumTouchGoldCountPerSecondForBuff = balance::Int(4);
    // Gold of one tap: base + per floor x (dungeon floor + 1) + the bought touch-gold bonus.
    const framework::SecValueFloat TouchGoldBase = balance::Float(14.0f);
    const framework::SecValueFloat TouchGoldPerFloor = balance::Float(1.0f);
    // Hero-piece drop chances: floor time ran out or last floor; cleared in time; repeat mode.
    const framework::SecValueDice PieceDropProbability = balance::Dice(50.0f);
    const framework::SecValueDice PieceDropProbability_Clear = balance::Dice(100.0f);
    const framework::SecValueDice PieceDropProbability_Repeat = balance::Dice(25.0f);
    // Hits ignored by a hero entering the fight while the barrier buff runs.
    const framework::SecValueInt32 BarrierBuffCount = balance::Int(2);
    // Percent of a monster's damage that reaches a hero still moving through the dungeon.
    const framework::SecValueInt32 MonsterDamageDecrease = balance::Int(50);
    const framework::SecValueInt32 RepeatModeMaxChance = balance::Int(10);
    const framework::SecValueRatio RepeatModeATT = balance::Ratio(80, 100);
    const framework::SecValueRatio RepeatModeHP = balance::Ratio(30, 100);
};

}  // namespace game
