#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/values/sec_value_dice.h"
#include "framework/values/sec_value_int64.h"
#include "framework/values/sec_value_ratio.h"
#include "game/balance/balance_types.h"
#include "game/battle/hero_shield.h"
#include "game/battle/unit.h"
#include "game/battle/unit_hp_bar_port.h"
#include "game/battle/unit_stat.h"
#include "game/battle/unit_state_marks.h"
#include "game/items/rune_effects.h"
#include "game/units/hero_base.h"

namespace game {

// The battle unit of one hero or of the captain: the hero with the stat of the current battle,
// its HP, shield, rune effects, HP bar and view. Cheap to make: battles, popups, the hero cache
// and the towers' enemy copies each make their own.
class Hero : public Unit, public HeroBase {
public:
    explicit Hero(const HeroBase& hero);
    // The hero of a type and tier over its saved status (type Captain: the captain in the costume
    // worn now); none for a pair the tables or the stores do not have.
    static std::shared_ptr<Hero> Make(int32_t type, int32_t tier);
    // The hero of a hero index (1000: the captain in the costume worn now).
    static std::shared_ptr<Hero> MakeByIndex(int32_t heroIndex);
    // The captain in a costume, over the captain's status.
    static std::shared_ptr<Hero> MakeCaptain(CaptainCostumeTypes cosType);
    static std::shared_ptr<Hero> MakeCaptainWithCurrentCostume();
    // An enemy copy of the towers over a tower row's ATT and HP levels: no items, no runes.
    static std::shared_ptr<Hero> MakeTowerEnemy(int32_t type, int32_t tier,
                                                framework::SecValueInt32& attLevel,
                                                framework::SecValueInt32& hpLevel);
    // A new hero of the same type and tier.
    std::shared_ptr<Hero> Clone() const;
    // A hero just produced by its store, with its rune effects, as a novice on its way from the
    // novice area to the store (built with the dungeon's states); none for an unknown pair.
    static std::shared_ptr<Hero> MakeNovice(int32_t type, int32_t tier);
    // Fills the view pools: the figure of every costume of the captain and of every hero taken
    // once and given straight back (nothing without view makers). The unit model's loading asks
    // for it through its links.
    static void PrepareViews();

    // Unit operations.
    std::string Name() const override { return Data().Name(); }
    // The hero's figure, made on first use and again once the one it wore was given back.
    std::shared_ptr<UnitViewPort> View() override;
    void ChangeState(std::shared_ptr<UnitStateBase> state) override;
    void ShowHPBar(bool isRed) override;
    int64_t UnderAttack(int64_t damage) override;
    void Return() override;
    int64_t Damage() const override { return m_stat ? m_stat->Damage() : 0; }
    int64_t CurrentHP() const override { return m_curHP ? m_curHP->Value() : 0; }
    int64_t MaxHP() const override { return m_stat ? m_stat->HP() : 0; }
    void MakeStat(BattleStage stage) override;
    // Heroes are timed by AttackSpeed; this is always 0.
    float AttackDelay() const override { return 0.0f; }
    framework::SecValueDice Evade() override;
    framework::SecValueDice CriticalRate() override;
    framework::SecValueRatio CriticalPower() override;
    int32_t MoveSpeed() override;

    // The enemy stats of the towers for their stage (the row's fractions on the pure values) and
    // of the store-upgrade battle (less the damage it has already taken).
    void MakeStatForTowerEnemy(BattleStage stage, const framework::SecValueRatio& attManip,
                               const framework::SecValueRatio& hpManip);
    void MakeStatForStoreUpgradeEnemy(int32_t enemyATT, int64_t enemyHP, int64_t accumulatedDamage);

    // Seconds between two attacks.
    float AttackSpeed() const;
    framework::SecValueRatio GetDefence() const;
    // False while an enemy copy's state drives the hero: its runes and items do not count.
    bool RuneAndEquipmentAvailable() const;
    // Whether the captain's costume bonuses reach this hero now.
    bool NeedApplyCaptainBuff() const;

    // Re-runs the stat's stages: the revision (captain bonuses), the skill, the buff.
    void UpdateCaptainBuff(bool enable);
    void UpdateSkillEffect();
    void ApplyBuff();
    void Heal(int64_t amount);
    void Heal();
    void SetShield(std::shared_ptr<HeroShield> shield);
    void SetInvincible(bool invincible, int32_t count);
    void UpdateViewPet();
    // Falls: the HP bar goes, the death motion plays and the view goes back at its end.
    void Dead();
    // Leaves the battle alive: fades out over 1.5 s, then the view goes back.
    void Disappear();

    // The hero's rune effects, taken from its deck by the first MakeStat of a battle; a changed
    // deck shows in a new hero object.
    void SetRuneEffects(std::optional<game::RuneEffects> effects) { m_runeEffects = std::move(effects); }
    const std::optional<game::RuneEffects>& RuneEffects() const { return m_runeEffects; }
    const std::shared_ptr<HeroShield>& Shield() const { return m_shield; }
    bool HasShield() const { return m_shield && m_shield->IsRemain(); }
    bool ViewIsPrepared() const { return m_view != nullptr && !m_view->IsReturned(); }
    BattleStage Stage() const { return m_battleStage; }
    UnitStat* Stat() const { return m_stat.get(); }
    UnitStateTower* TowerState() const { return m_towerState; }
    UnitStateStoreUpgrade* StoreUpgradeState() const { return m_storeUpgradeState; }
    void SetHPBar(std::shared_ptr<UnitHPBarPort> bar) { m_hpBar = std::move(bar); }
    const std::shared_ptr<UnitHPBarPort>& HPBar() const { return m_hpBar; }

    // Every hero, type 0..12 and tier 0..4, passed to the handler when the condition holds (or
    // is absent); the opened ones only.
    static void IterateAllHeros(const std::function<bool(Hero&)>& condition,
                                const std::function<void(const std::shared_ptr<Hero>&)>& handler);
    static void IterateAllHeros(const std::function<bool(int32_t type, int32_t tier)>& condition,
                                const std::function<void(int32_t type, int32_t tier)>& handler);
    static void IterateOpenedHeros(const std::function<bool(Hero&)>& condition,
                                   const std::function<void(const std::shared_ptr<Hero>&)>& handler);
    static void IterateOpenedHeros(const std::function<bool(int32_t type, int32_t tier)>& condition,
                                   const std::function<void(int32_t type, int32_t tier)>& handler);

private:
    bool CountsRunes() const { return RuneAndEquipmentAvailable() && m_runeEffects.has_value(); }
    void ShowHP();
    std::function<void()> ReturnWhenDone();

    std::unique_ptr<UnitStat> m_stat;
    std::shared_ptr<UnitHPBarPort> m_hpBar;
    std::optional<game::RuneEffects> m_runeEffects;
    BattleStage m_battleStage = BattleStage::Dungeon;
    std::unique_ptr<framework::SecValueInt64> m_curHP;
    std::shared_ptr<HeroShield> m_shield;
    UnitStateTower* m_towerState = nullptr;
    UnitStateStoreUpgrade* m_storeUpgradeState = nullptr;
    float m_evadeRate = -100.0f;
    float m_criticalRate = -100.0f;
    std::optional<framework::SecValueRatio> m_criticalPower;
};

}  // namespace game
