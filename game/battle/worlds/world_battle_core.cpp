/*
 * Holds what both world maps' battles share: building the two sides, placing them, the frame loop,
 * targeting, damage and the HP gauges. prepareSides fills the lists and totals, the Place methods
 * set positions, and StartBattle launches UpdateBattle, which updates heroes and then monsters
 * until one side is empty. Hits pass through AttackTarget, which moves the fallen to deadUnits;
 * they stay there until CleanUp returns them. The maps differ through virtual hooks such as
 * MakeHeroState, arrangeEnemies and winBattle. The lists can shrink during an update, so loops
 * here use indices and hold each unit by its own pointer.
 */
#include "game/battle/worlds/world_battle_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/routines/waits.h"
#include "framework/singleton/director_base.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/monster.h"
#include "game/battle/unit_missile_view_port.h"
#include "game/battle/worlds/hero_state_world_battle.h"
#include "game/battle/worlds/monster_state_world_battle.h"
#include "game/core/common_status.h"
#include "game/skills/hero_skill_model.h"

namespace game {
namespace {

// Longest step the battle takes in one frame. A frame of 0.1 s still moves it by about 0.033 s, so
// a slow device plays it slower instead of letting units jump.
constexpr float kStepLimit = 1.0f / 30.0f;
constexpr int32_t kRangeGroups = 9;
// A hero without a skill counts as this type, which is not passive.
constexpr int32_t kNoSkillType = 12;
// The battle's figures draw on the skeleton layer over the village, in front of the battle
// screen's sky, mountains and road (a skeleton at rest draws in its panel's order, under them).
constexpr const char* kSkeletonLayer = "OverVillageSkeleton";

WorldBattleViewPort& View() {
    return WorldBattleViewPort::Current();
}

}  // namespace

WorldBattleCore::WorldBattleCore(WorldMap map, BattleStage stage, std::string lowPerformanceKey)
    : m_map(map), m_stage(stage), m_lowPerformanceKey(std::move(lowPerformanceKey)) {}

WorldBattleCore::~WorldBattleCore() = default;

bool WorldBattleCore::LowPerformance() {
    if (!m_lowPerformance) {
        // Read from the preferences once and then kept; SetLowPerformance writes both, so the kept
        // value does not go stale through it.
        m_lowPerformance = engine::Preferences::GetInt(m_lowPerformanceKey, 0) == 1;
    }
    return *m_lowPerformance;
}

void WorldBattleCore::SetLowPerformance(bool low) {
    engine::Preferences::SetInt(m_lowPerformanceKey, low ? 1 : 0);
    engine::Preferences::Save();
    m_lowPerformance = low;
}

engine::Vector3 WorldBattleCore::PositionOf(Unit& unit) {
    const std::shared_ptr<UnitViewPort> view = unit.View();
    // The view's position comes first; the unit's own is the fallback for a unit without a view.
    // PlaceUnit writes both, so either way a freshly placed unit is found at its spot.
    return view ? view->Position() : unit.Position();
}

void WorldBattleCore::PlaceUnit(Unit& unit, const engine::Vector3& position) {
    unit.SetPosition(position);
    if (const std::shared_ptr<UnitViewPort> view = unit.View()) {
        if (engine::Transform* parent = View().UnitParent(m_map)) {
            view->SetParent(parent);
        }
        view->SetPosition(position);
        if (UnitSkeletonView* skeleton = view->SkeletonView()) {
            skeleton->SetSortingLayer(kSkeletonLayer);
        }
    }
}

void WorldBattleCore::addHero(const std::shared_ptr<Hero>& hero) {
    if (!hero) {
        // A missing hero is skipped and adds nothing to the list or the total.
        return;
    }
    aliveHeros.push_back(hero);
    std::shared_ptr<HeroStateWorldBattleBase> state = MakeHeroState();
    // The skill is set up before the hero enters the state, so the state has it from its start.
    state->SetupSkill(UnitStateHeroSkillBase::EquippedSkill(*hero, HeroSkillContents::World));
    hero->ChangeState(state);
    hero->MakeStat(m_stage);
    // Read after MakeStat, which sets up the stats for this battle's stage; the total must count
    // the same maximum the hero fights with.
    HeroHPMax += hero->MaxHP();
}

// Builds both sides for a stage. The first refusal comes before anything is changed; the second
// comes after the old units are gone and therefore cleans up the half-built side. On true both
// lists are filled, the gauges are full and the units still have to be placed.
bool WorldBattleCore::prepareSides(int32_t stage, const WorldMonsterEntries& entries) {
    if (MonsterCount(entries) <= 0) {
        engine::Log::Error("World map {} stage {} has no monsters; the battle is refused",
                           static_cast<int32_t>(m_map), stage);
        return false;
    }
    CleanUp();
    currentStage = framework::SecValueInt32(stage);
    HeroHPMax = 0;
    EnemyHPMax = 0;
    addHero(Hero::MakeCaptainWithCurrentCostume());
    Hero::IterateOpenedHeros(std::function<bool(Hero&)>{},
                             [this](const std::shared_ptr<Hero>& hero) { addHero(hero); });
    // Fixed for the whole battle: it does not fall as heroes die, and the monsters' targeting
    // depends on that.
    OpenedHeros = static_cast<int32_t>(aliveHeros.size());
    const Monster::WorldKind kind =
        m_map == WorldMap::First ? Monster::WorldKind::First : Monster::WorldKind::Second;
    for (const std::shared_ptr<const WorldBattleMonsterData>& entry : entries) {
        if (!entry || !entry->GetMonsterData(0)) {
            // An entry without monster data makes no units. MonsterCount may still have counted
            // it, hence the second check for an empty list below.
            continue;
        }
        for (int32_t n = 0; n < entry->Count.Value(); ++n) {
            auto monster = std::make_shared<Monster>(kind, entry);
            monster->MakeStat(m_stage);
            monster->ChangeState(MakeMonsterState());
            if (const std::shared_ptr<UnitViewPort> view = monster->View()) {
                // Multiplies the scale the view already has, so a Size of 1 leaves it unchanged.
                view->SetLocalScale(view->LocalScale() * entry->Size);
            }
            monsterMade(*monster);
            aliveEnemies.push_back(monster);
            EnemyHPMax += monster->MaxHP();
        }
    }
    if (aliveEnemies.empty()) {
        engine::Log::Error("World map {} stage {}: none of its monsters exists; the battle is refused",
                           static_cast<int32_t>(m_map), stage);
        CleanUp();
        return false;
    }
    // The hook may rely on a list that is not empty. It settles the order in which PlaceEnemies
    // hands out positions.
    arrangeEnemies();
    HeroCurrentHP = HeroHPMax;
    EnemyCurrentHP = EnemyHPMax;
    UpdateHerosHPGuage();
    UpdateEnemiesHPGuage();
    return true;
}

void WorldBattleCore::Shuffle(Units& units) {
    const auto size = static_cast<int32_t>(units.size());
    // Mixes by 5 random swaps per unit, so 4 units get 20. Both indices may be equal, which
    // changes nothing, and an empty list skips the loop without drawing a number.
    for (int32_t n = 0; n < 5 * size; ++n) {
        const auto a = static_cast<size_t>(engine::Random::Range(0, size));
        const auto b = static_cast<size_t>(engine::Random::Range(0, size));
        std::swap(units[a], units[b]);
    }
}

void WorldBattleCore::arrangeEnemies() {
    Shuffle(aliveEnemies);
}

void WorldBattleCore::PlaceHeros() {
    std::array<std::vector<std::shared_ptr<Unit>>, kRangeGroups> groups;
    for (const std::shared_ptr<Unit>& unit : aliveHeros) {
        auto* hero = static_cast<Hero*>(unit.get());
        // Attack ranges 1 to 9 map to groups 0 to 8. Anything outside is pulled to the nearest
        // end: 0 goes to group 0 and 12 to group 8.
        const int32_t group = std::clamp(hero->Data().AttackRange.Value() - 1, 0, kRangeGroups - 1);
        groups[static_cast<size_t>(group)].push_back(unit);
    }
    for (int32_t g = 0; g < kRangeGroups; ++g) {
        const std::vector<std::shared_ptr<Unit>>& members = groups[static_cast<size_t>(g)];
        const int32_t n = static_cast<int32_t>(members.size());
        for (int32_t i = 0; i < n; ++i) {
            Unit& unit = *members[static_cast<size_t>(i)];
            // The spot depends on the group, its size and the place within it, which is why the
            // groups are complete before the first hero is placed.
            PlaceUnit(unit, View().HeroPosition(m_map, g, n, i));
            if (const std::shared_ptr<UnitViewPort> view = unit.View()) {
                view->SetLocalScale({0.6f, 0.6f, 0.0f});
                view->SetDirection(UnitDirection::Right);
                view->WaitingMotion();
            }
        }
    }
}

void WorldBattleCore::PlaceEnemies() {
    const int32_t t = static_cast<int32_t>(aliveEnemies.size());
    for (int32_t i = 0; i < t; ++i) {
        Unit& unit = *aliveEnemies[static_cast<size_t>(i)];
        PlaceUnit(unit, View().EnemyPosition(m_map, i, t));
        if (const std::shared_ptr<UnitViewPort> view = unit.View()) {
            view->SetDirection(UnitDirection::Left);
            view->WaitingMotion();
        }
    }
}

void WorldBattleCore::StartBattle() {
    // Drops a job still scheduled for this map, such as the reward flight of an earlier win.
    View().SetScheduledJob(m_map, nullptr);
    BattleModel::CurrentStage = m_stage;
    // Set before the routine starts, because UpdateBattle leaves at once when it finds this false.
    IsPlaying = true;
    if (!LowPerformance()) {
        for (const std::shared_ptr<Unit>& hero : aliveHeros) {
            hero->ShowHPBar(true);
        }
        for (const std::shared_ptr<Unit>& monster : aliveEnemies) {
            monster->ShowHPBar(false);
        }
    }
    // Each battle gets its own number. A routine of an earlier battle that is still waiting sees
    // the difference and ends, so two loops cannot drive the same units.
    ++m_battleSerial;
    if (framework::DirectorBase* director = framework::DirectorBase::Instance()) {
        director->StartRoutine(UpdateBattle(m_battleSerial));
    } else {
        engine::Log::Error("World map {}: no director to run the battle on", static_cast<int32_t>(m_map));
        IsPlaying = false;
    }
}

// The battle from start to result: passive skills are announced, then one step runs per frame
// while both sides have units, then the end is settled once.
engine::Routine WorldBattleCore::UpdateBattle(uint64_t serial) {
    if (IsPlaying && !LowPerformance()) {
        bool shown = false;
        for (size_t i = 0; i < aliveHeros.size(); ++i) {
            auto* state = dynamic_cast<UnitStateHeroSkillBase*>(aliveHeros[i]->State().get());
            const int32_t type = state && state->Skill() ? state->Skill()->SkillType() : kNoSkillType;
            if (state && HeroSkillModel::IsPassiveType(type)) {
                state->ShowSKillNotifier();
                shown = true;
            }
        }
        if (shown) {
            // No unit is updated during this half second; without a passive skill to announce, the
            // battle starts straight away.
            co_await engine::WaitForSeconds{0.5f};
        }
    }
    for (;;) {
        // Checked again after every wait, since the battle may have been stopped or replaced while
        // the routine slept.
        if (!IsPlaying || serial != m_battleSerial) {
            co_return;
        }
        if (!aliveEnemies.empty() && !aliveHeros.empty()) {
            const float delta = std::min(engine::Time::DeltaTime(), kStepLimit);
            // The lists may shrink while they are walked: the size is read anew at each index.
            for (size_t i = 0; i < aliveHeros.size(); ++i) {
                // The copy keeps the hero alive through its own Update even if it leaves the list
                // there.
                const std::shared_ptr<Unit> hero = aliveHeros[i];
                hero->Update(delta);
            }
            // Monsters come after the heroes, so one killed in the heroes' pass has already left
            // the list and does not act this frame.
            for (size_t i = 0; i < aliveEnemies.size(); ++i) {
                const std::shared_ptr<Unit> monster = aliveEnemies[i];
                monster->Update(delta);
            }
            co_await engine::NextFrame{};
            continue;
        }
        BattleModel::CurrentStage = BattleStage::RaidEnd;
        for (size_t i = 0; i < aliveHeros.size(); ++i) {
            const std::shared_ptr<Unit> hero = aliveHeros[i];
            if (const std::shared_ptr<UnitViewPort> view = hero->View()) {
                view->WaitingMotion();
            }
            heroAtEnd(static_cast<Hero&>(*hero));
        }
        // Cleared before the win is paid and the result shown; CanEnter in the second world
        // refuses every stage while this is true.
        IsPlaying = false;
        CommonStatus& status = CommonStatus::Instance();
        // Counted for a loss as well as for a win.
        status.TowerTryCount.SetValue(status.TowerTryCount.Value() + 1);
        // An empty enemy side is a win, even if the last hero fell in the same frame.
        const bool win = aliveEnemies.empty();
        if (win) {
            winBattle();
        }
        co_await engine::WaitForSeconds{1.5f};
        View().ShowResult(m_map, win);
        resultShown(win);
        co_return;
    }
}

void WorldBattleCore::CleanUp() {
    // The dead are included: AttackTarget only moved them aside, and this is where they are
    // returned.
    for (Units* list : {&aliveHeros, &aliveEnemies, &deadUnits}) {
        for (const std::shared_ptr<Unit>& unit : *list) {
            unit->Return();
        }
    }
    aliveHeros.clear();
    aliveEnemies.clear();
    deadUnits.clear();
}

void WorldBattleCore::Reset() {
    GiveUp();
    CleanUp();
}

// Finds the nearest living monster, or null when there is none.
std::shared_ptr<Monster> WorldBattleCore::FindClosestTarget(HeroStateWorldBattleBase& from) {
    const engine::Vector3 p = from.CurrentPosition();
    std::shared_ptr<Monster> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const std::shared_ptr<Unit>& unit : aliveEnemies) {
        if (!unit || !unit->IsAlive) {
            continue;
        }
        const engine::Vector3 q = PositionOf(*unit);
        // Distance is the sum of the x and y gaps, not the straight line. A monster 30 across and
        // 40 up counts as 70, so one 60 straight ahead is nearer.
        const float d = std::abs(q.x - p.x) + std::abs(q.y - p.y);
        // With equal distances the earlier monster in the list stays chosen.
        if (d < bestDistance) {
            bestDistance = d;
            best = std::static_pointer_cast<Monster>(unit);
        }
    }
    return best;
}

