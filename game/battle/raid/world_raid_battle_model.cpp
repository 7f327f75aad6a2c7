/*
 * Runs a raid battle on one shared model, from building the units to opening the result.
 * PrepareStage makes the dragon, the heroes, the log and the clock, and StartBattle hands
 * UpdateBattle to the director, whose passes call Frame. Damage crosses through AttackMonster,
 * which feeds the log and the phase check, and AttackHero, which moves the fallen from m_heros to
 * m_deadUnits. EndBattle and StopBattle both set m_bEnded, but a result opens just from EndBattle.
 * m_battleSerial ties a routine to its battle, so a new PrepareStage or a CleanUp retires an older
 * one.
 */
#include "game/battle/raid/world_raid_battle_model.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/routines/waits.h"
#include "framework/singleton/director_base.h"
#include "framework/util/util.h"
#include "game/balance/common_header.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/raid/raid_monster.h"
#include "game/battle/raid/raid_phase_model.h"
#include "game/battle/raid/raid_unit_states.h"
#include "game/battle/raid/world_raid_result.h"
#include "game/ports/raid_battle_view_port.h"
#include "game/progression/achievement_status.h"
#include "game/skills/hero_skill_model.h"
#include "game/units/hero_data_row.h"
#include "game/units/hero_skill_contents.h"

