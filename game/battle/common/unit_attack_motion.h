#pragma once
// The attack motion of a fighting state. With a view the view plays it and calls back at each
// hit and at its end; without one (a headless run) the hit comes at once, with no missile, and
// the end once the motion time has been counted by Update, so a fight takes the same time with
// and without views. Callbacks of a motion that was cut short, or whose owner is gone, never run.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/battle/battle_stage.h"

namespace game {

struct UnitMissileDataRow;
class UnitMissileViewPort;
class UnitViewPort;

class UnitAttackMotion {
public:
    using Impact = std::function<void(UnitMissileViewPort* missile)>;
    using Finish = std::function<void()>;

    UnitAttackMotion() : m_owner(std::make_shared<int>(0)) {}
    UnitAttackMotion(const UnitAttackMotion&) = delete;
    UnitAttackMotion& operator=(const UnitAttackMotion&) = delete;

    // Starts an attack of motionTime seconds. False when the view refused to start it: then
    // neither callback runs.
    bool Play(UnitViewPort* view, BattleStage stage, float motionTime,
              const std::vector<UnitMissileDataRow>* missiles, bool isCritical, int32_t attackSpeedIncrease,
              Impact impact, Finish finish);
    // Counts a view-less motion toward its end.
    void Update(float delta);
    // The running motion's callbacks will not run.
    void Cut();
    bool IsPlaying() const { return m_bPlaying; }

    // A callback that runs only while this motion's owner lives (a missile's arrival).
    std::function<void()> Guard(std::function<void()> callback) const;

private:
    std::shared_ptr<int> m_owner;
    uint64_t m_serial = 0;
    bool m_bPlaying = false;
    bool m_bHeadless = false;
    float m_headlessLeft = 0.0f;
    Finish m_headlessFinish;
};

}  // namespace game
