#include "game/battle/towers/tower_battle_base.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/routines/waits.h"
#include "framework/singleton/director_base.h"
#include "game/balance/common_header.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/common/effect_at.h"
#include "game/battle/common/unit_state_hero_skill_base.h"
#include "game/battle/hero.h"
#include "game/battle/unit_missile_view.h"
#include "game/skills/hero_skill_model.h"
#include "game/units/hero_skill_contents.h"
#include "game/units/unit_model.h"

namespace game {

namespace {

constexpr float kStepLimit = 1.0f / 30.0f;
constexpr float kNoticeWait = 0.5f;
constexpr float kFarthest = 10'000'000.0f;
constexpr int32_t kRows = 9;
constexpr const char* kSkeletonLayer = "OverVillageSkeleton";
constexpr int32_t kMultiOffsetMin = 30;
constexpr int32_t kMultiOffsetMax = 60;  // exclusive

engine::Vector3 PositionOf(Unit& unit) {
    const std::shared_ptr<UnitView> view = unit.View();
    return view ? view->Position() : unit.Position();
}

float Distance(const engine::Vector3& a, const engine::Vector3& b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// Steps every unit of a list; a unit falling meanwhile leaves the list, so its size is read anew.
void StepUnits(const std::vector<std::shared_ptr<Hero>>& units, float dt) {
    for (size_t i = 0; i < units.size(); ++i) {
        const std::shared_ptr<Hero> unit = units[i];
        if (unit) {
            unit->Update(dt);
        }
    }
}

}  // namespace

int32_t TowerBattleBase::CurrentPhaseEffectMult() const {
    if (CurrentPhase == 0) {
        return 1;
    }
    const balance::Ints& effects = CommonHeader::Tower().PhaseEffects;
    const size_t at = std::min(static_cast<size_t>(CurrentPhase - 1), effects.size() - 1);
    return effects[at].Value();
}

bool TowerBattleBase::LowPerformance() {
    if (!m_lowPerformance) {
        m_lowPerformance = engine::Preferences::GetInt(LowPerformanceKey(), 0) == 1;
    }
    return *m_lowPerformance;
}

void TowerBattleBase::SetLowPerformance(bool on) {
    engine::Preferences::SetInt(LowPerformanceKey(), on ? 1 : 0);
    engine::Preferences::Save();
    m_lowPerformance = on;
}

void TowerBattleBase::setupHero(const std::shared_ptr<Hero>& hero) {
    if (!hero) {
        return;
    }
    std::shared_ptr<UnitStateBase> state = MakeFindTarget(false);
    if (auto* skilled = dynamic_cast<UnitStateHeroSkillBase*>(state.get())) {
        skilled->SetupSkill(UnitStateHeroSkillBase::EquippedSkill(*hero, HeroSkillContents::Tower));
    }
    hero->ChangeState(std::move(state));
    hero->MakeStat(BattleStage::ChallengeTower);
    m_aliveHeros.push_back(hero);
    HeroHPMax += hero->MaxHP();
}

bool TowerBattleBase::PrepareStage(int32_t floor) {
    if (!LoadFloor(floor)) {
        engine::Log::Error("The tower has no floor {} to prepare", floor);
        return false;
    }
    ++m_battleSerial;
    HeroHPMax = 0;
    m_currentFloor.SetValue(floor);
    m_bIsPlaying = true;
    CurrentPhase = 0;
    m_battleTime = 0.0f;
    m_currentPhaseEffect.reset();

    setupHero(Hero::MakeCaptainWithCurrentCostume());
    Hero::IterateOpenedHeros(std::function<bool(Hero&)>{},
                             [this](const std::shared_ptr<Hero>& hero) { setupHero(hero); });
    HeroHP = HeroHPMax;
    EnemyHPMax = 0;

    const int32_t enemies = std::clamp(FloorEnemies(), 0, UnitModel::NumberOfHeros);
    for (int32_t i = 0; i < enemies; ++i) {
        const HeroDataRow* row = UnitModel::Instance().GetData(i);
        std::shared_ptr<Hero> enemy = row ? MakeEnemy(row->Type, row->Tier) : nullptr;
        if (!enemy) {
            continue;
        }
        enemy->ChangeState(MakeFindTarget(true));
        if (!LowPerformance()) {
            m_enemyAuras[enemy->UUID()] = TowerBattleViewPort::Current().MakeEnemyAura(enemy->View().get());
        }
        m_aliveEnemies.push_back(enemy);
        EnemyHPMax += enemy->MaxHP();
    }
    EnemyHP = EnemyHPMax;
    m_deadUnits.clear();

    TowerBattleViewPort& view = TowerBattleViewPort::Current();
    view.RefreshPhase(Mode());
    view.RefreshHeroHP(Mode());
    view.RefreshEnemyHP(Mode());
    return true;
}

engine::Vector3 TowerBattleBase::getScale() const {
    const int32_t n = static_cast<int32_t>(std::max(m_aliveEnemies.size(), m_aliveHeros.size()));
    const int32_t v = 110 - n;
    const float s = v > 64 ? static_cast<float>(std::min(v, 100)) / 100.0f : 0.65f;
    return {s, s, s};
}

void TowerBattleBase::Place(std::vector<std::shared_ptr<Hero>>& units, TowerFormation& formation,
                            const engine::Vector3& scale, bool isEnemy) {
    std::vector<std::vector<Hero*>> rows(kRows);
    for (const std::shared_ptr<Hero>& unit : units) {
        const int32_t row = std::clamp(unit->Data().AttackRange.Value() - 1, 0, kRows - 1);
        rows[static_cast<size_t>(row)].push_back(unit.get());
    }
    for (int32_t r = 0; r < kRows; ++r) {
        const std::vector<Hero*>& row = rows[static_cast<size_t>(r)];
        const int32_t count = static_cast<int32_t>(row.size());
        for (int32_t i = 0; i < count; ++i) {
            Hero& unit = *row[static_cast<size_t>(i)];
            const engine::Vector3 position = formation.GetPosition(r, count, i);
            unit.SetPosition(position);
            const std::shared_ptr<UnitView> view = unit.View();
            if (!view) {
                continue;
            }
            view->SetParent(formation.Parent());
            view->SetPosition(position);
            view->SetLocalScale(scale);
            if (UnitSkeletonView* skeleton = view->SkeletonView()) {
                skeleton->SetSortingLayer(kSkeletonLayer);
            }
            view->SetDirection(isEnemy ? UnitDirection::Left : UnitDirection::Right);
            view->WaitingMotion();
            if (isEnemy) {
                view->SetTint(0.6f, 0.6f, 0.6f, 1.0f);
            }
        }
    }
}

void TowerBattleBase::PlaceEnemies(TowerFormation& formation) {
    Place(m_aliveEnemies, formation, getScale() * EnemyScale(), true);
}

void TowerBattleBase::PlaceHeros(TowerFormation& formation) {
    Place(m_aliveHeros, formation, getScale(), false);
}

void TowerBattleBase::StartBattle() {
    BattleModel::CurrentStage = BattleStage::ChallengeTower;
    if (!LowPerformance()) {
        for (const std::shared_ptr<Hero>& hero : m_aliveHeros) {
            hero->ShowHPBar(true);
        }
        for (const std::shared_ptr<Hero>& enemy : m_aliveEnemies) {
            enemy->ShowHPBar(false);
        }
    }
    if (!framework::DirectorBase::HasInstance() || framework::DirectorBase::Instance() == nullptr) {
        engine::Log::Error("The tower battle has no director to run on");
        return;
    }
    framework::DirectorBase::Instance()->StartRoutine(UpdateBattle());
}

bool TowerBattleBase::ShowOpeningNotices() {
    if (!m_bIsPlaying || LowPerformance()) {
        return false;
    }
    bool shown = false;
    for (const std::shared_ptr<Hero>& hero : m_aliveHeros) {
        auto* state = dynamic_cast<UnitStateHeroSkillBase*>(hero->State().get());
        if (!state || !state->Skill() || !HeroSkillModel::IsPassiveType(state->Skill()->SkillType())) {
            continue;
        }
        if (state->OnTargetedScreen()) {
            state->ShowSKillNotifier();
            shown = true;
        }
    }
    return shown;
}

engine::Routine TowerBattleBase::UpdateBattle() {
    const uint64_t serial = m_battleSerial;
    if (ShowOpeningNotices()) {
        co_await engine::WaitForSeconds{kNoticeWait};
    }
    while (serial == m_battleSerial && Frame(engine::Time::DeltaTime())) {
        co_await engine::NextFrame{};
    }
}

bool TowerBattleBase::Frame(float timeDelta) {
    if (m_bIsPlaying && !m_aliveEnemies.empty() && !m_aliveHeros.empty()) {
        const float dt = std::min(timeDelta, kStepLimit);
        m_battleTime += dt;
        CheckPhase();
        StepUnits(m_aliveHeros, dt);
        StepUnits(m_aliveEnemies, dt);
        return true;
    }
    EndBattle();
    return false;
}

void TowerBattleBase::EndBattle() {
    if (m_bIsPlaying) {
        BattleModel::CurrentStage = BattleStage::None;
    }
    TowerBattleViewPort::Current().HideRepeatAndAuto(Mode());
    if (!m_bIsPlaying) {
        return;
    }
    TryCount().Add(1);
    if (!m_aliveEnemies.empty()) {
        loseBattle();
    } else {
        winBattle();
    }
    AllWait(m_aliveHeros);
    m_bIsPlaying = false;
}

void TowerBattleBase::CheckPhase() {
    const balance::Ints& times = CommonHeader::Tower().PhaseTimes;
    if (CurrentPhase >= static_cast<int32_t>(times.size()) ||
        m_battleTime < static_cast<float>(times[static_cast<size_t>(CurrentPhase)].Value())) {
        return;
    }
    CurrentPhase += 1;
    m_currentPhaseEffect = framework::SecValueRatio(CurrentPhaseEffectMult() * 100, 100);
    TowerBattleViewPort::Current().RefreshPhase(Mode());
    if (LowPerformance()) {
        return;
    }
    for (const std::shared_ptr<Hero>& hero : m_aliveHeros) {
        EffectAt(EffectType::TowerPhaseHero, hero->View().get(), {0.0f, 20.0f, 0.0f});
    }
    for (const std::shared_ptr<Hero>& enemy : m_aliveEnemies) {
        EffectAt(EffectType::TowerPhaseEnemy, enemy->View().get(), {0.0f, 20.0f, 0.0f});
    }
}

void TowerBattleBase::AttackTarget(int64_t damage, bool isCritical, const std::shared_ptr<Unit>& target,
                                   PetAttackType petAttType) {
    if (!target || !target->IsAlive || target->Evade().Play()) {
        return;
    }
    const bool isEnemy = IsEnemyUnit(*target);
    const int64_t before = target->CurrentHP();
    const int64_t after = target->UnderAttack(damage);
    if (after <= 0) {
        std::vector<std::shared_ptr<Hero>>& alive = isEnemy ? m_aliveEnemies : m_aliveHeros;
        auto it = std::find_if(alive.begin(), alive.end(), [&](const std::shared_ptr<Hero>& unit) {
            return unit->UUID() == target->UUID();
        });
        if (it != alive.end()) {
            m_deadUnits.push_back(*it);
            alive.erase(it);
        }
        if (isEnemy) {
            auto aura = m_enemyAuras.find(target->UUID());
            if (aura != m_enemyAuras.end()) {
                if (aura->second) {
                    aura->second->Destroy();
                }
                m_enemyAuras.erase(aura);
            }
        }
    }
    const int64_t shown = before - after;
    TowerBattleViewPort& view = TowerBattleViewPort::Current();
    if (!LowPerformance()) {
        view.ShowDamage(shown, isCritical, !isEnemy, target->View().get(), EffectPanel(), petAttType);
    }
    if (isEnemy) {
        EnemyHP -= shown;
        view.RefreshEnemyHP(Mode());
    } else {
        HeroHP -= shown;
        view.RefreshHeroHP(Mode());
    }
}

std::shared_ptr<Unit> TowerBattleBase::FindClosestTarget(Unit& from, bool fromEnemy) {
    const std::vector<std::shared_ptr<Hero>>& candidates = fromEnemy ? m_aliveHeros : m_aliveEnemies;
    const engine::Vector3 at = PositionOf(from);
    float best = kFarthest;
    std::shared_ptr<Unit> found;
    for (const std::shared_ptr<Hero>& candidate : candidates) {
        if (!candidate || !candidate->IsAlive) {
            continue;
        }
        const float d = Distance(at, PositionOf(*candidate));
        if (d < best) {
            best = d;
            found = candidate;
        }
    }
    return found;
}

bool TowerBattleBase::DoPowerAttack(Hero&, int64_t) {
    return false;
}

bool TowerBattleBase::DoMultiAttack(Hero& from, UnitMissileView* missile, int32_t numOfTarget,
                                    int64_t damage) {
    const engine::Vector3 at = PositionOf(from);
    const size_t count = m_aliveEnemies.size();
    std::vector<float> d(count);
    std::vector<size_t> o(count);
    std::vector<std::shared_ptr<Hero>> enemies = m_aliveEnemies;
    for (size_t i = 0; i < count; ++i) {
        d[i] = Distance(at, PositionOf(*enemies[i]));
        o[i] = i;
    }
    for (size_t i = 0; i + 1 < count; ++i) {
        for (size_t j = i; j < count; ++j) {
            if (d[i] > d[j]) {
                std::swap(d[i], d[j]);
                std::swap(o[i], o[j]);
            }
        }
    }
    const size_t targets = std::min(static_cast<size_t>(std::max(numOfTarget, 0)), count);
    // The given missile first, then copies of it; the list is taken from its end.
    std::vector<UnitMissileView*> missiles;
    if (missile) {
        missiles.push_back(missile);
        for (int32_t i = 1; i < numOfTarget; ++i) {
            missiles.push_back(missile->Clone());
        }
    }
    for (size_t k = 0; k < targets; ++k) {
        const std::shared_ptr<Hero> target = enemies[o[k]];
        const engine::Vector3 offset(
            0.0f, static_cast<float>(engine::Random::Range(kMultiOffsetMin, kMultiOffsetMax)), 0.0f);
        auto hit = [this, target, damage] { AttackTarget(damage, false, target, PetAttackType::None); };
        UnitMissileView* shot = nullptr;
        if (!missiles.empty()) {
            shot = missiles.back();
            missiles.pop_back();
        }
        if (shot) {
            const std::shared_ptr<UnitView> view = target->View();
            shot->Fire(EffectPanel(), view ? view->ViewTransform() : nullptr, hit, offset);
        } else {
            // Headless, or a missile that cannot be copied: the hit lands at once.
            hit();
        }
    }
    for (UnitMissileView* left : missiles) {
        if (left) {
            left->Return();
        }
    }
    return true;
}

void TowerBattleBase::AllWait(const std::vector<std::shared_ptr<Hero>>& units) {
    for (const std::shared_ptr<Hero>& unit : units) {
        if (const std::shared_ptr<UnitView> view = unit->View()) {
            view->WaitingMotion();
        }
    }
}

void TowerBattleBase::StopBattle() {
    m_bIsPlaying = false;
    AllWait(m_aliveHeros);
    AllWait(m_aliveEnemies);
}

void TowerBattleBase::CleanUp() {
    for (auto* list : {&m_aliveHeros, &m_aliveEnemies, &m_deadUnits}) {
        for (const std::shared_ptr<Hero>& unit : *list) {
            unit->Return();
        }
        list->clear();
    }
    for (auto& [uuid, aura] : m_enemyAuras) {
        if (aura) {
            aura->Destroy();
        }
    }
    m_enemyAuras.clear();
}

}  // namespace game
