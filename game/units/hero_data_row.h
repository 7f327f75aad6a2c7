#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/data/row_reader.h"
#include "framework/text/language_free_text.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_range.h"
#include "framework/values/sec_value_ratio.h"
#include "game/balance/captain_data_row.h"
#include "game/balance/hero_skin.h"
#include "game/core/zr_resource.h"
#include "game/units/stat_series.h"

namespace game {

// One hero of the hero table (or the captain in one costume): identity, price, texts, looks,
// stat lines and traits. Rows do not change once read; only the cached generation time and the
// store label are filled in later, on first use.
class HeroDataRow {
public:
    // How many columns of skill flags a row ends with.
    static constexpr int32_t NumberOfSkillFlags = 12;
    // A reinforce level never lengthens the generation time beyond 1100 % more.
    static constexpr int32_t MaxGenTimeIncreasePercent = 1100;

    // Reads one row of "Data/Hero" in column order; the tier is left at -1 for the table to set.
    static std::unique_ptr<HeroDataRow> Read(framework::RowReader& reader);
    // The captain's row in one costume.
    explicit HeroDataRow(const CaptainDataRow& captain);

    HeroDataRow(const HeroDataRow&) = delete;
    HeroDataRow& operator=(const HeroDataRow&) = delete;

    int32_t Index = -1;
    int32_t Type = 0;
    int32_t Tier = -1;
    int32_t AttackType = 0;
    int32_t DamageType = 0;
    framework::SecValueInt32 AttackRange;
    framework::SecValueInt32 OpenGrade;
    framework::SecValueInt32 MoveSpeed;
    // Kept with the row; nothing reads it.
    framework::SecValueInt32 BuildTime;
    // Seconds between attacks.
    float AttackSpeed = 1.0f;
    std::string WeaponName;
    std::string PetName;
    StatSeries AttStat;
    SoulUpgradeStatSeriese ATTSoulStat;
    StatSeries HPStat;
    SoulUpgradeStatSeriese HPSoulStat;
    ReinforceStatSeriese ReinforceStat;
    framework::SecValueInt32 CriticalRate;
    framework::SecValueInt32 CriticalDamageRatio;
    framework::SecValueInt32 EvadeRate;
    // Generation-time percent added per reinforce level.
    framework::SecValueInt32 GenTimeIncreaseByReinforce;
    framework::SecValueInt32 OpenDecoScore;
    // Reinforce levels required of the next lower tier and of the second lower tier.
    std::array<framework::SecValueInt32, 2> OpenConditions;
    int32_t PieceGotchaProbability = 0;
    int32_t PieceDropProbability = 0;
    std::string MissileEffect;
    // Bit t set: the hero may equip skill type t.
    framework::SecValueInt32 AvailableSkills;

    const std::string& NameKey() const { return m_name.Key(); }
    std::string Name() const { return m_name.Get(); }
    std::string Desc() const { return m_desc.Get(); }
    // The label of the hero type's store ("CatTowerName<type>").
    std::string StoreName() const;
    // A copy of the price of opening the hero; none for a row without one (the captain).
    std::optional<ZrResource> BuildPrice() const;
    framework::SecValueRatio Defence() const { return m_defence.Clone(); }
    // The look of an evolution step; step 0's for a step outside 0..1.
    const HeroSkin& GetSkin(int32_t evol) const;
    bool IsAvailable(int32_t skillType) const;
    // The generation time range in milliseconds at a reinforce level: the table's range at level 0
    // or below, else stretched by min(level x GenTimeIncreaseByReinforce, 1100) + 100 percent.
    framework::SecValueInt32Range GenTime(int32_t reinforceLevel) const;

private:
    HeroDataRow(std::string nameKey, std::string descKey, int32_t defencePercent, int32_t genTimeMin,
                int32_t genTimeMax);

    std::optional<ZrResource> m_buildPrice;
    mutable framework::LanguageFreeText m_name;
    mutable framework::LanguageFreeText m_desc;
    mutable std::optional<framework::LanguageFreeText> m_towerName;
    framework::SecValueRatio m_defence;
    framework::SecValueInt32Range m_genTime;
    mutable int32_t m_lastCalculatedGenTimeLevel = -1;
    mutable framework::SecValueInt32Range m_lastCalculatedGenTime{0, 0};
    std::array<HeroSkin, 2> m_skins;
};

}  // namespace game
