/*
 * Drives the dungeon's fight from one shared model, stepped once a frame by Run. A killing hit
 * goes from AttackMonster to the policy, then to hideAndShowMonster, which prepares the next
 * monster and hands it to the dying one's fade callback; setupMonster then puts it in place.
 * Between the two m_bIsPlaying is false and the current monster is usually empty, so hits are
 * dropped and only walkers and heroes move. Heroes leave m_inDungeon before they are told to go,
 * and m_monsterChange tells a late fade callback that its monster is no longer wanted.
 */
#include "game/battle/dungeon/dungeon_battle_model.h"

#include <algorithm>
#include <exception>
#include "game/battle/common/effect_at.h"
#include "game/battle/dungeon/dungeon_screen.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routines/waits.h"
#include "framework/savepage/data_manager_core.h"
#include "game/balance/common_header.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_policy_boss.h"
#include "game/battle/dungeon/dungeon_battle_policy_normal.h"
#include "game/battle/dungeon/dungeon_battle_policy_repeat.h"
#include "game/battle/dungeon/dungeon_boss_reward_offer.h"
#include "game/battle/dungeon/dungeon_model.h"
#include "game/battle/dungeon/hero_state_novice.h"
#include "game/battle/dungeon/monster_state_dungeon.h"
#include "game/battle/dungeon/unit_state_dungeon.h"
#include "game/battle/hero.h"
#include "game/battle/monster.h"
#include "game/battle/unit_hp_bar_port.h"
#include "game/core/common_status.h"
#include "game/ports/dungeon_view_port.h"
#include "game/ports/village_port.h"
#include "game/units/captain_model.h"

