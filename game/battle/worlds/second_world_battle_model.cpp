/*
 * Runs the second world's battles on top of the shared core: it checks whether a stage may be
 * entered, builds and places both sides, and pays and records a win. EnterStage is the way in and
 * keeps the order check, prepare, place, start; the core's routine then calls back into the hooks
 * here as units die and the battle ends. The boss is kept at index 0 of the enemy list from
 * arrangeEnemies until PlaceEnemies has used it. Repeat mode starts the next battle from a delayed
 * routine, which a ticket number can call off.
 */
#include "game/battle/worlds/second_world_battle_model.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/resources.h"
#include "engine/routines/waits.h"
#include "framework/singleton/director_base.h"
#include "framework/values/sec_value_dice.h"
#include "game/battle/hero.h"
#include "game/battle/monster.h"
#include "game/battle/second_world_battle_status.h"
#include "game/battle/world_server_clock.h"
#include "game/battle/worlds/hero_state_world_battle.h"
#include "game/battle/worlds/monster_state_world_battle.h"
#include "game/items/pet_status.h"

namespace game {
namespace {

// Null when the unit's present state is not one of the world battles' hero states; callers test
// for it before touching the stun.
HeroStateWorldBattleBase* WorldState(Unit& unit) {
    return dynamic_cast<HeroStateWorldBattleBase*>(unit.State().get());
}

}  // namespace

SecondWorldBattleModel& BattleModel::SecondWorld() {
    return SecondWorldBattleModel::Instance();
}

SecondWorldBattleModel::SecondWorldBattleModel()
    : WorldBattleCore(WorldMap::Second, BattleStage::SecondWorldBattle, LowPerformanceKey) {}

engine::Routine SecondWorldBattleModel::loadDataFile() {
    LoadTables();
    co_return;
}

engine::Routine SecondWorldBattleModel::parseData() {
    co_return;
}

void SecondWorldBattleModel::LoadTables() {
    LoadTables([](const std::string& path) { return engine::Resources::Load(path); });
}

void SecondWorldBattleModel::LoadTables(framework::DataFile::Loader loader) {
    m_enemyAuras.clear();
    m_data = std::make_unique<SecondWorldBattleDataFile>(std::move(loader));
}

// A count, so one past the last stage: with 5 rows the stages are 0 to 4. It is 0 until the table
// is loaded, which makes CanEnter refuse everything.
int32_t SecondWorldBattleModel::LastStage() {
    return m_data ? m_data->Length() : 0;
}

std::shared_ptr<const SecondWorldBattleStageData> SecondWorldBattleModel::GetStageData(int32_t stage) {
    return m_data ? m_data->Get(stage) : nullptr;
}

bool SecondWorldBattleModel::CanEnter(int32_t stage) {
    if (stage >= LastStage() || IsPlaying) {
        return false;
    }
    const std::optional<int64_t> now = WorldServerClock::CurrentSecond();
    if (!now) {
        return false;
    }
    const SecondWorldBattleStatus::ClearInfoElement* info = SecondWorldBattleStatus::Instance().Get(stage);
    // A stage without a clear record has no wait. With a record, the second equal to WaitUntil()
    // already counts as open.
    return info == nullptr || *now >= info->WaitUntil();
}

std::shared_ptr<const SecondWorldBattleStageData> SecondWorldBattleModel::PrepareBattle(int32_t stage) {
    // The row is looked up before prepareSides, which clears the last battle's units; a stage
    // without a row therefore leaves them untouched.
    std::shared_ptr<const SecondWorldBattleStageData> row = GetStageData(stage);
    if (!row) {
        engine::Log::Error("The second world has no stage {}; the battle is refused", stage);
        return nullptr;
    }
    if (!prepareSides(stage, row->Monsters)) {
        return nullptr;
    }
    return row;
}

void SecondWorldBattleModel::monsterMade(Monster& monster) {
    const std::shared_ptr<UnitViewPort> view = monster.View();
    // Keyed by UUID so that unitDied can drop the aura of just the monster that fell.
    m_enemyAuras[monster.UUID()] = WorldBattleViewPort::Current().MakeEnemyAura(view.get());
    if (view) {
        view->SetTint(0.6f, 0.6f, 0.6f, 1.0f);
    }
}

// Called by prepareSides with at least one enemy in the list, which front() relies on. The first
// monster made becomes the boss; it is taken out before the shuffle and put back in front, because
// PlaceEnemies knows the boss by index 0 alone.
void SecondWorldBattleModel::arrangeEnemies() {
    m_boss = aliveEnemies.front();
    if (auto* state = dynamic_cast<MonsterStateWorldBattle*>(m_boss->State().get())) {
        state->SetBoss();
    }
    aliveEnemies.erase(aliveEnemies.begin());
    Shuffle(aliveEnemies);
    aliveEnemies.insert(aliveEnemies.begin(), m_boss);
}

void SecondWorldBattleModel::PlaceEnemies() {
    WorldBattleViewPort& port = WorldBattleViewPort::Current();
    const int32_t t = static_cast<int32_t>(aliveEnemies.size());
    for (int32_t i = 0; i < t; ++i) {
        Unit& unit = *aliveEnemies[static_cast<size_t>(i)];
        PlaceUnit(unit, i == 0 ? port.BossPosition() : port.EnemyPosition(WorldMap::Second, i, t));
        if (const std::shared_ptr<UnitViewPort> view = unit.View()) {
            if (i == 0) {
                // This replaces the scale set in prepareSides, so the entry's Size has no effect
                // on the boss, while the other monsters keep theirs.
                view->SetLocalScale({3.0f, 3.0f, 0.0f});
            }
            view->SetDirection(UnitDirection::Left);
            view->WaitingMotion();
        }
    }
}

// The stun effects go first, because the core's CleanUp empties aliveHeros and the heroes could
// not be reached afterwards. Fallen heroes need no pass here: unitDied cleaned them when they left
// the list.
void SecondWorldBattleModel::CleanUp() {
    for (const std::shared_ptr<Unit>& hero : aliveHeros) {
        if (HeroStateWorldBattleBase* state = WorldState(*hero)) {
            state->CleanUp();
        }
    }
    WorldBattleCore::CleanUp();
    m_enemyAuras.clear();
}

void SecondWorldBattleModel::Reset() {
    WorldBattleCore::Reset();
    // The boss is held here as well as in the core's lists, so emptying those does not let go of
    // it.
    m_boss.reset();
    CloseResult();
}

void SecondWorldBattleModel::MonsterBossSkill() {
    WorldBattleViewPort::Current().ShowBossEffect();
    for (size_t i = 0; i < aliveHeros.size(); ++i) {
        if (!framework::SecValueDice::Test(25.0f)) {
            continue;
        }
        // Held by its own pointer, since AttackTarget may take the hero out of aliveHeros while it
        // is still used below.
        const std::shared_ptr<Unit> hero = aliveHeros[i];
        // A tenth of the present HP, not of the maximum, with the fraction dropped: 1234 HP gives
        // 123, and 9 HP gives 0.
        const auto damage = static_cast<int64_t>(static_cast<double>(hero->CurrentHP()) * 0.1);
        AttackTarget(damage, false, *hero, PetAttackType::None);
        if (!hero->IsAlive) {
            continue;
        }
        auto flight = std::make_shared<HeroStateSecondWorldBattleFlyingKnockBack>();
        flight->SetFlyingDistance(static_cast<float>(engine::Random::Range(50, 200)), UnitDirection::Left);
        // The flight replaces whatever the hero was doing. This runs from the boss's Update, in
        // the monsters' pass of the battle loop, so no hero is in the middle of its own Update
        // here.
        hero->ChangeState(flight);
    }
}

bool SecondWorldBattleModel::EnterStage(int32_t stage) {
    if (!CanEnter(stage) || !PrepareBattle(stage)) {
        return false;
    }
    PlaceHeros();
    PlaceEnemies();
    StartBattle();
    // StartBattle takes IsPlaying back when there is no director to run the routine, so this
    // reports a battle that really started.
    return IsPlaying;
}

std::optional<int32_t> SecondWorldBattleModel::NextEnterableStage() {
    // Looks upward only and does not wrap: after stage 2 of 5 it tries 3 and 4, then gives up.
    // Stages still waiting are passed over.
    for (int32_t stage = currentStage.Value() + 1; stage < LastStage(); ++stage) {
        if (CanEnter(stage)) {
            return stage;
        }
    }
    return std::nullopt;
}

void SecondWorldBattleModel::CloseResult() {
    RepeatMode = false;
    // A repeatLater routine may still be asleep; the changed number makes it quit when it wakes.
    ++m_repeatTicket;
}

void SecondWorldBattleModel::resultShown(bool win) {
    // Raised even with repeat mode off, so a routine left from an earlier result can no longer
    // match.
    ++m_repeatTicket;
    if (!RepeatMode) {
        return;
    }
    const std::optional<int32_t> next = win ? NextEnterableStage() : std::nullopt;
    framework::DirectorBase* director = framework::DirectorBase::Instance();
    if (!next || director == nullptr) {
        RepeatMode = false;
        return;
    }
    // When the view takes the offer, no routine is started here; the timed one is for a view that
    // declines.
    if (WorldBattleViewPort::Current().OfferNextBattle(*next, RepeatDelay)) {
        return;
    }
    director->StartRoutine(repeatLater(*next, m_repeatTicket));
}

engine::Routine SecondWorldBattleModel::repeatLater(int32_t stage, uint64_t ticket) {
    co_await engine::WaitForSeconds{RepeatDelay};
    // Five seconds have passed, so all is checked anew: the offer may have been closed or
    // replaced, repeat mode switched off, or another battle started.
    if (ticket != m_repeatTicket || !RepeatMode || IsPlaying) {
        co_return;
    }
    // The way into a repeated battle returns the last one's units first.
    CleanUp();
    if (!EnterStage(stage)) {
        engine::Log::Warning("Second world stage {} could not be entered again; repeat mode ends", stage);
        RepeatMode = false;
    }
}

std::shared_ptr<HeroStateWorldBattleBase> SecondWorldBattleModel::MakeHeroState() {
    return std::make_shared<HeroStateSecondWorldBattleFindTarget>();
}

std::shared_ptr<UnitStateBase> SecondWorldBattleModel::MakeMonsterState() {
    return std::make_shared<MonsterStateSecondWorldBattleFighting>();
}

void SecondWorldBattleModel::unitDied(Unit& unit, bool isHero) {
    if (isHero) {
        if (HeroStateWorldBattleBase* state = WorldState(unit)) {
            // CleanUp walks the living heroes only, so a fallen hero's stun effect has to go now.
            state->CleanUp();
        }
        return;
    }
    m_enemyAuras.erase(unit.UUID());
}

void SecondWorldBattleModel::heroAtEnd(Hero& hero) {
    if (HeroStateWorldBattleBase* state = WorldState(hero)) {
        state->CleanUp();
    }
}

void SecondWorldBattleModel::winBattle() {
    const int32_t stage = currentStage.Value();
    const std::shared_ptr<const SecondWorldBattleStageData> row = GetStageData(stage);
    if (!row) {
        return;
    }
    const std::optional<int64_t> now = WorldServerClock::CurrentSecond();
    if (!now) {
        // Only the wait is lost without a clock; the pieces are still paid below.
        engine::Log::Error("Second world stage {} was won without a server clock; its wait is not recorded",
                           stage);
    } else {
        SecondWorldBattleStatus::Instance().NowCleared(stage, *now, row->WaitingTime.Value());
    }
    WorldBattleViewPort& view = WorldBattleViewPort::Current();
    view.UpdateStage(WorldMap::Second, stage);
    const int32_t type = row->RewardType.Value();
    if (framework::SecValueInt32* pieces = PetStatus::Instance().GetPieces(type)) {
        // Added to the pieces already owned: 12 with a reward of 5 becomes 17.
        pieces->SetValue(pieces->Value() + row->RewardAmount.Value());
    } else {
        engine::Log::Error("Second world stage {} pays pet pieces of an unknown kind {}", stage, type);
    }
    // After the return to the map: the village shows its rest, and its pieces fly to their slot.
    view.SetScheduledJob(WorldMap::Second, [stage, type] {
        // The job runs later, so it carries stage and type as copies and asks for the view port
        // again instead of keeping the reference from the win.
        WorldBattleViewPort& shown = WorldBattleViewPort::Current();
        shown.UpdateStage(WorldMap::Second, stage);
        shown.ThrowStageRewards(WorldMap::Second, stage, {type});
    });
}

}  // namespace game
