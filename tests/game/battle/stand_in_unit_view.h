/*
 * Lets a test play unit motions without rendering. AttackMotion and DeadMotion only store
 * callbacks and restart one shared clock; Advance moves that clock and calls back, first for the
 * hits that are due, then for the finish, or for the end of a death. An attack is refused while
 * another attack or a death runs, whereas a death cuts an attack short. Callbacks run inside
 * Advance, so they may change the view while it is being advanced.
 */
#pragma once
// A unit view without a scene for tests: it keeps its position, facing, activity and skeleton
// speed, records its motions, and plays attacks and deaths on a clock the test advances, timing
// the hits from a stand-in attack animation.

#include <functional>
#include <string>
#include <vector>

#include "game/battle/attack_motion_timing.h"
#include "game/battle/unit_view_port.h"

namespace game::testing {

class StandInSkeleton : public UnitSkeletonView {
public:
    float TimeScale() const override { return m_timeScale; }
    void SetTimeScale(float timeScale) override { m_timeScale = timeScale; }
    void SetAlpha(float alpha) override { Alpha = alpha; }
    void SetSortingLayer(const std::string& layer) override { SortingLayer = layer; }

    float Alpha = 1.0f;
    std::string SortingLayer;

private:
    float m_timeScale = 1.0f;
};

template <typename Base>
class StandInView : public Base {
public:
    // The stand-in attack animation: its length and its hits, in its own seconds.
    float AttackDuration = 1.0f;
    std::vector<float> AttackHits{0.5f};
    float DeathDuration = 1.5f;
    // Monsters, zombies and dragons play their attack at its own speed whatever the motion time.
    bool PlaysAtOwnSpeed = false;

    engine::Vector3 Position() const override { return m_position; }
    void SetPosition(const engine::Vector3& position) override { m_position = position; }
    engine::Vector3 LocalScale() const override { return m_scale; }
    void SetLocalScale(const engine::Vector3& scale) override { m_scale = scale; }
    UnitDirection Direction() const override { return m_direction; }
    void SetDirection(UnitDirection direction) override { m_direction = direction; }
    // Hands out the public member itself, so a speed set through the port is the one Advance
    // checks and a test can read.
    UnitSkeletonView* SkeletonView() override { return &Skeleton; }
    bool ActiveSelf() const override { return m_active; }
    void SetActive(bool active) override { m_active = active; }
    engine::Transform* Parent() const override { return m_parent; }
    void SetParent(engine::Transform* parent) override { m_parent = parent; }

    void WaitingMotion() override { Motions.push_back("idle"); }
    void MovingMotion() override { Motions.push_back("walking"); }
    bool AttackMotion(BattleStage, float motionTime, const std::vector<UnitMissileDataRow>*,
                      UnitViewPort::ImpactCallback impact, UnitViewPort::FinishCallback finish,
                      bool isCritical, int32_t attackSpeedIncrease) override {
        // A refused attack leaves no trace: the motion is not recorded, the running timing stays
        // and the new callbacks are dropped. Callers must look at the result, since no finish will
        // follow a false.
        if (m_attacking || m_dying) {
            return false;
        }
        Motions.push_back(isCritical ? "attack!" : "attack");
        // At its own speed the animation's length takes the place of motionTime and the increase
        // is 0, so neither argument influences the timing.
        m_timing = PlaysAtOwnSpeed ? AttackMotionTiming::Make(AttackDuration, AttackHits, AttackDuration, 0)
                                   : AttackMotionTiming::Make(AttackDuration, AttackHits, motionTime,
                                                              attackSpeedIncrease);
        m_attacking = true;
        m_clock = 0.0f;
        m_nextImpact = 0;
        m_impact = std::move(impact);
        m_finish = std::move(finish);
        return true;
    }
    using Base::DeadMotion;  // a hero's knocked-down pose stays in sight
    // Dropping m_attacking means that the interrupted attack delivers no further hits and never
    // calls its finish. The clock restarts, so DeathDuration counts from here and not from the
    // start of the attack.
    void DeadMotion(UnitViewPort::FinishCallback callback) override {
        Motions.push_back("die");
        m_attacking = false;
        m_dying = true;
        m_clock = 0.0f;
        m_deathCallback = std::move(callback);
    }
    void SetTint(float r, float g, float b, float a) override { Tint = {r, g, b, a}; }
    void Return() override { ++Returned; }
    bool IsReturned() const override { return Returned > 0; }

