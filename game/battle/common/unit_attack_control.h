#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

// The attack rhythm of a fighting state. The timer says when the next attack starts; the state
// starts the attack motion in the callback and reports its end with AttackFinished, and until then
// no time is gathered. The first attack after Make comes at once. A delay of 0 starts a new attack
// on every frame without a running one, so the motion alone sets the pace.
class UnitAttackControl : public std::enable_shared_from_this<UnitAttackControl> {
public:
    // A timer with attackSpeed seconds between attacks, taken from the pool of idle timers when
    // it holds one. Each attack counts itself, then calls cb.
    static std::shared_ptr<UnitAttackControl> Make(float attackSpeed, std::function<void()> cb);

    // One frame: gathers deltaTime toward the next attack, unless an attack is running.
    void Update(float deltaTime);
    // The attack motion has ended (or the state decided not to attack after all).
    void AttackFinished() { m_bIsAttacking = false; }
    void ResetTiming();
    // The delay becomes the one given at Make times ratio; 1 restores it. A shorter delay keeps
    // only the remainder of what was gathered beyond it; no attack fires here.
    void SlowDown(float ratio);
    // Puts the timer back into the pool, idle and without its callback.
    void Return();

    bool IsAttacking() const { return m_bIsAttacking; }
    float AttackTiming() const { return m_attackTiming; }
    float AttackNeedTime() const { return m_attackNeedTime; }
    int32_t AttackCount() const { return m_attackCount; }

    // Idle timers waiting to be taken again (for tests).
    static size_t PoolSize() { return Pool().size(); }

private:
    UnitAttackControl() = default;
    static std::vector<std::shared_ptr<UnitAttackControl>>& Pool();
    void Fire();

    std::function<void()> m_attackCallback;
    float m_attackTiming = 0.0f;
    float m_attackNeedTime = 0.0f;
    float m_originNeedTime = 0.0f;
    bool m_bIsAttacking = false;
    int32_t m_attackCount = 0;
};

}  // namespace game
