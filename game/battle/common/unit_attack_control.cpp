#include "game/battle/common/unit_attack_control.h"

#include <cmath>

namespace game {

std::vector<std::shared_ptr<UnitAttackControl>>& UnitAttackControl::Pool() {
    static std::vector<std::shared_ptr<UnitAttackControl>> pool;
    return pool;
}

std::shared_ptr<UnitAttackControl> UnitAttackControl::Make(float attackSpeed, std::function<void()> cb) {
    std::shared_ptr<UnitAttackControl> timer;
    if (Pool().empty()) {
        timer.reset(new UnitAttackControl());
    } else {
        timer = std::move(Pool().back());
        Pool().pop_back();
    }
    timer->m_attackNeedTime = attackSpeed;
    timer->m_originNeedTime = attackSpeed;
    timer->m_attackTiming = 0.0f;
    timer->m_bIsAttacking = false;
    timer->m_attackCount = 0;
    // Weak: the timer must not keep itself alive through its own callback.
    std::weak_ptr<UnitAttackControl> self = timer;
    timer->m_attackCallback = [self, cb = std::move(cb)] {
        if (std::shared_ptr<UnitAttackControl> owner = self.lock()) {
            ++owner->m_attackCount;
        }
        if (cb) {
            cb();
        }
    };
    return timer;
}

void UnitAttackControl::Update(float deltaTime) {
    if (m_bIsAttacking) {
        return;
    }
    if (m_attackNeedTime == 0.0f) {
        Fire();
        return;
    }
    m_attackTiming += deltaTime;
    if (m_attackTiming >= m_attackNeedTime) {
        // Surplus time carries into the next wait; several delays in one frame still make one attack.
        m_attackTiming = std::fmod(m_attackTiming, m_attackNeedTime);
        Fire();
    } else if (m_attackCount == 0 && m_attackCallback) {
        Fire();
    }
}

void UnitAttackControl::Fire() {
    m_bIsAttacking = true;
    if (m_attackCallback) {
        // A copy: the owner's callback may Return this timer, which drops the stored one.
        std::function<void()> callback = m_attackCallback;
        callback();
    }
}

void UnitAttackControl::ResetTiming() {
    m_attackTiming = 0.0f;
    m_bIsAttacking = false;
}

void UnitAttackControl::SlowDown(float ratio) {
    const float needTime = m_originNeedTime * ratio;
    // A delay of 0 gathers nothing, so there is no remainder to keep.
    if (needTime > 0.0f && needTime < m_attackNeedTime && m_attackTiming >= needTime) {
        m_attackTiming = std::fmod(m_attackTiming, needTime);
    }
    m_attackNeedTime = needTime;
}

void UnitAttackControl::Return() {
    m_bIsAttacking = false;
    m_attackCallback = nullptr;
    Pool().push_back(shared_from_this());
}

}  // namespace game