namespace game {

namespace {

// The longest step a frame may advance the battle. After a hitch of 0.5 s the units and the clock
// move on by about 0.033 s, so below 30 frames a second a battle lasts longer in real time than
// BattleTime.
constexpr float kStepLimit = 1.0f / 30.0f;
constexpr float kNoticeWait = 0.5f;
constexpr const char* kSkeletonLayer = "OverVillageSkeleton";
constexpr int32_t kMelee = 0;
constexpr int32_t kPhysical = 0;

// Both ends are checked because the value may come from a cast integer; NumberOfTypes itself is
// refused.
bool IsRaidKind(RaidType type) {
    return static_cast<int32_t>(type) >= 0 && type < RaidType::NumberOfTypes;
}

void Wait(const std::shared_ptr<UnitViewPort>& view) {
    if (view) {
        view->WaitingMotion();
    }
}

}  // namespace

// The model is made on the first call and lives until the program ends, so what one battle leaves
// in it is still there for the next unless CleanUp or PrepareStage resets it.
WorldRaidBattleModel& BattleModel::Raid() {
    static WorldRaidBattleModel model;
    return model;
}

WorldRaidBattleModel::WorldRaidBattleModel() = default;

framework::SecValueRatio WorldRaidBattleModel::DecreaseDamage() {
    return framework::SecValueRatio(50, 100);
}

framework::SecValueRatio WorldRaidBattleModel::IncreaseDamage() {
    return framework::SecValueRatio(200, 100);
}

// A kind looks at one trait of the hero: red and green at the damage type, purple and black at the
// attack type. A physical hit of 100 becomes 200 on the red dragon and 50 on the green one; a
// ranged hit of 100 becomes 200 on the purple one, whatever its damage type.
int64_t WorldRaidBattleModel::ModifiedDamage(RaidType raid, int32_t attackType, int32_t damageType,
                                             int64_t damage) {
    const bool physical = damageType == kPhysical;
    const bool melee = attackType == kMelee;
    // Three outcomes are needed: true doubles, false halves, and empty, for a value outside the
    // four kinds, leaves the damage alone.
    std::optional<bool> weak;
    switch (raid) {
        case RaidType::RedDragon:
            weak = physical;
            break;
        case RaidType::PurpleDragon:
            weak = !melee;
            break;
        case RaidType::GreenDragon:
            weak = !physical;
            break;
        case RaidType::BlackDragon:
            weak = melee;
            break;
        default:
            break;
    }
    if (!weak) {
        return damage;
    }
    return (*weak ? IncreaseDamage() : DecreaseDamage()).Get(damage);
}

// Both refusals come before a member of this model changes, so a failed call leaves the earlier
// battle's data in place. Heroes are appended to m_heros, which is not emptied here, so CleanUp
// has to run between two battles.
bool WorldRaidBattleModel::PrepareStage(RaidType raidType, int32_t multiplier) {
    if (!IsRaidKind(raidType)) {
        engine::Log::Error("No raid against a dragon kind {}", static_cast<int32_t>(raidType));
        return false;
    }
    if (!RaidPhaseModel::PrepareBattle()) {
        return false;
    }
    // A routine still waiting for an earlier battle holds the old number and ends at its next
    // comparison.
    ++m_battleSerial;
    m_bEnded = false;
    // The kind and the logger have to be set before the heroes are made: setupHero takes the
    // hero's stats from Stage(), which is derived from m_currentRaid, and registers the hero with
    // the logger.
    m_currentRaid = raidType;
    IsFighting = false;
    m_currentLogger = std::make_shared<WorldRaidBattleLogger>(multiplier);
    m_monster = std::make_shared<RaidMonster>(raidType);
    m_monster->ChangeState(std::make_shared<UnitStateRaidMonster>());
    m_multiplier.SetValue(multiplier);
    m_remainBattleTime.SetValue(static_cast<float>(BattleTime()));
    BattleModel::CurrentStage = Stage();

    // The captain goes in first and so gets position 0 in PlaceHeros and the first place in the
    // log's order.
    setupHero(Hero::MakeCaptainWithCurrentCostume());
    Hero::IterateOpenedHeros(std::function<bool(Hero&)>{},
                             [this](const std::shared_ptr<Hero>& hero) { setupHero(hero); });
    m_deadUnits.clear();
    m_monster->UpdatePhaseData();
    return true;
}

// A null hero is left out of both the log and m_heros. The two agree until a hero falls; after
// that the log still counts the fallen one and m_heros does not.
void WorldRaidBattleModel::setupHero(const std::shared_ptr<Hero>& hero) {
    if (!hero) {
        return;
    }
    auto state = std::make_shared<UnitStateRaidFindTarget>();
    // The skill is put into the state before the state goes to the hero; ShowOpeningNotices reads
    // it back from there.
    state->SetupSkill(UnitStateHeroSkillBase::EquippedSkill(*hero, HeroSkillContents::Raid));
    hero->ChangeState(state);
    hero->MakeStat(Stage());
    if (!LowPerformance()) {
        hero->ShowHPBar(true);
    }
    m_currentLogger->Prepare(hero->HeroIndex());
    m_heros.push_back(hero);
}

// A hero's place follows from its index in m_heros, so this belongs before the fighting, while the
// list is still whole. The hero's own position is set even when it has no view.
void WorldRaidBattleModel::PlaceHeros(RaidHeroPositions& positions) {
    for (size_t i = 0; i < m_heros.size(); ++i) {
        Hero& hero = *m_heros[i];
        const engine::Vector3 at = positions.GetPosition(static_cast<int32_t>(i));
        hero.SetPosition(at);
        const std::shared_ptr<UnitViewPort> view = hero.View();
        if (!view) {
            continue;
        }
        view->SetParent(positions.Parent());
        view->SetPosition(at);
        view->SetLocalScale({0.7f, 0.7f, 0.0f});
        if (UnitSkeletonView* skeleton = view->SkeletonView()) {
            skeleton->SetSortingLayer(kSkeletonLayer);
        }
        view->SetDirection(UnitDirection::Right);
        view->WaitingMotion();
    }
}

// The dragon has two positions: its own lies in the heroes' space, while its view sits at the
// origin of its own parent. Transform and spot are stored even when there is no dragon yet.
void WorldRaidBattleModel::PlaceMonster(RaidMonsterPosition& position) {
    m_monsterTransform = position.Transform();
    m_monsterSpot = position.InHeroSpace();
    if (!m_monster) {
        return;
    }
    m_monster->SetPosition(m_monsterSpot);
    if (const std::shared_ptr<UnitViewPort> view = m_monster->View()) {
        view->SetParent(m_monsterTransform);
        view->SetPosition({0.0f, 0.0f, 0.0f});
        view->SetLocalScale(engine::Vector3::One());
        view->WaitingMotion();
        if (UnitSkeletonView* skeleton = view->SkeletonView()) {
            skeleton->SetSortingLayer(kSkeletonLayer);
        }
    }
}

// Needs a successful PrepareStage first. Call it once per prepared battle: a second routine would
// carry the same serial and step the same battle as well.
void WorldRaidBattleModel::StartBattle() {
    if (!m_monster) {
        engine::Log::Error("The raid was started without being prepared");
        return;
    }
    if (!framework::DirectorBase::HasInstance() || framework::DirectorBase::Instance() == nullptr) {
        engine::Log::Error("The raid has no director to run on");
        return;
    }
    framework::DirectorBase::Instance()->StartRoutine(UpdateBattle(m_battleSerial));
}

// Tells whether a notice was shown, so that UpdateBattle pauses just when there is something to
// read.
bool WorldRaidBattleModel::ShowOpeningNotices() {
    if (LowPerformance()) {
        return false;
    }
    bool shown = false;
    for (const std::shared_ptr<Hero>& hero : m_heros) {
        auto* state = dynamic_cast<UnitStateHeroSkillBase*>(hero->State().get());
        // A hero whose state holds no skill is checked as type 12; one without a skill state is
        // passed over by the condition below.
        const int32_t type = state && state->Skill() ? state->Skill()->SkillType() : 12;
        if (state && HeroSkillModel::IsPassiveType(type)) {
            state->ShowSKillNotifier();
            shown = true;
        }
    }
    return shown;
}

// The fight counts as running during the notice wait, but units and clock stand still, since Frame
// has not been called yet.
engine::Routine WorldRaidBattleModel::UpdateBattle(uint64_t serial) {
    IsFighting = true;
    if (ShowOpeningNotices()) {
        co_await engine::WaitForSeconds{kNoticeWait};
    }
    // The serial is compared first, so an outdated routine stops before Frame can touch the newer
    // battle.
    while (serial == m_battleSerial && Frame(engine::Time::DeltaTime())) {
        co_await engine::NextFrame{};
    }
}

// Heroes act before the dragon and the clock comes last, so hits of the final frame still count
// towards the score.
bool WorldRaidBattleModel::Frame(float timeDelta) {
    // Covers a battle that was stopped or cleaned up: returning here keeps EndBattle from being
    // reached.
    if (m_bEnded) {
        return false;
    }
    if (!IsFighting || m_heros.empty()) {
        EndBattle();
        return false;
    }
    const float dt = std::min(timeDelta, kStepLimit);
    // A hero falling meanwhile leaves the list, so its size is read anew.
    for (size_t i = 0; i < m_heros.size(); ++i) {
        // The pointer is copied because AttackHero may erase from m_heros during an update, which
        // would shift the elements under a reference.
        const std::shared_ptr<Hero> hero = m_heros[i];
        hero->Update(dt);
    }
    if (m_monster) {
        m_monster->Update(dt);
    }
    // Exactly 0 counts as time up. With 0.02 s left and a step of 0.033 s the battle finishes in
    // this frame.
    const float t = m_remainBattleTime.Value() - dt;
    if (t > 0.0f) {
        m_remainBattleTime.SetValue(t);
        return true;
    }
    // Heroes in a fighting state finish it before their views go to the waiting motion; the others
    // just wait.
    IterateHeros([](Hero& hero, UnitStateRaidFighting* fighting) {
        if (fighting) {
            fighting->FinishBattle();
        }
        Wait(hero.View());
    });
    if (m_monster) {
        Wait(m_monster->View());
    }
    EndBattle();
    return false;
}

// The IsFighting check lets the achievement and the result through once per battle; a call after
// the fight has stopped just sets m_bEnded.
void WorldRaidBattleModel::EndBattle() {
    m_bEnded = true;
    if (!IsFighting) {
        return;
    }
    IsFighting = false;
    BattleModel::CurrentStage = BattleStage::RaidEnd;
    AchievementStatus::Instance().RaidCount.Add(1);
    // The callback holds its own share of the log, so the right battle is posted even if a new one
    // has replaced m_currentLogger by then.
    const std::shared_ptr<WorldRaidBattleLogger> logger = m_currentLogger;
    RaidBattleViewPort::Current().ShowResult([logger] { WorldRaidResult::Post(logger); });
}

// Clearing IsFighting makes later hits on the dragon do nothing, and m_bEnded makes the next Frame
// return before EndBattle. The units stay in their lists until CleanUp.
void WorldRaidBattleModel::StopBattle() {
    IsFighting = false;
    m_bEnded = true;
    for (const std::shared_ptr<Hero>& hero : m_heros) {
        Wait(hero->View());
    }
    if (m_monster) {
        Wait(m_monster->View());
    }
}

// Fallen heroes have left m_heros, so both lists must be walked to give every hero back. The log
// is kept, and Logger() still answers afterwards.
void WorldRaidBattleModel::CleanUp() {
    ++m_battleSerial;
    IsFighting = false;
    m_bEnded = true;
    for (auto* list : {&m_heros, &m_deadUnits}) {
        for (const std::shared_ptr<Hero>& hero : *list) {
            hero->Return();
        }
        list->clear();
    }
    if (m_monster) {
        m_monster->Return();
        m_monster.reset();
    }
    // The transform is not owned here, so the pointer is dropped along with the battle it was
    // given for.
    m_monsterTransform = nullptr;
}

// The damage is scaled first, so the number shown and the number logged are the same.
void WorldRaidBattleModel::AttackMonster(int64_t damage, bool isCritical, Hero& hero,
                                         PetAttackType petAttType) {
    if (!IsFighting || !m_monster) {
        return;
    }
    const int64_t d = ModifiedDamage(m_currentRaid, hero.Data().AttackType, hero.Data().DamageType, damage);
    RaidBattleViewPort& view = RaidBattleViewPort::Current();
    // A miss adds nothing to the log. It is shown in low performance mode too, where damage
    // numbers are left out.
    if (!m_monster->UnderAttack(hero)) {
        view.ShowMiss(hero.View().get());
        return;
    }
    if (!LowPerformance()) {
        view.ShowDamage(d, isCritical, true, m_monsterTransform, petAttType);
    }
    m_currentLogger->Add(d, hero.HeroIndex());
    const int64_t score = m_currentLogger->GetTotalScore();
    view.UpdateScore(score);
    // Checked after the hit is in the total, so the hit that crosses a threshold changes the phase
    // itself. Phases count from 0 and are shown from 1: phase 2 appears as 3.
    if (RaidPhaseModel::CheckPhaseUpdated(score)) {
        m_monster->UpdatePhaseData();
        view.ShowPhase(RaidPhaseModel::CurrentPhase() + 1);
        view.UpdatePhase();
    }
}

// The victims are a list of their own, so heroes can be erased from m_heros inside the loop.
// Without phase data one hero is attacked.
void WorldRaidBattleModel::AttackHero(int64_t damage) {
    const std::shared_ptr<const RaidPhaseDataRow> phase = RaidPhaseModel::PhaseInfo();
    const int32_t count = phase ? phase->NumMonsterAttack.Value() : 1;
    const std::vector<std::shared_ptr<Hero>> victims = framework::Util::RandomChoose(m_heros, count);
    const CommonHeader_Raid& rules = CommonHeader::Raid();
    for (const std::shared_ptr<Hero>& hero : victims) {
        if (!LowPerformance()) {
            const std::shared_ptr<UnitViewPort> view = hero->View();
            RaidBattleViewPort::Current().ShowDamage(
                damage, false, false, view ? view->ViewTransform() : nullptr, PetAttackType::None);
        }
        // A result of 0 or less means the hero has fallen. It moves to m_deadUnits, which keeps it
        // for CleanUp, and skips the knock-back.
        if (hero->UnderAttack(damage) <= 0) {
            auto it = std::find(m_heros.begin(), m_heros.end(), hero);
            if (it != m_heros.end()) {
                m_heros.erase(it);
                m_deadUnits.push_back(hero);
            }
            continue;
        }
        // Rolled separately for each survivor. Heroes are placed facing right, so a flight to the
        // left throws them backwards.
        if (rules.HeroKnockBackRatio.Play()) {
            auto flight = std::make_shared<UnitStateRaidKnockBack>();
            flight->SetFlyingDistance(static_cast<float>(rules.HeroKnockbackDistance.RandomChoice()),
                                      UnitDirection::Left);
            hero->ChangeState(flight);
        }
    }
}

// Works on a copy of the list, so the callback may cause a hero to be removed from m_heros.
void WorldRaidBattleModel::IterateHeros(const std::function<void(Hero&, UnitStateRaidFighting*)>& cb) {
    const std::vector<std::shared_ptr<Hero>> heros = m_heros;
    for (const std::shared_ptr<Hero>& hero : heros) {
        cb(*hero, dynamic_cast<UnitStateRaidFighting*>(hero->State().get()));
    }
}

int32_t WorldRaidBattleModel::BattleTime() const {
    return CommonHeader::Raid().BattleTime.Value();
}

float WorldRaidBattleModel::RemainTime() const {
    return std::clamp(m_remainBattleTime.Value(), 0.0f, static_cast<float>(BattleTime()));
}

// Raid stages follow the kinds at an offset of 2: kind 0 gives stage 2 and kind 3 gives stage 5.
// Both enums must keep the same order.
BattleStage WorldRaidBattleModel::Stage() const {
    return static_cast<BattleStage>(static_cast<int32_t>(m_currentRaid) + 2);
}

// A missing preference reads as 0, and just the value 1 turns the mode on.
bool WorldRaidBattleModel::LowPerformance() {
    if (!m_lowPerformance) {
        m_lowPerformance = engine::Preferences::GetInt(LowPerformanceKey, 0) == 1;
    }
    return *m_lowPerformance;
}

void WorldRaidBattleModel::SetLowPerformance(bool on) {
    engine::Preferences::SetInt(LowPerformanceKey, on ? 1 : 0);
    engine::Preferences::Save();
    // The cached value is replaced as well, since LowPerformance does not read the preference
    // again.
    m_lowPerformance = on;
}

// Goes the way of an ordinary hit, with the kind's modifier and a possible miss, but never as a
// critical. It returns true even for a miss.
bool WorldRaidBattleModel::DoPowerAttack(Hero& from, int64_t damage) {
    AttackMonster(damage, false, from, PetAttackType::None);
    return true;
}

bool WorldRaidBattleModel::DoMultiAttack(Hero&, UnitMissileViewPort*, int32_t, int64_t) {
    return false;
}

}  // namespace game
