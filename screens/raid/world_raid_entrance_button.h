#pragma once
// One dragon's button in the raid lobby: open (its dragon can be fought), with a reward of an
// ended raid to take, counting an ended raid, next week's dragon, or closed. A touch runs the
// action the lobby gave it; its reward control claims the ended raid's reward once at a time.

#include <cstdint>
#include <functional>

#include "engine/scene/behaviour.h"

namespace screens {

class WorldRaidEntranceButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Enabled;
    engine::Ref<engine::GameObject> TakeRewardButton;
    engine::Ref<engine::GameObject> Disabled;
    engine::Ref<engine::GameObject> NextWeekLabel;
    engine::Ref<engine::GameObject> Calculating;
    int32_t RaidType = 0;

    void SetEnabled();
    void SetHasReward();
    void SetCalculating();
    void SetNextWeek();
    void SetDisabled();

    // Stores the touch's action; a claim still running is forgotten.
    void SetCallback(std::function<void()> cb);
    void OnTouch();
    // Claims the ended raid's reward: ignored while a claim runs or when none waits.
    void OnTouchTakeReward();
    bool IsRequesting() const { return m_bRequesting; }

private:
    void Claimed(bool paid);

    std::function<void()> m_cb;
    bool m_bRequesting = false;
};

}  // namespace screens
