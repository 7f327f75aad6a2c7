#pragma once
// A fight for tests: the unit strikes its target once every interval, through its view's attack
// motion (the hit lands at the motion's impact) or, without a view, at once. Every hit is
// written down with the damage asked, the hit points it left and when it landed.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/battle/unit_state.h"

namespace game::testing {

struct HitRecord {
    int64_t attacker;
    int64_t damage;
    int64_t hpBefore;
    int64_t hpLeft;
    float at;
};

class TestFightState : public UnitState<Unit> {
public:
    TestFightState(std::shared_ptr<Unit> target, float interval, std::vector<HitRecord>& hits,
                   const float& clock)
        : m_target(std::move(target)), m_interval(interval), m_hits(hits), m_clock(clock) {}

    UnitStates Type() const override { return UnitStates::Fighting; }
    bool OnTargetedScreen() const override { return false; }
    void Initialize() override { m_cool = 0.0f; }
    void Update(float delta) override {
        std::shared_ptr<Unit> target = m_target.lock();
        if (!target || !Parent()->IsAlive || !target->IsAlive || m_attacking) {
            return;
        }
        m_cool += delta;
        if (m_cool < m_interval) {
            return;
        }
        m_cool = 0.0f;
        const int64_t damage = Parent()->Damage();
        if (m_parentView && m_parentView->AttackMotion(
                                BattleStage::Dungeon, m_interval, nullptr,
                                [this, damage](UnitMissileViewPort*) { Hit(damage); },
                                [this] {
                                    // As the battle's states do: a unit still alive waits again once its
                                    // attack ends.
                                    m_attacking = false;
                                    if (Parent()->IsAlive) {
                                        m_parentView->WaitingMotion();
                                    }
                                },
                                false, 0)) {
            m_attacking = true;
        } else if (!m_parentView) {
            Hit(damage);
        }
    }

private:
    void Hit(int64_t damage) {
        std::shared_ptr<Unit> target = m_target.lock();
        if (!target || !target->IsAlive) {
            return;
        }
        const int64_t before = target->CurrentHP();
        const int64_t left = target->UnderAttack(damage);
        m_hits.push_back({Parent()->UUID(), damage, before, left, m_clock});
    }

    // Weak, so that two units fighting each other do not keep each other alive.
    std::weak_ptr<Unit> m_target;
    float m_interval;
    std::vector<HitRecord>& m_hits;
    const float& m_clock;
    float m_cool = 0.0f;
    bool m_attacking = false;
};

}  // namespace game::testing
