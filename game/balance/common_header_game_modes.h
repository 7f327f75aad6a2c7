#pragma once
// Constants of the store-upgrade battles, the world battles, the war tower and the battle passes.

#include <array>
#include <cstdint>
#include <vector>

#include "game/balance/balance_types.h"
#include "game/balance/balance_values.h"

namespace game {

class CommonHeader_HouseUpgrade {
public:
    // A store upgrade of level L gives its heroes the HP ratio L x this / 100.
    const framework::SecValueInt32 EffectIncrease = balance::Int(20);
    // Percent of the row's price each further try of the same upgrade adds.
    const framework::SecValueInt32 TryPriceIncreaseRatio = balance::Int(50);
    // Attack interval of a store-upgrade enemy = this x its own attack-speed value.
    float EnemyAttackSpeed = 3.0f;
    // Store-upgrade battles open once dungeon floor + 1 reaches this.
    const framework::SecValueInt32 Condition = balance::Int(200);

    // Gold of try number `tries` of an upgrade whose row costs rowPrice:
    // rowPrice x (1 + 0.5 x (tries - 1)), in integer arithmetic.
    ZrResource TryPrice(int32_t tries, int64_t rowPrice) const;
    bool CanEnter() const;
};

// Reward slots 0..3: hero pieces, fame coins, tower keys, raid tickets.
class CommonHeader_WorldBattle {
public:
    static constexpr int32_t RewardSlots = 4;

    const framework::SecValueInt32 HeroPieceBaseRewards = balance::Int(3000);
    const framework::SecValueInt32 HeroCoinBaseRewards = balance::Int(200000);
    const framework::SecValueInt32 TowerKeyBaseRewards = balance::Int(5000);
    const framework::SecValueInt32 RaidTicketBaseRewards = balance::Int(5000);
    const framework::SecValueInt32 HeroPieceMaxRewards = balance::Int(20);
    const framework::SecValueInt32 HeroCoinMaxRewards = balance::Int(500);
    const framework::SecValueInt32 TowerKeyMaxRewards = balance::Int(50);
    const framework::SecValueInt32 RaidTicketMaxRewards = balance::Int(50);
    // Server seconds after the last first-world clear before the next challenge.
    const framework::SecValueInt32 ChallengeTimeLimit = balance::Int(1200);
    // The world battle opens once dungeon floor + 1 reaches this.
    const framework::SecValueInt32 DungeonFloorCondition = balance::Int(150);
    // Pet pieces the second world's pet draw needs, by PetPieceType.
    const balance::Ints PetPiecesForGacha = balance::IntArray({200, 200, 200, 200});

    bool CanEnterWorldBattle() const;
    // Slot 0: a uniform choice among the captain's pieces and each opened hero's pieces.
    ZrResourceTypes GetRewardType(int32_t idx) const;
    int32_t GetBaseReward(int32_t idx) const;
    // The slot's cap; nullptr for another slot.
    const framework::SecValueInt32* GetMax(int32_t idx) const;
    const framework::SecValueInt32* NeedPetPiece(int32_t type) const;
};

class CommonHeader_WarTower {
public:
    // Opens once dungeon floor + 1 reaches this.
    const framework::SecValueInt32 Condition = balance::Int(300);
    // Server seconds after a tier's last play before it can be played again.
    const framework::SecValueInt32 TimeLimit = balance::Int(1200);
    // Plays per tier per day.
    const framework::SecValueInt32 TryLimit = balance::Int(5);
    // Red-stone powder per red stone, and red stones per full measure.
    const framework::SecValueInt32 RewardNeed = balance::Int(200);
    const framework::SecValueInt32 RewardGain = balance::Int(1);
    const framework::SecValueInt32 ZombieMovingSpeed = balance::Int(80);
};

// The three battle passes: pass 1 counts the dungeon floor, pass 2 the tower floor, pass 3 raids.
// Column 0 of each row is the free reward, columns 1 and 2 those of a bought pass.
class CommonHeader_BattlePass {
public:
    CommonHeader_BattlePass();

    const balance::Ints Pass1Conditions =
        balance::IntArray({50,   100,  150,  200,  300,  400,  500,  600,  700,  800,  900,  1000, 1100,
                           1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2100, 2300, 2500});
    const balance::Ints Pass2Conditions =
        balance::IntArray({10,  20,  30,  40,  50,  70,  100, 120, 150, 170, 200, 250, 300,
                           350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900});
    const balance::Ints Pass3Conditions =
        balance::IntArray({30,   60,   90,   120,  150,  210,  300,  360,  450,  510,  600,  750, 900,
                           1050, 1200, 1350, 1500, 1650, 1800, 1950, 2100, 2250, 2400, 2550, 2700});
    // 25 rows of three amounts: seconds for AutoTouch, draws for the draw rewards.
    const std::vector<balance::Ints> Pass1Amounts;
    const std::vector<balance::Ints> Pass2Amounts;
    const std::vector<balance::Ints> Pass3Amounts;
    const std::array<std::array<BattlePassRewardType, 3>, 3> RewardTypes{{
        {BattlePassRewardType::AutoTouch, BattlePassRewardType::Gem, BattlePassRewardType::Soul},
        {BattlePassRewardType::Soul, BattlePassRewardType::Gem, BattlePassRewardType::PremiumRuneGacha},
        {BattlePassRewardType::Soul, BattlePassRewardType::Gem, BattlePassRewardType::PremiumEquipGacha},
    }};
};

}  // namespace game
