/*
 * Runs one attack motion at a time, either through the view or by counting time itself. Each start
 * and each cut moves a serial on, and the callbacks handed to the view compare it with the one
 * they were made under, so late calls from an earlier motion fall away. The owner token, watched
 * weakly, does the same once the object is gone.
 */
#include "game/battle/common/unit_attack_motion.h"

#include "game/battle/unit_view_port.h"

namespace game {

bool UnitAttackMotion::Play(UnitViewPort* view, BattleStage stage, float motionTime,
                            const std::vector<UnitMissileDataRow>* missiles, bool isCritical,
                            int32_t attackSpeedIncrease, Impact impact, Finish finish) {
    const uint64_t serial = ++m_serial;
    if (!view) {
        m_bPlaying = true;
        m_bHeadless = true;
        m_headlessLeft = motionTime;
        m_headlessFinish = std::move(finish);
        // The playing state and the finish are stored before the hit, so a Cut made from inside
        // the hit callback still stops this motion.
        if (impact) {
            impact(nullptr);
        }
        return true;
    }
    std::weak_ptr<int> owner = m_owner;
    // The owner is tested first: once it has expired, this must not be touched to read the serial.
    auto current = [this, owner, serial] { return !owner.expired() && m_serial == serial; };
    const bool started = view->AttackMotion(
        stage, motionTime, missiles,
        [current, impact = std::move(impact)](UnitMissileViewPort* missile) {
            if (current() && impact) {
                impact(missile);
            }
        },
        [this, current, finish = std::move(finish)] {
            if (current()) {
                m_bPlaying = false;
                if (finish) {
                    finish();
                }
            }
        },
        isCritical, attackSpeedIncrease);
    m_bPlaying = started;
    m_bHeadless = false;
    return started;
}

void UnitAttackMotion::Update(float delta) {
    if (!m_bPlaying || !m_bHeadless) {
        return;
    }
    m_headlessLeft -= delta;
    if (m_headlessLeft <= 0.0f) {
        m_bPlaying = false;
        m_bHeadless = false;
        // Moved out before the call, since the finish may start the next motion and store a new
        // finish here.
        Finish finish = std::move(m_headlessFinish);
        m_headlessFinish = nullptr;
        if (finish) {
            finish();
        }
    }
}

void UnitAttackMotion::Cut() {
    ++m_serial;
    m_bPlaying = false;
    m_bHeadless = false;
    m_headlessFinish = nullptr;
}

// Tests the owner but not the serial, so unlike the motion's own callbacks this one still runs
// after a Cut or a newer Play.
std::function<void()> UnitAttackMotion::Guard(std::function<void()> callback) const {
    std::weak_ptr<int> owner = m_owner;
    return [owner, callback = std::move(callback)] {
        if (!owner.expired() && callback) {
            callback();
        }
    };
}

}  // namespace game
