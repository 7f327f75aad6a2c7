/*
 * Builds heroes, captains and enemy copies from data rows and carries their HP, derived rates and
 * view through a battle. One of the MakeStat methods must run before a hero has HP to lose.
 * UnderAttack then takes a hit through the dungeon barrier, the defence and the shield, in that
 * order, before HP, and calls Dead when none is left. Evade and critical rates are cached with the
 * runes included, while the captain's bonus is added on each call because it depends on the stage
 * and on where the captain is.
 */
#include "game/battle/hero.h"

#include <vector>

#include "game/battle/hero_stat.h"
#include "game/battle/unit_state_base.h"
#include "game/battle/unit_view_makers_port.h"
#include "game/items/rune_deck.h"
#include "game/items/rune_status.h"
#include "game/units/captain_model.h"
#include "game/units/captain_status.h"
#include "game/units/hero_status_holder.h"
#include "game/units/hero_store_status.h"
#include "game/units/hero_types.h"
#include "game/units/unit_model.h"

namespace game {
namespace {

using framework::SecValueRatio;

bool IsCaptainInDungeon() {
    return UnitModel::Instance().Links().IsCaptainInDungeon();
}

}  // namespace

Hero::Hero(const HeroBase& hero) : HeroBase(hero) {
    ActivatedSkill = HeroSkillType::ActiveEnd;
}

std::shared_ptr<Hero> Hero::Make(int32_t type, int32_t tier) {
    // For the captain the tier is ignored; the costume worn now picks the row.
    if (type == CaptainTypeValue) {
        return MakeCaptainWithCurrentCostume();
    }
    std::shared_ptr<HeroBase> base = HeroBase::Make(type, tier);
    return base ? std::make_shared<Hero>(*base) : nullptr;
}

std::shared_ptr<Hero> Hero::MakeByIndex(int32_t heroIndex) {
    const HeroDataRow* row = UnitModel::Instance().GetData(heroIndex);
    return row ? Make(row->Type, row->Tier) : nullptr;
}

std::shared_ptr<Hero> Hero::MakeCaptain(CaptainCostumeTypes cosType) {
    const HeroDataRow* row = UnitModel::Instance().GetCaptainData(cosType);
    if (!row) {
        return nullptr;
    }
    return std::make_shared<Hero>(HeroBase(*row, HeroStatusHolder::Over(CaptainModel::Status())));
}

std::shared_ptr<Hero> Hero::MakeCaptainWithCurrentCostume() {
    return MakeCaptain(CaptainModel::CurrentCostume());
}

std::shared_ptr<Hero> Hero::MakeTowerEnemy(int32_t type, int32_t tier, framework::SecValueInt32& attLevel,
                                           framework::SecValueInt32& hpLevel) {
    const HeroDataRow* row = UnitModel::Instance().GetData(type, tier);
    if (!row) {
        return nullptr;
    }
    auto enemy = std::make_shared<Hero>(HeroBase(*row, HeroStatusHolder::OverTowerRow(attLevel, hpLevel)));
    // An empty set rather than null: MakeStat looks for the player's rune deck only while this
    // pointer is null, so the enemy does not pick up the player's runes.
    enemy->m_runeEffects = RuneEffects::MakeEmpty();
    return enemy;
}

std::shared_ptr<Hero> Hero::Clone() const {
    // Only type and tier carry over. HP, stat, stage and shield do not, and a captain's clone
    // wears the costume current at this moment.
    return Make(Type(), Tier());
}

void Hero::PrepareViews() {
    if (!UnitViewMakers::IsInstalled()) {
        return;
    }
    std::vector<std::shared_ptr<Hero>> heroes;
    for (int32_t costume = 0; costume < static_cast<int32_t>(CaptainCostumeTypes::NumberOfCostumes);
         ++costume) {
        heroes.push_back(MakeCaptain(static_cast<CaptainCostumeTypes>(costume)));
    }
    for (int32_t type = 0; type < NumberOfHeroTypes; ++type) {
        for (int32_t tier = 0; tier < NumberOfHeroTiers; ++tier) {
            heroes.push_back(Make(type, tier));
        }
    }
    for (const std::shared_ptr<Hero>& hero : heroes) {
        // View makes the view and Return gives it straight back, so the loop holds one at a time.
        // Pairs without a row are null and skipped.
        if (hero && hero->View()) {
            hero->Return();
        }
    }
}

std::shared_ptr<UnitViewPort> Hero::View() {
    // A view given back behind the hero's back (a popup's grid reusing its cell) is never shown
    // again: the hero wears a new one.
    if (!m_view || m_view->IsReturned()) {
        m_view = UnitViewMakers::Current().MakeHero(*this);
    }
    return m_view;
}

void Hero::ChangeState(std::shared_ptr<UnitStateBase> state) {
    Unit::ChangeState(std::move(state));
    // These casts are null unless the new state is of that kind. They point into m_curState
    // without owning it, so each state change must refresh them.
    m_towerState = dynamic_cast<UnitStateTower*>(m_curState.get());
    m_storeUpgradeState = dynamic_cast<UnitStateStoreUpgrade*>(m_curState.get());
}

bool Hero::RuneAndEquipmentAvailable() const {
    // False only for an enemy copy in a tower or store upgrade state; a hero in another state, or
    // in none, passes.
    return !(m_towerState && m_towerState->IsEnemy) && !(m_storeUpgradeState && m_storeUpgradeState->IsEnemy);
}

bool Hero::NeedApplyCaptainBuff() const {
    // Store upgrade fights, enemy copies and the captain itself are ruled out first. Of the
    // remaining cases, stage None gets no buff, the dungeon needs the captain there, and other
    // stages grant it.
    if (m_storeUpgradeState || m_battleStage == BattleStage::StoreUpgradeBattle ||
        !RuneAndEquipmentAvailable() || IsCaptain()) {
        return false;
    }
    if (m_battleStage == BattleStage::None) {
        return false;
    }
    if (m_battleStage == BattleStage::Dungeon) {
        return IsCaptainInDungeon();
    }
    return true;
}

float Hero::AttackSpeed() const {
    if (CountsRunes()) {
        const int64_t a = static_cast<int64_t>(Data().AttackSpeed * 10000.0f);
        const int64_t b = m_runeEffects->Ratio(RuneExtraAttribute::AttackSpeed).Get(a);
        if (b > 0) {
            // The rune's share is subtracted, in ten-thousandths: 1.5 with a 10% rune becomes
            // 15000 - 1500 = 13500, or 1.35.
            return static_cast<float>(a - b) / 10000.0f;
        }
    }
    return Data().AttackSpeed;
}

framework::SecValueDice Hero::Evade() {
    // A negative value means not computed yet. The result, runes included, is then reused until
    // the field is negative again.
    if (m_evadeRate < 0.0f) {
        float e = static_cast<float>(Data().EvadeRate.Value());
        if (CountsRunes()) {
            const int32_t v = m_runeEffects->Ratio(RuneExtraAttribute::Evade).Value(1000);
            if (v > 0) {
                // The rune counts in tenths of the rate's unit: a rate of 5 and a rune value of 12
                // give (50 + 12) / 10 = 6.2.
                e = (e * 10.0f + static_cast<float>(v)) / 10.0f;
            }
        }
        m_evadeRate = e;
    }
    float bonus = 0.0f;
    if (NeedApplyCaptainBuff()) {
        // Brings the bonus to the scale of the cached rate: 250 out of 10000 becomes 2.5.
        bonus = static_cast<float>(CaptainModel::GetHeroEvadeIncrease(Type()).Value(10000)) / 100.0f;
    }
    return framework::SecValueDice(bonus + m_evadeRate, 10000);
}

framework::SecValueDice Hero::CriticalRate() {
    if (m_criticalRate < 0.0f) {
        const int32_t rune =
            CountsRunes() ? m_runeEffects->Ratio(RuneExtraAttribute::CriticalRate).Value(100000) : 0;
        // Row and rune both count in thousandths here, so 3000 and 1500 add up to 4.5.
        m_criticalRate = static_cast<float>(rune + Data().CriticalRate.Value()) / 1000.0f;
    }
    float bonus = 0.0f;
    if (NeedApplyCaptainBuff()) {
        bonus = static_cast<float>(CaptainModel::GetHeroCriticalRateIncrease(Type()).Value(10000)) / 100.0f;
    }
    return framework::SecValueDice(bonus + m_criticalRate, 10000);
}

SecValueRatio Hero::CriticalPower() {
    if (!m_criticalPower) {
        // Scaled by ten to match the rune's thousandths: a row value of 150 becomes 1500, and a
        // rune of 200 makes it 1700 out of 1000.
        int32_t p = Data().CriticalDamageRatio.Value() * 10;
        if (CountsRunes()) {
            const int32_t rune = m_runeEffects->Ratio(RuneExtraAttribute::CriticalPower).Value(1000);
            if (rune > 0) {
                p += rune;
            }
        }
        m_criticalPower = SecValueRatio(p, 1000);
    }
    // A clone, so that a caller adding to the ratio does not change the cached one.
    return m_criticalPower->Clone();
}

int32_t Hero::MoveSpeed() {
    int64_t m = Data().MoveSpeed.Value();
    if (CountsRunes()) {
        m = m_runeEffects->Ratio(RuneExtraAttribute::MoveSpeed).GetAndAdd(m);
    }
    // The captain's increase applies to the speed with runes, so the two compound: 100 with 10%
    // from each goes to 110 and then 121.
    if (NeedApplyCaptainBuff()) {
        m = CaptainModel::GetHeroMoveSpeedIncrease().GetAndAdd(m);
    }
    return static_cast<int32_t>(m);
}

SecValueRatio Hero::GetDefence() const {
    if (m_battleStage == BattleStage::None) {
        return SecValueRatio::Identity();
    }
    SecValueRatio defence = Data().Defence();
    // Enemy copies fight with their row's defence alone: no bonus of the player's captain.
    if (RuneAndEquipmentAvailable() && (m_battleStage != BattleStage::Dungeon || IsCaptainInDungeon())) {
        defence.Add(CaptainModel::GetDefenceIncrease(Type()));
    }
    return defence;
}

void Hero::MakeStat(BattleStage stage) {
    // Effects once found are kept for later stages; a hero without a deck is looked up again at
    // the next call.
    if (stage != BattleStage::None && !m_runeEffects) {
        if (const RuneDeck* deck = RuneStatus::Instance().GetDeck(HeroIndex())) {
            m_runeEffects = deck->Effects();
        }
    }
    // Set before the stat is made, because NeedApplyCaptainBuff and GetDefence answer from this
    // field.
    m_battleStage = stage;
    m_stat = HeroStat::Make(*this, stage);
    // Each call starts the hero at full HP and alive, whatever was left from the stage before.
    m_curHP = std::make_unique<framework::SecValueInt64>(m_stat->HP());
    IsAlive = true;
}

void Hero::MakeStatForTowerEnemy(BattleStage stage, const SecValueRatio& attManip,
                                 const SecValueRatio& hpManip) {
    m_stat = HeroStat::MakeTowerEnemy(*this, stage, attManip, hpManip);
    m_curHP = std::make_unique<framework::SecValueInt64>(m_stat->HP());
    IsAlive = m_curHP->Value() > 0;
}

void Hero::MakeStatForStoreUpgradeEnemy(int32_t enemyATT, int64_t enemyHP, int64_t accumulatedDamage) {
    m_stat = HeroStat::MakeStoreUpgradeEnemy(*this, enemyATT, enemyHP);
    // Without a stat the old HP must go too; Heal and ApplyBuff then do nothing.
    if (!m_stat) {
        m_curHP.reset();
        IsAlive = false;
        return;
    }
    // Damage dealt already counts from the start: 1000 HP with 300 accumulated begins at 700, and
    // with 1000 or more the enemy begins dead.
    m_curHP = std::make_unique<framework::SecValueInt64>(m_stat->HP() - accumulatedDamage);
    IsAlive = m_curHP->Value() > 0;
}

void Hero::UpdateCaptainBuff(bool) {
    // The flag makes no difference here: the revisions are applied again whether the buff starts
    // or stops.
    if (m_stat) {
        m_stat->ApplyRevisions();
    }
}

void Hero::UpdateSkillEffect() {
    // ApplySkills is reached through the two concrete stat types, so another kind of stat, or
    // none, is left as it is.
    if (auto* hero = dynamic_cast<HeroStat*>(m_stat.get())) {
        hero->ApplySkills();
    } else if (auto* captain = dynamic_cast<CaptainStat*>(m_stat.get())) {
        captain->ApplySkills();
    }
}

void Hero::ApplyBuff() {
    if (m_stat && m_curHP) {
        m_stat->ApplyBuff();
        // Applying a buff also refills HP to the maximum that results from it.
        m_curHP->SetValue(m_stat->HP());
    }
}

void Hero::ShowHP() {
    if (m_hpBar) {
        m_hpBar->SetProgress(MaxHP(), CurrentHP());
    }
}

void Hero::Heal(int64_t amount) {
    if (!m_curHP) {
        return;
    }
    // Capped at the maximum: 900 + 300 with a maximum of 1000 gives 1000.
    m_curHP->SetValue(std::min(m_curHP->Value() + amount, MaxHP()));
    ShowHP();
}

void Hero::Heal() {
    if (!m_curHP) {
        return;
    }
    m_curHP->SetValue(MaxHP());
    ShowHP();
}

void Hero::SetShield(std::shared_ptr<HeroShield> shield) {
    m_shield = std::move(shield);
    if (!m_hpBar) {
        return;
    }
    // A null shield takes the old one away, and the bar goes back to showing HP.
    if (m_shield) {
        m_hpBar->SetShieldProgress(m_shield->Progress());
    } else {
        ShowHP();
    }
}

void Hero::SetInvincible(bool invincible, int32_t count) {
    if (m_hpBar) {
        m_hpBar->SetInvincible(invincible, count);
    }
}

int64_t Hero::UnderAttack(int64_t damage) {
    int64_t current = CurrentHP();
    if (current <= 0) {
        return current;
    }
    if (auto* dungeon = dynamic_cast<DungeonInvincibility*>(m_curState.get())) {
        if (dungeon->IsInvincible()) {
            // Time is used up before hits: while it runs, an absorbed hit costs nothing, and
            // afterwards each one takes 1 off the count.
            if (dungeon->InvincibleTime() <= 0) {
                dungeon->InvincibleCount -= 1;
            }
            dungeon->UpdateInvincibleInfo();
            return current;
        }
        dungeon->UpdateInvincibleInfo();
    }
    // Defence comes off before the shield: at 20%, a hit of 500 leaves 400 for the shield and HP.
    int64_t taken = damage - GetDefence().Get(damage);
    if (m_shield && m_shield->IsRemain()) {
        // What the shield returns replaces the damage, so only that part can reach HP.
        taken = m_shield->UnderAttack(taken);
        if (m_shield->IsRemain()) {
            if (m_hpBar) {
                m_hpBar->SetShieldProgress(m_shield->Progress());
            }
        } else if (taken <= 0) {
            // The shield ended on this hit with nothing left over. The block below will not run,
            // so the bar is switched back to HP here.
            ShowHP();
            return current;
        }
    }
    if (taken > 0) {
        // A hit equal to the remaining HP kills. HP is then set to 0 rather than to a negative
        // number.
        if (taken < current) {
            current -= taken;
            m_curHP->SetValue(current);
        } else {
            m_curHP->SetValue(0);
            current = 0;
            // Dead gives the bar back and clears it, so the ShowHP below finds none.
            Dead();
        }
        IsAlive = current > 0;
        ShowHP();
    }
    return current;
}

void Hero::ShowHPBar(bool isRed) {
    if (!m_hpBar) {
        // The bar is made once and reused until Dead clears it. If the maker gives none, the hero
        // simply has no bar.
        m_hpBar = UnitViewMakers::Current().MakeHPBar();
        if (!m_hpBar) {
            return;
        }
    }
    m_hpBar->SetActive(true);
    m_hpBar->Setup(View().get(), {0.0f, -16.0f, 0.0f}, isRed, false);
    m_hpBar->SetProgress(MaxHP(), CurrentHP());
    m_hpBar->Refresh();
    const auto* stat = dynamic_cast<const HeroStat*>(m_stat.get());
    // Another kind of stat makes the cast null, and the bar then gets no store upgrade level.
    if (stat && stat->StoreUpgradeApplied) {
        if (const auto progress = UnitModel::Instance().Links().StoreUpgrade(Type())) {
            m_hpBar->SetStoreUpgrade(progress->Level);
        }
    }
}

std::function<void()> Hero::ReturnWhenDone() {
    // Weak both ways: the view keeps this callback until its motion ends.
    std::weak_ptr<Unit> self = weak_from_this();
    // Remembers the view worn now, so that a view put on before the motion ends is not given back
    // in its place.
    std::weak_ptr<UnitViewPort> weakView = m_view;
    return [self, weakView] {
        std::shared_ptr<UnitViewPort> view = weakView.lock();
        if (!view) {
            return;
        }
        std::shared_ptr<Unit> unit = self.lock();
        // The cast holds because self was taken from a Hero. Comparing views tells whether the
        // hero still wears the one whose motion ended.
        if (unit && static_cast<Hero&>(*unit).m_view == view) {
            unit->Return();
        } else {
            // The hero is gone or wears another view by now: only this one goes back.
            view->WaitingMotion();
            view->Return();
        }
    };
}

void Hero::Dead() {
    // The bar goes at once, while the view stays until its death motion ends and the callback
    // returns it.
    if (m_hpBar) {
        m_hpBar->Return();
        m_hpBar.reset();
    }
    if (m_view) {
        m_view->DeadMotion(ReturnWhenDone());
    }
}

void Hero::Disappear() {
    // The hero stops counting as alive before the motion begins, though its HP is not changed.
    IsAlive = false;
    if (auto view = std::dynamic_pointer_cast<HeroUnitViewPort>(m_view)) {
        view->Disappear("idle", 1.5f, ReturnWhenDone());
    }
}

void Hero::Return() {
    // A view already given back may be in use elsewhere, so it is only let go, without touching
    // its motion or returning it twice.
    if (m_view && m_view->IsReturned()) {
        m_view.reset();
    }
    if (m_view) {
        m_view->WaitingMotion();
        m_view->Return();
        m_view.reset();
    }
}

void Hero::UpdateViewPet() {
    // Looks at m_view and not View(), so a hero without a view is not given one just for its pet.
    if (auto view = std::dynamic_pointer_cast<HeroUnitViewPort>(m_view)) {
        view->PetVisible(Status().Pet() != nullptr);
    }
}

void Hero::IterateAllHeros(const std::function<bool(Hero&)>& condition,
                           const std::function<void(const std::shared_ptr<Hero>&)>& handler) {
    for (int32_t type = 0; type < NumberOfHeroTypes; ++type) {
        for (int32_t tier = 0; tier < NumberOfHeroTiers; ++tier) {
            // Each pair gets a new hero, which the handler may keep through its shared pointer.
            std::shared_ptr<Hero> hero = Make(type, tier);
            if (hero && (!condition || condition(*hero))) {
                handler(hero);
            }
        }
    }
}

void Hero::IterateAllHeros(const std::function<bool(int32_t, int32_t)>& condition,
                           const std::function<void(int32_t, int32_t)>& handler) {
    for (int32_t type = 0; type < NumberOfHeroTypes; ++type) {
        for (int32_t tier = 0; tier < NumberOfHeroTiers; ++tier) {
            // Unlike the overload above, this one needs a condition, as calling an empty
            // std::function throws. It makes no heroes.
            if (condition(type, tier)) {
                handler(type, tier);
            }
        }
    }
}

void Hero::IterateOpenedHeros(const std::function<bool(Hero&)>& condition,
                              const std::function<void(const std::shared_ptr<Hero>&)>& handler) {
    // The caller's condition runs first, so it also sees heroes that are not opened.
    IterateAllHeros([&](Hero& hero) { return (!condition || condition(hero)) && hero.Status().IsOpened(); },
                    handler);
}

void Hero::IterateOpenedHeros(const std::function<bool(int32_t, int32_t)>& condition,
                              const std::function<void(int32_t, int32_t)>& handler) {
    IterateAllHeros(
        [&](int32_t type, int32_t tier) {
            if (!condition(type, tier)) {
                return false;
            }
            // Asks the store's status directly, without making a hero; a pair with no status
            // counts as not opened.
            const HeroStatus* status = HeroStoreStatus::Instance().Get(type, tier);
            return status && status->IsOpened();
        },
        handler);
}

}  // namespace game