std::shared_ptr<Hero> WorldBattleCore::FindClosestTarget(MonsterStateWorldBattle& /*from*/) {
    std::vector<std::pair<float, std::shared_ptr<Unit>>> heroes;
    heroes.reserve(aliveHeros.size());
    for (const std::shared_ptr<Unit>& unit : aliveHeros) {
        heroes.emplace_back(PositionOf(*unit).x, unit);
    }
    // Largest x first (the heroes face right); ties keep a stable order.
    for (size_t j = 0; j + 1 < heroes.size(); ++j) {
        for (size_t i = j + 1; i < heroes.size(); ++i) {
            if (heroes[i].first > heroes[j].first) {
                std::swap(heroes[i], heroes[j]);
            }
        }
    }
    // A quarter of the heroes the battle began with, rounded up: 10 give ceil(2.5) = 3. With 2
    // still alive the choice is among those 2, so the front group does not shrink with the losses
    // until fewer are left than the quarter.
    const auto quarter = static_cast<size_t>(std::ceil(0.25 * static_cast<double>(OpenedHeros)));
    const size_t n = std::min(heroes.size(), quarter);
    if (n == 0) {
        return nullptr;
    }
    // Each of the n foremost heroes has the same chance, and the asking monster's own position
    // plays no part.
    const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(n)));
    return std::static_pointer_cast<Hero>(heroes[pick].second);
}

