#pragma once

#include <cstdint>
#include <memory>

#include "framework/values/sec_value_int64.h"
#include "framework/values/sec_value_ratio.h"
#include "framework/values/stat_value.h"
#include "game/battle/unit_stat.h"
#include "game/units/hero_base.h"

namespace game {

// The stages of a hero's or the captain's damage and HP, applied in this order.
enum class HeroStatStage : int32_t { Base = 0, Revision = 1, Buff = 2, Skill = 3 };

// The battle stat of a hero: levels, reinforce, soul upgrades, store and village upgrades
// (Base); runes, equipment, research and the captain's bonus (Revision); the hero-damage buff in
// the dungeon (Buff); the equipped skill (Skill). The damage read is a quarter of the staged
// value. The hero object must outlive its stat.
class HeroStat : public UnitStat {
public:
    // A captain stat for the captain's row, a hero stat otherwise.
    static std::unique_ptr<UnitStat> Make(HeroBase& hero, BattleStage stage);
    // An enemy of the challenge or hard tower: pure damage and HP raised by the row's fractions.
    static std::unique_ptr<UnitStat> MakeTowerEnemy(const HeroBase& enemy, BattleStage stage,
                                                    const framework::SecValueRatio& attManip,
                                                    const framework::SecValueRatio& hpManip);
    // An enemy of a store-upgrade battle with the row's damage and HP; none for the captain.
    static std::unique_ptr<UnitStat> MakeStoreUpgradeEnemy(const HeroBase& hero, int32_t enemyATT,
                                                           int64_t enemyHP);

    HeroStat(HeroBase& hero, BattleStage stage);

    int64_t Damage() override;
    int64_t HP() override { return m_hp.Value(); }
    void ApplyRevisions() override;
    void ApplyBuff() override;
    void ApplySkills();
    void ApplyBaseUpgrades();

    bool StoreUpgradeApplied = false;

    // The staged values before the damage reduction (for views and tests).
    const framework::StatValue& StagedDamage() const { return m_damage; }
    const framework::StatValue& StagedHP() const { return m_hp; }

private:
    HeroStat(BattleStage stage, int64_t damage, int64_t hp);

    framework::StatValue m_damage;
    framework::StatValue m_hp;
    bool m_bWasATTBuffActivated = false;
    int64_t m_prevDamage = -1;
    framework::SecValueInt64 m_manipulatedDamage;
    HeroBase* m_hero = nullptr;
};

// The battle stat of the captain: the hero stat's stages without the store upgrade and the buff,
// with the captain's own costume bonuses in its revision.
class CaptainStat : public UnitStat {
public:
    CaptainStat(HeroBase& captain, BattleStage stage);

    int64_t Damage() override;
    int64_t HP() override { return m_hp.Value(); }
    void ApplyRevisions() override;
    void ApplyBuff() override {}
    void ApplySkills();
    void ApplyBaseUpgrades();

    const framework::StatValue& StagedDamage() const { return m_damage; }
    const framework::StatValue& StagedHP() const { return m_hp; }

private:
    framework::StatValue m_damage;
    framework::StatValue m_hp;
    int64_t m_prevDamage = -1;
    framework::SecValueInt64 m_manipulatedDamage;
    HeroBase* m_hero;
};

}  // namespace game
