#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/text/format.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_ratio.h"
#include "game/balance/balance_types.h"
#include "game/balance/captain_costume_data.h"
#include "game/balance/hero_skin.h"

namespace game {

// The captain's hero data for one costume: the costume's texts and look with the captain's fixed
// stat lines and traits. The captain has no build price and no generation time.
class CaptainDataRow {
public:
    static constexpr int32_t CaptainIndex = 1000;
    static constexpr int32_t CaptainType = 100;
    static constexpr int32_t CaptainTier = 100;
    static constexpr int32_t MeleeAttack = 0;
    static constexpr int32_t PhysicalDamage = 0;

    // Lines of five (StatInit, StatIncrease, PriceInit, PriceIncrease, ProfitPerLevel), three
    // (StatIncrease, PriceInit, PriceIncrease) and seven (ATTIncrease, HPIncrease, CanPriceInit,
    // CanPriceIncrease, GoldPriceInit, GoldPriceIncrease, GoldPriceAdjust) guarded numbers.
    using StatLine = std::array<framework::SecValueInt32, 5>;
    using SoulLine = std::array<framework::SecValueInt32, 3>;
    using ReinforceLine = std::array<framework::SecValueInt32, 7>;

    CaptainDataRow(CaptainCostumeTypes costumeType, const CaptainCostumeDataRow& costume,
                   int32_t availableSkills);

    const int32_t Index = CaptainIndex;
    const int32_t Type = CaptainType;
    const int32_t Tier = CaptainTier;
    const int32_t AttackType = MeleeAttack;
    const int32_t DamageType = PhysicalDamage;
    const std::string NameKey;
    const std::string DescKey;
    const framework::SecValueInt32 AttackRange;
    const framework::SecValueInt32 OpenGrade;
    // Defence = 25 / 100, read-only.
    const framework::SecValueRatio Defence;
    const std::array<HeroSkin, 2> Skins;
    const framework::SecValueInt32 MoveSpeed;
    const framework::SecValueInt32 BuildTime;
    // Seconds between attacks.
    const float AttackSpeed;
    const std::string WeaponName;
    const std::string PetName;
    const StatLine AttStat;
    const SoulLine ATTSoulStat;
    const StatLine HPStat;
    const SoulLine HPSoulStat;
    const ReinforceLine ReinforceStat;
    const framework::SecValueInt32 CriticalRate;
    const framework::SecValueInt32 CriticalDamageRatio;
    const framework::SecValueInt32 EvadeRate;
    const framework::SecValueInt32 GenTimeIncreaseByReinforce;
    const framework::SecValueInt32 OpenDecoScore;
    const std::array<framework::SecValueInt32, 2> OpenConditions;
    const int32_t PieceGotchaProbability;
    const int32_t PieceDropProbability;
    // "Cap01" .. "Cap11".
    const std::string MissileEffect;
    const framework::SecValueInt32 AvailableSkills;
    const CaptainCostumeTypes CostumeType;

    const HeroSkin& GetSkin(int32_t evolution) const { return Skins.at(static_cast<size_t>(evolution)); }
    // Bit skillType (mod 32) of AvailableSkills.
    bool IsAvailable(int32_t skillType) const;
    // The costume's description in the current language, its bonus filled in.
    std::string GetDescString(const engine::FormatArg& param) const;
};

}  // namespace game