void WorldBattleCore::moveTo(Units& list, int64_t uuid) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->UUID() == uuid) {
            // Copied to deadUnits before the erase, which would make the iterator unusable. A UUID
            // that is not in the list changes nothing.
            deadUnits.push_back(*it);
            list.erase(it);
            return;
        }
    }
}

// The common path for damage to either side: evade, limits, HP, removal of the fallen, number on
// screen, gauge. Missiles and skills may call it late, so a target that is already dead is simply
// ignored.
void WorldBattleCore::AttackTarget(int64_t damage, bool isCritical, Unit& target,
                                   PetAttackType petAttackType) {
    // The target may leave the lists below; it is held until the hit is done.
    const std::shared_ptr<Unit> hold = target.shared_from_this();
    if (target.Evade().Play() || !target.IsAlive) {
        return;
    }
    // The side is told by the kind of state the unit is in, so heroes must be in a world battle
    // state whenever they can be hit.
    const bool isHero = dynamic_cast<HeroStateWorldBattleBase*>(target.State().get()) != nullptr;
    const int64_t before = target.CurrentHP();
    // A negative hit would heal.
    damage = std::max<int64_t>(damage, 0);
    if (!isHero) {
        // One hit on a monster is limited to a fifth of its maximum HP: with 1000 HP a hit of 700
        // becomes 200. Heroes have no such limit.
        const auto cap = static_cast<int64_t>(static_cast<double>(target.MaxHP()) * 0.2);
        damage = std::min(damage, cap);
    }
    const int64_t after = target.UnderAttack(damage);
    if (after <= 0) {
        // The unit leaves its list before unitDied runs, so the hook and later targeting no longer
        // find it among the living.
        moveTo(isHero ? aliveHeros : aliveEnemies, target.UUID());
        unitDied(target, isHero);
    }
    // The HP really lost, without the excess: from 50 down to -30 shows 50, not 80. The side's
    // total drops by the same amount and so stays in step with its units.
    const int64_t shown = before - std::max<int64_t>(after, 0);
    // Low performance leaves out the numbers only; the gauges below are still updated.
    if (!LowPerformance()) {
        const std::shared_ptr<UnitViewPort> view = target.View();
        View().ShowDamage(m_map, shown, isCritical, !isHero, view.get(), petAttackType);
    }
    if (isHero) {
        HeroCurrentHP -= shown;
        UpdateHerosHPGuage();
    } else {
        EnemyCurrentHP -= shown;
        UpdateEnemiesHPGuage();
    }
}

