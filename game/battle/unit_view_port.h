#pragma once
// The ports of a unit's on-screen figure: what the battle rules need of it. The battle
// presentation's unit views (battleview::UnitView and its kinds) fill them; a headless run has no
// views at all, and every unit and state works without one.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/vector3.h"
#include "game/battle/battle_stage.h"

namespace engine {
class Transform;
}

namespace game {

struct UnitMissileDataRow;
class UnitMissileViewPort;

enum class UnitDirection : int32_t { Left = 0, Right = 1 };

// The skeleton a unit view draws with: its animation speed and its see-through.
class UnitSkeletonView {
public:
    virtual ~UnitSkeletonView() = default;
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float timeScale) = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual void SetSortingLayer(const std::string& layer) = 0;
};

class UnitViewPort {
public:
    using ImpactCallback = std::function<void(UnitMissileViewPort* missile)>;
    using FinishCallback = std::function<void()>;

    virtual ~UnitViewPort() = default;

    // Local position of the view inside its parent.
    virtual engine::Vector3 Position() const = 0;
    virtual void SetPosition(const engine::Vector3& position) = 0;
    virtual engine::Vector3 LocalScale() const = 0;
    virtual void SetLocalScale(const engine::Vector3& scale) = 0;
    virtual UnitDirection Direction() const = 0;
    virtual void SetDirection(UnitDirection direction) = 0;
    // None when the view has no skeleton.
    virtual UnitSkeletonView* SkeletonView() = 0;
    virtual bool ActiveSelf() const = 0;
    virtual void SetActive(bool active) = 0;
    // None when the view has no parent (or no scene object).
    virtual engine::Transform* Parent() const = 0;
    virtual void SetParent(engine::Transform* parent) = 0;
    // The view's own transform, what missiles fly to; none without a scene object.
    virtual engine::Transform* ViewTransform() const { return nullptr; }

    // Looping idle and walk animations.
    virtual void WaitingMotion() = 0;
    virtual void MovingMotion() = 0;
    // Plays an attack taking motionTime seconds (the animation's own length is fitted to it, then
    // sped up by (100 + attackSpeedIncrease) / 100 when the increase is not 0). At each hit
    // calls impact, once per missile row with a missile made from it, or once with none without
    // rows; calls finish at the end. False when the view cannot start it now (an attack still
    // shown, even a finished one, until the next motion): then nothing happens and neither
    // callback runs. An attack that another motion replaces before its end (death, a walk, a
    // wait) never calls finish: a state that interrupts its own attack frees its timer itself.
    virtual bool AttackMotion(BattleStage stage, float motionTime,
                              const std::vector<UnitMissileDataRow>* missiles, ImpactCallback impact,
                              FinishCallback finish, bool isCritical, int32_t attackSpeedIncrease) = 0;
    // Plays the death motion, then runs the callback.
    virtual void DeadMotion(FinishCallback callback) = 0;
    virtual void SetTint(float r, float g, float b, float a) = 0;
    // Gives the view back to its pool; the caller forgets it.
    virtual void Return() = 0;
    // True once the view went back (by whoever holds it: a unit, a popup's render grid) or lost
    // its scene object: it shows nothing any more, and a unit wearing it makes a new one.
    virtual bool IsReturned() const = 0;
};

// The figures below share one UnitViewPort base (virtual), so that a presentation's own view base
// can implement it once for all of them.

// A hero's or the captain's figure.
class HeroUnitViewPort : public virtual UnitViewPort {
public:
    using UnitViewPort::DeadMotion;
    // The knocked-down pose: the death animation without a callback; the view stays.
    virtual void DeadMotion() = 0;
    // Plays the animation while fading out over duration seconds, then runs the callback.
    virtual void Disappear(const std::string& animation, float duration, FinishCallback callback) = 0;
    // Shows or hides the pet drawn with the hero.
    virtual void PetVisible(bool visible) = 0;
    virtual void UseImpactEffect(bool use) = 0;
    // The magic circle under the captain; other heroes have none and ignore it.
    virtual void SetMagicCircleVisible(bool visible) = 0;
};

// A monster's figure of the dungeon, the world battles and the boss fights.
class MonsterUnitViewPort : public virtual UnitViewPort {};

// A war-tower monster's figure: its attack plays at its own speed whatever the motion time.
class ZombieUnitViewPort : public virtual UnitViewPort {};

// A raid dragon's figure: its attack plays at its own speed and hits at each of its hit marks; it
// neither walks nor dies on screen (its death motion never calls back).
class RaidUnitViewPort : public virtual UnitViewPort {};

}  // namespace game
