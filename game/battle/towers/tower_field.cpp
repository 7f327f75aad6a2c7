/*
 * Puts heroes onto a tower's field and carries out their skill hits there. A hero gets its skill
 * and stats on entry, then a slot from its attack range. A hit travels on a missile and runs as a
 * callback on arrival. Units without a figure and skills without a missile take the same paths:
 * the unit's own position stands in, and the hit runs directly. Apart from the cached switch,
 * nothing is kept between calls.
 */
#include "game/battle/towers/tower_field.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "game/battle/common/unit_state_hero_skill_base.h"
#include "game/battle/hero.h"
#include "game/battle/unit_missile_view_port.h"
#include "game/ports/tower_battle_view_port.h"
#include "game/skills/hero_skill_model.h"
#include "game/units/hero_skill_contents.h"

namespace game::tower_field {

namespace {
constexpr int32_t kRows = 9;
constexpr int32_t kMultiOffsetMin = 30;
constexpr int32_t kMultiOffsetMax = 60;  // exclusive
}  // namespace

engine::Vector3 PositionOf(Unit& unit) {
    const std::shared_ptr<UnitViewPort> view = unit.View();
    return view ? view->Position() : unit.Position();
}

// No square root is taken, so (0,0) to (3,4) counts as 7, not 5; Closest and NearestFirst rank by
// this sum.
float Distance(const engine::Vector3& a, const engine::Vector3& b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

void FireAtTargets(UnitMissileViewPort* missile, int32_t numOfTarget,
                   const std::vector<std::shared_ptr<Unit>>& targets, engine::Transform* panel,
                   const std::function<void(const std::shared_ptr<Unit>&)>& hit) {
    // A negative numOfTarget is raised to 0 before the cast, which would otherwise turn it into a
    // huge count.
    const size_t count = std::min(static_cast<size_t>(std::max(numOfTarget, 0)), targets.size());
    // The given missile first, then copies of it; the list is taken from its end.
    std::vector<UnitMissileViewPort*> missiles;
    if (missile) {
        missiles.push_back(missile);
        for (int32_t i = 1; i < numOfTarget; ++i) {
            missiles.push_back(missile->Clone());
        }
    }
    for (size_t k = 0; k < count; ++k) {
        const std::shared_ptr<Unit> target = targets[k];
        const engine::Vector3 offset(
            0.0f, static_cast<float>(engine::Random::Range(kMultiOffsetMin, kMultiOffsetMax)), 0.0f);
        UnitMissileViewPort* shot = nullptr;
        if (!missiles.empty()) {
            // Copies go out before the given missile, which sits at the front. With numOfTarget 3
            // and two targets, both copies are taken and the given one is returned below.
            shot = missiles.back();
            missiles.pop_back();
        }
        if (shot) {
            const std::shared_ptr<UnitViewPort> view = target->View();
            // The callback holds its own copies of hit and target, because it can run after this
            // call has ended.
            shot->Fire(
                panel, view ? view->ViewTransform() : nullptr, [hit, target] { hit(target); }, offset);
        } else {
            // Headless, or a missile that cannot be copied: the hit lands at once.
            hit(target);
        }
    }
    for (UnitMissileViewPort* left : missiles) {
        if (left) {
            left->Return();
        }
    }
}

void EnterHero(Hero& hero, std::shared_ptr<UnitStateBase> firstState, BattleStage stage) {
    // The skill must be set up before the move below, which leaves firstState empty.
    if (auto* skilled = dynamic_cast<UnitStateHeroSkillBase*>(firstState.get())) {
        skilled->SetupSkill(UnitStateHeroSkillBase::EquippedSkill(hero, HeroSkillContents::Tower));
    }
    hero.ChangeState(std::move(firstState));
    hero.MakeStat(stage);
}

engine::Vector3 DisplayScale(size_t largerSide) {
    // The cap at 1000 keeps the cast and the subtraction in range. For 30 units v is 80, giving
    // 0.8; for 5 it is 105, held to 1.
    const int32_t v = 110 - static_cast<int32_t>(std::min<size_t>(largerSide, 1000));
    const float s = v > 64 ? static_cast<float>(std::min(v, 100)) / 100.0f : 0.65f;
    return {s, s, s};
}

void PlaceInRangeRows(const std::vector<std::shared_ptr<Hero>>& units, TowerFormation& formation,
                      const engine::Vector3& scale, UnitDirection facing,
                      const std::function<void(UnitViewPort&)>& placed) {
    std::vector<std::vector<Hero*>> rows(kRows);
    for (const std::shared_ptr<Hero>& unit : units) {
        // Ranges outside 1 to 9 land in the nearest end row: 0 goes to row 0 and 12 to row 8.
        const int32_t row = std::clamp(unit->Data().AttackRange.Value() - 1, 0, kRows - 1);
        rows[static_cast<size_t>(row)].push_back(unit.get());
    }
    // Slots are given out after all units are sorted into rows, since GetPosition needs the row's
    // final count.
    for (int32_t r = 0; r < kRows; ++r) {
        const std::vector<Hero*>& row = rows[static_cast<size_t>(r)];
        const int32_t count = static_cast<int32_t>(row.size());
        for (int32_t i = 0; i < count; ++i) {
            Hero& unit = *row[static_cast<size_t>(i)];
            const engine::Vector3 position = formation.GetPosition(r, count, i);
            // Set before the figure check, so that a unit without a figure still has the position
            // PositionOf falls back on.
            unit.SetPosition(position);
            const std::shared_ptr<UnitViewPort> view = unit.View();
            if (!view) {
                continue;
            }
            view->SetParent(formation.Parent());
            view->SetPosition(position);
            view->SetLocalScale(scale);
            if (UnitSkeletonView* skeleton = view->SkeletonView()) {
                skeleton->SetSortingLayer(kSkeletonLayer);
            }
            view->SetDirection(facing);
            view->WaitingMotion();
            if (placed) {
                placed(*view);
            }
        }
    }
}

bool ShowPassiveNotices(const std::vector<std::shared_ptr<Hero>>& heroes) {
    bool shown = false;
    for (const std::shared_ptr<Hero>& hero : heroes) {
        auto* state = dynamic_cast<UnitStateHeroSkillBase*>(hero->State().get());
        if (!state || !state->Skill() || !HeroSkillModel::IsPassiveType(state->Skill()->SkillType())) {
            continue;
        }
        if (state->OnTargetedScreen()) {
            state->ShowSKillNotifier();
            // Stays false when no notice was shown, and UpdateBattle then skips its opening wait.
            shown = true;
        }
    }
    return shown;
}

bool LowPerformanceSwitch::Get() {
    if (!m_cache) {
        // A missing key or any stored value other than 1 reads as off.
        m_cache = engine::Preferences::GetInt(m_key, 0) == 1;
    }
    return *m_cache;
}

void LowPerformanceSwitch::Set(bool on) {
    engine::Preferences::SetInt(m_key, on ? 1 : 0);
    engine::Preferences::Save();
    // Keeps a later Get in step with the saved value without another read.
    m_cache = on;
}

}  // namespace game::tower_field