    // Plays the running motion for delta seconds of animation time (frozen at skeleton speed 0).
    void Advance(float delta) {
        // Only a speed of exactly 0 matters here. Other speeds do not scale delta, so the caller
        // has to pass time that is already scaled.
        if (Skeleton.TimeScale() == 0.0f) {
            return;
        }
        m_clock += delta;
        if (m_attacking) {
            // A loop, because one long step can pass several hits: with impact times 0.3 and 0.5,
            // Advance(0.6) from 0 delivers both in order. The index moves on before the callback,
            // so a hit is not delivered twice.
            while (m_nextImpact < m_timing.ImpactTimes.size() &&
                   m_clock >= m_timing.ImpactTimes[m_nextImpact]) {
                ++m_nextImpact;
                if (m_impact) {
                    m_impact(nullptr);
                }
            }
            // m_attacking is tested again because an impact callback may have started this unit's
            // death, after which the finish must not be called.
            if (m_attacking && m_clock >= m_timing.FinishTime) {
                m_attacking = false;
                if (m_finish) {
                    m_finish();
                }
            }
        } else if (m_dying && m_clock >= DeathDuration) {
            m_dying = false;
            if (m_deathCallback) {
                // Moved out first, so a callback that starts another death can store a new
                // m_deathCallback without destroying the function being run.
                auto callback = std::move(m_deathCallback);
                callback();
            }
        }
    }
    bool IsAttacking() const { return m_attacking; }
    // Stays readable after the attack has ended, until the next accepted attack replaces it.
    const AttackMotionTiming& LastTiming() const { return m_timing; }

    StandInSkeleton Skeleton;
    std::vector<std::string> Motions;
    std::vector<float> Tint;
    int Returned = 0;

private:
    engine::Vector3 m_position;
    engine::Vector3 m_scale = engine::Vector3::One();
    UnitDirection m_direction = UnitDirection::Right;
    bool m_active = true;
    engine::Transform* m_parent = nullptr;
    AttackMotionTiming m_timing;
    bool m_attacking = false;
    bool m_dying = false;
    float m_clock = 0.0f;
    size_t m_nextImpact = 0;
    UnitViewPort::ImpactCallback m_impact;
    UnitViewPort::FinishCallback m_finish;
    UnitViewPort::FinishCallback m_deathCallback;
};

class StandInHeroView : public StandInView<HeroUnitViewPort> {
public:
    using StandInView<HeroUnitViewPort>::DeadMotion;
    // Only writes the motion down: the clock and the attack and death flags stay as they are, and
    // no callback follows.
    void DeadMotion() override { Motions.push_back("die"); }
    void Disappear(const std::string& animation, float, UnitViewPort::FinishCallback callback) override {
        Motions.push_back("disappear:" + animation);
        // Calls back at once, inside the call, so a disappearance needs no Advance.
        if (callback) {
            callback();
        }
    }
    void PetVisible(bool visible) override { PetShown = visible; }
    void UseImpactEffect(bool use) override { ImpactEffect = use; }
    void SetMagicCircleVisible(bool visible) override { MagicCircle = visible; }

    bool PetShown = false;
    bool ImpactEffect = true;
    bool MagicCircle = false;
};

using StandInMonsterView = StandInView<MonsterUnitViewPort>;
using StandInZombieView = StandInView<ZombieUnitViewPort>;
using StandInRaidView = StandInView<RaidUnitViewPort>;

}  // namespace game::testing
