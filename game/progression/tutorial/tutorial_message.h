#pragma once
// One captain message of a tutorial step: its text (a text key), the widget to highlight (none:
// a plain background), a wait before it shows, callbacks before it shows and after the player
// taps it away, and the gems it pays once.

#include <functional>
#include <string>

#include "game/core/zr_resource.h"
#include "game/ports/tutorial_port.h"

namespace game {

class TutorialMessage {
public:
    using Callback = std::function<void()>;
    static constexpr int64_t DefaultReward = 5;

    explicit TutorialMessage(std::string textKey, TutorialTarget target = TutorialTarget::None,
                             int64_t gems = DefaultReward);

    TutorialMessage& DelayedStart(float seconds);
    TutorialMessage& DoBeforeStart(Callback callback);
    TutorialMessage& DoAfterFinish(Callback callback);

    // The text key, looked up by the view in the current language.
    const std::string& Message() const { return m_txtMessage; }
    float StartDelay() const { return m_delayedStart; }
    TutorialTarget GetTarget() const { return m_target; }
    const ZrResource& Reward() const { return m_reward; }
    void WillStart() const;
    void Finished() const;

private:
    std::string m_txtMessage;
    TutorialTarget m_target;
    ZrResource m_reward;
    float m_delayedStart = 0.0f;
    Callback m_beforeStart;
    Callback m_afterFinish;
};

}  // namespace game