namespace game {
namespace {

// The longest step units move in one frame: after a hitch of 0.5 s they advance by only 1/30 s, so
// nobody jumps across the field.
constexpr float kStepLimit = 1.0f / 30.0f;
constexpr int32_t kTutorialStart = 0;

DungeonViewPort& View() {
    return DungeonViewPort::Current();
}

// Null when the hero has no state or one of another kind, so callers test the result before using
// it.
UnitStateDungeon* DungeonState(const Hero& hero) {
    return dynamic_cast<UnitStateDungeon*>(hero.State().get());
}

}  // namespace

DungeonBattleModel& BattleModel::Dungeon() {
    static DungeonBattleModel dungeon;
    return dungeon;
}

DungeonBattleModel::DungeonBattleModel() = default;

void DungeonBattleModel::Reset() {
    // Raised, not set to 0, so that a fade begun before the reset finds another number and leaves
    // the fresh dungeon alone.
    ++m_monsterChange;
    m_inDungeon.clear();
    m_village.Clear();
    // A game left on another screen had stopped the walkers; the next one starts them walking.
    m_village.SetActive(true);
    HeroStateNovice::ClearPool();
    m_bIsWaitingForHero = true;
    m_policy.reset();
    m_bIsPlaying = false;
    m_bIsBossBattle = false;
    m_monsterStunTime = 0.0f;
    m_currentMonster.reset();
    m_bActive = true;
    m_bMonsterSetUp = false;
    CaptainInDungeon = false;
    BossBooked = false;
    IsRepeatMode = false;
}

engine::Routine DungeonBattleModel::Run() {
    for (;;) {
        const framework::DataManagerCore* data = framework::DataManagerCore::Current();
        // Asked again every frame, so the dungeon simply pauses while there is no save page or it
        // is still loading.
        if (data != nullptr && data->IsLoadCompleted()) {
            Frame(engine::Time::DeltaTime());
        }
        co_await engine::NextFrame{};
    }
}

void DungeonBattleModel::Frame(float timeDelta) {
    // An exception that got out of here would end Run's coroutine, and the dungeon would stand
    // still for the rest of the game.
    try {
        Step(timeDelta);
    } catch (const std::exception& e) {
        engine::Log::Error("The dungeon's frame failed ({}): {}", Context(), e.what());
    } catch (...) {
        engine::Log::Error("The dungeon's frame failed ({}) with an unknown error", Context());
    }
}

void DungeonBattleModel::Step(float timeDelta) {
    // Tried again each frame until a monster could be made; the flag is set only on success.
    if (!m_bMonsterSetUp) {
        InitializeDungeon();
    }
    const float step = std::min(timeDelta, kStepLimit);
    // The walkers step before the active test, so hiding the dungeon alone does not stop them
    // here.
    m_village.Update(step);
    if (!m_bActive) {
        return;
    }
    // The size is read again for each hero: one added during the loop fights this frame, and a
    // kill that clears the list ends the loop.
    for (size_t i = 0; i < m_inDungeon.size(); ++i) {
        // A copy, not a reference: the hero may be taken out of the list during its own update and
        // must live until that update returns.
        const std::shared_ptr<Hero> hero = m_inDungeon[i];
        hero->Update(step);
    }
    if (!m_bIsPlaying || !m_currentMonster) {
        return;
    }
    // Held for the same reason as the heroes: the member can be emptied or replaced while the
    // monster updates.
    const std::shared_ptr<Monster> monster = m_currentMonster;
    if (!m_inDungeon.empty() && m_monsterStunTime <= 0.0f) {
        monster->Update(step);
    }
    // Counted down after the test above, so a frame that begins stunned stays stunned. A stun of
    // 0.05 s at steps of 1/30 s costs two updates: 0.05 falls to about 0.017, then to 0, and the
    // monster acts in the third frame.
    if (m_monsterStunTime > 0.0f) {
        m_monsterStunTime = std::max(m_monsterStunTime - step, 0.0f);
    }
    // The clear time stands still until the first hero has arrived, except in the tutorial's
    // first step.
    const bool waiting =
        m_bIsWaitingForHero && CommonStatus::Instance().CurrentTutorialState.Value() != kTutorialStart;
    if (m_policy && !waiting) {
        m_policy->UpdateTime(timeDelta);
    }
}

// Called while a failure is being logged, so it must cope with any moment of the fight: with no
// monster it gives -1 and 0 HP.
std::string DungeonBattleModel::Context() const {
    return fmt::format("floor {}, monster {}, {} HP, {} in the dungeon, {} walking in the village, {}",
                       CommonStatus::Instance().DungeonFloor.Value(),
                       m_currentMonster ? m_currentMonster->Data->UUID : -1,
                       m_currentMonster ? m_currentMonster->CurrentHP() : 0, m_inDungeon.size(),
                       m_village.Count(), m_bIsPlaying ? "fighting" : "between monsters");
}

void DungeonBattleModel::InitializeDungeon() {
    // Already set up, so only the HP bar is bound again. While a monster fades there is none to
    // bind, and setupMonster binds the bar for the next one.
    if (m_bMonsterSetUp) {
        if (m_currentMonster) {
            if (std::shared_ptr<UnitHPBarPort> bar = View().MonsterHPBar()) {
                bar->SetActive(true);
                m_currentMonster->SetHPBar(bar);
            }
        }
        return;
    }
    std::shared_ptr<Monster> first = prepareMonster(DungeonModel::GetCurrentFloorData());
    if (first) {
        m_bMonsterSetUp = true;
        setupMonster(first);
        // Boss rewards not chosen before the game ended are offered again.
        if (DungeonBossRewardOffer::WaitingOffers() > 0) {
            View().ShowBossRewards();
        }
    }
}

std::shared_ptr<Monster> DungeonBattleModel::prepareMonster(
    const std::shared_ptr<const DungeonDataRow>& row) const {
    if (!row || !row->GetMonster()) {
        engine::Log::Error("Dungeon floor {} has no monster", CommonStatus::Instance().DungeonFloor.Value());
        return nullptr;
    }
    // The monster takes the repeat and boss flags as they are now, so callers must set both before
    // they come here.
    return std::make_shared<Monster>(row, row->GetMonster(), IsRepeatMode, m_bIsBossBattle);
}

void DungeonBattleModel::setupMonster(const std::shared_ptr<Monster>& next) {
    m_currentMonster = next;
    if (std::shared_ptr<UnitHPBarPort> bar = View().MonsterHPBar()) {
        bar->SetActive(true);
        next->SetHPBar(bar);
    }
    next->MakeStat(BattleStage::Dungeon);
    next->ChangeState(std::make_shared<MonsterStateDungeon>());
    // Chosen from the same flags the monster was made with, so they must not change between
    // prepareMonster and this line.
    m_policy = MakePolicy(next);
    if (const std::shared_ptr<UnitViewPort> view = next->View()) {
        view->SetParent(View().MonsterPosition());
        view->SetPosition(next->ViewPosition());
        view->WaitingMotion();
        view->SetTint(0.8f, 0.8f, 0.8f, 1.0f);
    }
    // Set last: until then AttackMonster ignores hits and Step does not update the monster.
    m_bIsPlaying = true;
}

std::unique_ptr<IDungeonBattlePolicy> DungeonBattleModel::MakePolicy(
    const std::shared_ptr<Monster>& monster) const {
    // The boss is tested first, so a boss fought in repeat mode still gets the boss policy.
    if (m_bIsBossBattle) {
        return std::make_unique<DungeonBattlePolicyBoss>();
    }
    if (IsRepeatMode) {
        return std::make_unique<DungeonBattlePolicyRepeat>(monster);
    }
    return std::make_unique<DungeonBattlePolicyNormal>(monster);
}

void DungeonBattleModel::AttackMonster(int64_t damage) {
    if (!m_currentMonster || !m_bIsPlaying) {
        return;
    }
    // UnderAttack gives the HP left, so anything above 0 ends the hit here.
    if (m_currentMonster->UnderAttack(damage) > 0) {
        return;
    }
    // Cleared before anything else, so that a further hit set off by the death cannot kill the
    // same monster twice.
    m_bIsPlaying = false;
    if (m_policy) {
        // Before the next monster is prepared, so that whatever the policy does to the current
        // floor already counts for it.
        m_policy->MonsterIsDead();
    }
    hideAndShowMonster(BossBooked);
    DismissHeroes();
    View().UpdateFloor();
    // The heroes who fought are out of the list by now, so this clears the flag without touching
    // their bonuses.
    SetCaptainInDungeon(false);
}

void DungeonBattleModel::DismissHeroes() {
    // Taken out first: a captain replaced here must not find itself in the list.
    const std::vector<std::shared_ptr<Hero>> leaving = std::move(m_inDungeon);
    m_inDungeon.clear();
    for (const std::shared_ptr<Hero>& hero : leaving) {
        if (!hero->IsAlive) {
            continue;
        }
        // The drop is tested while the hero's figure is still there, before Disappear.
        TestSoulDrop(*hero);
        hero->Disappear();
        if (hero->IsCaptain()) {
            m_village.AddHero(CaptainModel::PrepareDungeonCaptain());
        }
    }
}

void DungeonBattleModel::hideAndShowMonster(bool isBoss) {
    // Set before prepareMonster, which reads it to make a boss or a common monster.
    m_bIsBossBattle = isBoss;
    View().SetRemainTimeVisible(false);
    if (std::shared_ptr<UnitHPBarPort> bar = View().MonsterHPBar()) {
        bar->SetActive(false);
    }
    std::shared_ptr<Monster> next = prepareMonster(DungeonModel::GetCurrentFloorData());
    if (!next) {
        return;
    }
    if (m_currentMonster) {
        if (next->Data->UUID == m_currentMonster->Data->UUID) {
            // The same kind: its figure is fetched now, out of sight, so it shows without a gap.
            if (const std::shared_ptr<UnitViewPort> view = next->View()) {
                view->SetActive(true);
                view->SetParent(nullptr);
                view->WaitingMotion();
                view->SetPosition({-100000.0f, -100000.0f, 0.0f});
                view->SetLocalScale(engine::Vector3::One());
            }
        }
        // Moving the pointer out empties CurrentMonster for the length of the fade, while this
        // local keeps the dying monster alive through the call to Dead.
        const std::shared_ptr<Monster> dying = std::move(m_currentMonster);
        m_currentMonster.reset();
        // The callback keeps its own number. If it holds 5 and a reset or another change has made
        // the member 6, the prepared monster is dropped.
        const uint64_t change = ++m_monsterChange;
        dying->Dead([this, next, change] {
            // A monster set up meanwhile (or a reset dungeon) is not replaced.
            if (change == m_monsterChange) {
                setupMonster(next);
            }
        });
    } else {
        // Nothing has to fade, so the next monster comes at once. The count still rises, which
        // cancels a fade already running.
        ++m_monsterChange;
        setupMonster(next);
    }
    if (isBoss) {
        enterDungeonBoss();
    }
}

void DungeonBattleModel::enterDungeonBoss() {
    if (!BossBooked) {
        return;
    }
    View().EnterBossStage();
    // Stamped as the fight begins, not when the boss dies; BossRemainTIme counts from this moment.
    // The booking is then used up, so the monster after the boss is a common one.
    CommonStatus::Instance().DungeonBossLastPlayTime.SetValue(CommonStatus::TotalPlayTimeInSecond());
    BossBooked = false;
}

void DungeonBattleModel::AttackHero(int64_t damage) {
    // Whole percent with the rest cut off: at a setting of 50, a hit of 101 does 50 to a hero
    // still walking in.
    const int64_t reduced = damage * CommonHeader::Dungeon().MonsterDamageDecrease.Value() / 100;
    for (size_t i = 0; i < m_inDungeon.size(); ++i) {
        const std::shared_ptr<Hero> hero = m_inDungeon[i];
        // The order matters: evasion is rolled last, and so only for heroes who are alive.
        if (!hero || !hero->IsAlive || hero->Evade().Play()) {
            continue;
        }
        monsterHitEffect(*hero);
        const bool walkingIn = hero->State() && hero->State()->Type() == UnitStates::DungeonMoving;
        if (hero->UnderAttack(walkingIn ? reduced : damage) > 0) {
            continue;
        }
        TestSoulDrop(*hero);
        m_inDungeon.erase(m_inDungeon.begin() + static_cast<std::ptrdiff_t>(i));
        // The next hero has moved into this place. At index 0 the unsigned value wraps around and
        // the loop's increment brings it back to 0, so nobody is skipped.
        --i;
        CheckCaptainIsDead(*hero);
    }
}

void DungeonBattleModel::CheckCaptainIsDead(Hero& hero) {
    if (hero.IsCaptain()) {
        // A fallen captain goes to wait for its revival, where DismissHeroes would send a new one
        // walking. It has already left the list, so the line after takes the bonuses from the
        // others only.
        CaptainModel::WaitForRevive(std::static_pointer_cast<Hero>(hero.shared_from_this()));
        SetCaptainInDungeon(false);
    }
}

void DungeonBattleModel::TestSoulDrop(Hero& hero) {
    BattleEffectPort& effects = BattleEffectPort::Current();
    if (effects.CheckSoulDrop()) {
        effects.DropSoul(hero.View().get());
    }
}

void DungeonBattleModel::monsterHitEffect(Hero& hero) {
    if (IsDungeonScreen()) {
        // The effect sits above the figure's origin, 10 units higher for the captain.
        EffectAt(EffectType::MonsterHit, hero.View().get(), {0.0f, hero.IsCaptain() ? 70.0f : 60.0f, 0.0f});
    }
}

void DungeonBattleModel::AddHero(const std::shared_ptr<Hero>& hero) {
    // The hero must already have its dungeon state; without one it joins with no skill set up.
    if (UnitStateDungeon* state = DungeonState(*hero)) {
        state->SetupSkill(UnitStateHeroSkillBase::EquippedSkill(*hero, HeroSkillContents::Dungeon));
    }
    // The first hero to arrive ends the waiting and sends the captain on its way. Later heroes
    // find the flag cleared, so no second captain is made, and a captain arriving first leaves it
    // set.
    if (!hero->IsCaptain() && m_bIsWaitingForHero) {
        m_bIsWaitingForHero = false;
        m_village.AddHero(CaptainModel::PrepareDungeonCaptain());
        VillagePort::Current().SetReadyForBattle(false);
    }
    hero->UpdateSkillEffect();
    m_inDungeon.push_back(hero);
}

void DungeonBattleModel::SetCaptainInDungeon(bool inDungeon) {
    CaptainInDungeon = inDungeon;
    for (const std::shared_ptr<Hero>& hero : m_inDungeon) {
        if (UnitStateDungeon* state = DungeonState(*hero)) {
            state->ApplyCaptainBuff(inDungeon);
        }
    }
}

void DungeonBattleModel::SetMonsterStun(double seconds) {
    if (!m_currentMonster) {
        return;
    }
    // Stuns do not add up: with 3 s left, a new one of 2 s changes nothing and one of 5 s makes it
    // 5.
    m_monsterStunTime = std::max(m_monsterStunTime, static_cast<float>(seconds));
    if (auto* state = dynamic_cast<MonsterStateDungeon*>(m_currentMonster->State().get())) {
        state->DoStun();
    }
}

void DungeonBattleModel::HealOneHero() {
    Hero* weakest = nullptr;
    // Starts below 0 so that a hero at full HP can be chosen too. HP is compared by amount, not by
    // share, and ties go to the earlier hero: with 30, 50 and 50 missing, the second is healed.
    int64_t mostMissing = -1;
    for (const std::shared_ptr<Hero>& hero : m_inDungeon) {
        if (!hero->IsAlive) {
            continue;
        }
        const int64_t missing = hero->MaxHP() - hero->CurrentHP();
        if (missing > mostMissing) {
            mostMissing = missing;
            weakest = hero.get();
        }
    }
    if (weakest != nullptr) {
        weakest->Heal();
    }
}

void DungeonBattleModel::RescueAllHeros(const framework::SecValueRatio& ratio) {
    for (const std::shared_ptr<Hero>& hero : m_inDungeon) {
        if (!hero->IsCaptain()) {
            // A share of each hero's own full HP; the captain gets none.
            hero->Heal(ratio.Get(hero->MaxHP()));
        }
    }
}

void DungeonBattleModel::MonsterHPRateAttack(const framework::SecValueRatio& ratio) {
    if (m_currentMonster && m_currentMonster->IsAlive) {
        // Taken from the HP left, not the full HP, so repeated hits shrink: 10 % of 1000 is 100,
        // then 10 % of 900 is 90. Going through AttackMonster gives a kill its usual course.
        AttackMonster(ratio.Get(m_currentMonster->CurrentHP()));
    }
}

void DungeonBattleModel::SetActive(bool active) {
    m_bActive = active;
    if (m_currentMonster && m_currentMonster->State()) {
        m_currentMonster->State()->SetViewActive(active);
    }
    for (const std::shared_ptr<Hero>& hero : m_inDungeon) {
        if (hero->State()) {
            hero->State()->SetViewActive(active);
        }
    }
}

bool DungeonBattleModel::CanEnterBoss() const {
    // The stored floor counts from 0: with a minimum of 100, a stored 99 is enough.
    return CommonStatus::Instance().DungeonFloor.Value() + 1 >= CommonHeader::DungeonBoss().MinFloor.Value();
}

int64_t DungeonBattleModel::BossRemainTIme() const {
    const CommonStatus& status = CommonStatus::Instance();
    const int64_t last = status.DungeonBossLastPlayTime.Value();
    // 0 stands for a boss not fought yet, which leaves nothing to wait for.
    if (last == 0) {
        return 0;
    }
    // Last played at 5000 s with a limit of 900 s, at 5600 s there are 300 s left; from 5900 s on
    // the answer is 0.
    const int64_t remain =
        last + CommonHeader::DungeonBoss().TimeLimit.Value() - CommonStatus::TotalPlayTimeInSecond();
    return remain > 0 ? remain : 0;
}

bool DungeonBattleModel::CanExitRepeatmode() const {
    // False while a dead monster fades, so repeat mode cannot be left in the middle of a change.
    return m_currentMonster != nullptr;
}

void DungeonBattleModel::ExitRepeatMode() {
    if (!CanExitRepeatmode()) {
        return;
    }
    // Cleared before the next monster is prepared, so that it and its policy are made for the
    // normal fight. The policy is not told of a death, so leaving records no kill.
    IsRepeatMode = false;
    m_bIsPlaying = false;
    DismissHeroes();
    hideAndShowMonster(BossBooked);
    SetCaptainInDungeon(false);
    View().UpdateFloor();
}

void DungeonBattleModel::ExitTutorialMode() {
    m_bIsPlaying = false;
    const std::vector<std::shared_ptr<Hero>> leaving = std::move(m_inDungeon);
    m_inDungeon.clear();
    for (const std::shared_ptr<Hero>& hero : leaving) {
        // Unlike DismissHeroes, this drops no souls and sends no new captain; the heroes simply
        // return.
        hero->Return();
    }
    // False even when a boss is booked: the booking stays for a later change of monster.
    hideAndShowMonster(false);
}

void DungeonBattleModel::UpdateAllHerosPet() {
    for (const std::shared_ptr<Hero>& hero : m_inDungeon) {
        hero->UpdateViewPet();
    }
}

bool DungeonBattleModel::DoPowerAttack(Hero& /*from*/, int64_t damage) {
    AttackMonster(damage);
    return true;
}

bool DungeonBattleModel::DoMultiAttack(Hero& /*from*/, UnitMissileViewPort* /*missile*/,
                                       int32_t /*numOfTarget*/, int64_t /*damage*/) {
    return false;
}

}  // namespace game
