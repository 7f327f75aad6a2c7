#pragma once
// Every piece of music and every sound effect the game plays, by the index of its audio source.

#include <cstdint>

namespace game {

enum class SoundType : int32_t {
    GameBGM1 = 0,
    TowerBGM = 1,
    ButtonClick = 2,
    Payment = 3,
    TouchGold = 4,
    HeroReinforce = 5,
    HeroSoulUpgrades = 6,
    DungeonMonsterAttack = 7,
    TowerRewardExpand = 8,
    RaidBGM = 9,
    TowerFinished = 10,
    HeroPurchased = 11,
    DragonGrowl = 12,
    RewardTaken = 13,
    GotchaStart = 14,
    GotchaOpen = 15,
    ShopPurchase = 16,
    HeroBattleBGM = 17,
    // The count of sounds; also "no music".
    NumberOfSound = 18,
};

inline constexpr int32_t kSoundTypeCount = static_cast<int32_t>(SoundType::NumberOfSound);

}  // namespace game