// Does nothing and reports false here.
bool WorldBattleCore::DoPowerAttack(Hero& /*from*/, int64_t /*damage*/) {
    return false;
}

// Hits the numOfTarget nearest monsters, by the same x plus y distance as FindClosestTarget. The
// sorted list holds its own pointers, so monsters that die and leave aliveEnemies on the way do
// not disturb the loop.
bool WorldBattleCore::DoMultiAttack(Hero& from, UnitMissileViewPort* missile, int32_t numOfTarget,
                                    int64_t damage) {
    const engine::Vector3 p = PositionOf(from);
    std::vector<std::pair<float, std::shared_ptr<Unit>>> targets;
    for (const std::shared_ptr<Unit>& unit : aliveEnemies) {
        const engine::Vector3 q = PositionOf(*unit);
        targets.emplace_back(std::abs(q.x - p.x) + std::abs(q.y - p.y), unit);
    }
    for (size_t i = 0; i + 1 < targets.size(); ++i) {
        for (size_t j = i; j < targets.size(); ++j) {
            if (targets[i].first > targets[j].first) {
                std::swap(targets[i], targets[j]);
            }
        }
    }
    // At least one target is asked for, even when numOfTarget is 0 or negative, and no more than
    // there are: 5 wanted with 3 alive gives 3, and none alive gives 0.
    const size_t hits = std::min(static_cast<size_t>(std::max(numOfTarget, 1)), targets.size());
    // The missile view has no copies: the given missile flies to the nearest monster, the others
    // are hit as it is fired.
    for (size_t k = 0; k < hits; ++k) {
        const std::shared_ptr<Unit> target = targets[k].second;
        const std::shared_ptr<UnitViewPort> view = target->View();
        if (k == 0 && missile && view) {
            // The missile does not keep its target alive. If the monster is gone on arrival
            // nothing happens, and if it is merely dead AttackTarget ignores the hit.
            std::weak_ptr<Unit> weak = target;
            missile->Fire(
                View().EffectPanel(m_map), View().AimOf(*view),
                [this, weak, damage] {
                    if (const std::shared_ptr<Unit> unit = weak.lock()) {
                        AttackTarget(damage, false, *unit, PetAttackType::None);
                    }
                },
                engine::Vector3(0.0f, static_cast<float>(engine::Random::Range(30, 60)), 0.0f));
            // Marks the missile as handed over, so that the end of the method does not return it
            // while it flies.
            missile = nullptr;
            continue;
        }
        // Also reached by the nearest monster when there is no missile or it has no view; it is
        // then hit at once.
        AttackTarget(damage, false, *target, PetAttackType::None);
    }
    if (missile) {
        // A missile that was not fired, because there was no target or the nearest had no view, is
        // given back here.
        missile->Return();
    }
    return true;
}

void WorldBattleCore::UpdateHerosHPGuage() {
    // The flag tells the sides apart: true for the heroes, false for the enemies.
    View().SetHPGauge(m_map, true, HeroHPMax, HeroCurrentHP);
}

void WorldBattleCore::UpdateEnemiesHPGuage() {
    View().SetHPGauge(m_map, false, EnemyHPMax, EnemyCurrentHP);
}

}  // namespace game
