#pragma once
// What the three towers' battles do alike on their field: distances as the sum of the x and y
// gaps between two figures, the closest living unit of a list (the first of equals), stepping a
// list whose units may fall meanwhile, moving a fallen unit to the dead, the display scale of a
// crowded field, the player's side set out in rows by attack range, the missiles of a skill that
// hits several enemies, the opening notices of passive skills and the low-performance switch.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/vector3.h"
#include "game/battle/battle_stage.h"
#include "game/battle/common/pet_attack_type.h"
#include "game/battle/unit.h"
#include "game/battle/unit_view_port.h"

namespace engine {
class Transform;
}

namespace game {

class Hero;
class TowerFormation;
class UnitStateBase;
class UnitMissileViewPort;

namespace tower_field {

// The unit's figure's position, or its own without a figure.
engine::Vector3 PositionOf(Unit& unit);
float Distance(const engine::Vector3& a, const engine::Vector3& b);

// The closest living unit to a point; none when no unit lives. A unit is taken only when it is
// strictly closer than the best so far, starting from 10,000,000.
template <typename U>
std::shared_ptr<U> Closest(const std::vector<std::shared_ptr<U>>& candidates, const engine::Vector3& at) {
    float best = 10'000'000.0f;
    std::shared_ptr<U> found;
    for (const std::shared_ptr<U>& candidate : candidates) {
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

// Steps every unit of a list; a unit falling meanwhile leaves the list, so its size is read anew.
template <typename U>
void StepUnits(const std::vector<std::shared_ptr<U>>& units, float dt) {
    for (size_t i = 0; i < units.size(); ++i) {
        const std::shared_ptr<U> unit = units[i];
        if (unit) {
            unit->Update(dt);
        }
    }
}

// Moves the unit of that id from the living to the dead; nothing moves when no id matches.
template <typename U, typename D>
void MoveToDead(std::vector<std::shared_ptr<U>>& alive, std::vector<std::shared_ptr<D>>& dead, int64_t uuid) {
    for (auto it = alive.begin(); it != alive.end(); ++it) {
        if (*it && (*it)->UUID() == uuid) {
            dead.push_back(*it);
            alive.erase(it);
            return;
        }
    }
}

template <typename U>
void AllWait(const std::vector<std::shared_ptr<U>>& units) {
    for (const std::shared_ptr<U>& unit : units) {
        if (const std::shared_ptr<UnitViewPort> view = unit ? unit->View() : nullptr) {
            view->WaitingMotion();
        }
    }
}

// Gives every unit of the lists back to its pool and empties the lists.
template <typename U>
void ReturnAll(std::initializer_list<std::vector<std::shared_ptr<U>>*> lists) {
    for (std::vector<std::shared_ptr<U>>* list : lists) {
        for (const std::shared_ptr<U>& unit : *list) {
            if (unit) {
                unit->Return();
            }
        }
        list->clear();
    }
}

// The units of a list nearest first: for each place i and each later place j the two swap when
// the one at i is strictly further.
template <typename U>
std::vector<std::shared_ptr<Unit>> NearestFirst(const std::vector<std::shared_ptr<U>>& units,
                                                const engine::Vector3& at) {
    std::vector<std::shared_ptr<Unit>> sorted(units.begin(), units.end());
    std::vector<float> d(sorted.size());
    for (size_t i = 0; i < sorted.size(); ++i) {
        d[i] = Distance(at, PositionOf(*sorted[i]));
    }
    for (size_t i = 0; i + 1 < sorted.size(); ++i) {
        for (size_t j = i; j < sorted.size(); ++j) {
            if (d[i] > d[j]) {
                std::swap(d[i], d[j]);
                std::swap(sorted[i], sorted[j]);
            }
        }
    }
    return sorted;
}

// A skill's missiles at the first numOfTarget targets: the given missile, then copies of it, each
// calling hit on arrival; what is not fired goes back. Without a missile (headless) or a copy the
// hit lands at once.
void FireAtTargets(UnitMissileViewPort* missile, int32_t numOfTarget,
                   const std::vector<std::shared_ptr<Unit>>& targets, engine::Transform* panel,
                   const std::function<void(const std::shared_ptr<Unit>&)>& hit);

// A skill's hit of damage on the numOfTarget enemies nearest to the attacker, through the
// battle's effect panel and AttackTarget (never critical, no pet).
template <typename Battle, typename U>
void MultiAttack(Battle& battle, Unit& from, UnitMissileViewPort* missile, int32_t numOfTarget,
                 int64_t damage, const std::vector<std::shared_ptr<U>>& enemies) {
    FireAtTargets(missile, numOfTarget, NearestFirst(enemies, PositionOf(from)), battle.EffectPanel(),
                  [&battle, damage](const std::shared_ptr<Unit>& target) {
                      battle.AttackTarget(damage, false, target, PetAttackType::None);
                  });
}

// 1 up to 10 units on the larger side, shrinking by a hundredth a unit to 0.65 from 46 on.
engine::Vector3 DisplayScale(size_t largerSide);

// Enters a player's unit into a battle: its first state with the skill it has equipped for the
// towers, then its stats for the battle's stage.
void EnterHero(Hero& hero, std::shared_ptr<UnitStateBase> firstState, BattleStage stage);

// The sorting layer of the figures drawn over the village.
inline constexpr const char* kSkeletonLayer = "OverVillageSkeleton";

// Puts units into rows by their attack range (1 to 9) and each at its slot of the formation,
// parented, scaled and facing as given, in its waiting motion on the sorting layer for figures
// over the village; placed is told of each figure.
void PlaceInRangeRows(const std::vector<std::shared_ptr<Hero>>& units, TowerFormation& formation,
                      const engine::Vector3& scale, UnitDirection facing,
                      const std::function<void(UnitViewPort&)>& placed = {});

// Each hero whose equipped skill is passive shows its notice; true when any did.
bool ShowPassiveNotices(const std::vector<std::shared_ptr<Hero>>& heroes);

// A mode's low-performance switch: an integer preference, 1 = on, read once and cached for the
// run, written and saved at once when set.
class LowPerformanceSwitch {
public:
    explicit LowPerformanceSwitch(std::string key) : m_key(std::move(key)) {}
    bool Get();
    void Set(bool on);

private:
    std::string m_key;
    std::optional<bool> m_cache;
};

}  // namespace tower_field
}  // namespace game
