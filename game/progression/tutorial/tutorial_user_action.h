#pragma once
// One thing the player must do in a tutorial step: it starts once its start condition holds,
// highlights its target (with an optional sub message) after a wait, and is done when its check
// holds. It pays its gems once, together with its optional stuffs (resources the script grants
// so the player can follow it).

#include <functional>
#include <string>

#include "game/core/zr_resource.h"
#include "game/ports/tutorial_port.h"

namespace game {

class TutorialUserAction {
public:
    using Condition = std::function<bool()>;
    using Callback = std::function<void()>;
    static constexpr int64_t DefaultReward = 5;

    TutorialUserAction(Condition startCondition, TutorialTarget target, Condition checkAction,
                       int64_t gems = DefaultReward, Callback stuffs = {});

    TutorialUserAction& DelayedStart(float seconds);
    TutorialUserAction& DoBeforeStart(Callback callback);
    TutorialUserAction& DoAfterFinish(Callback callback);
    TutorialUserAction& SetMessage(std::string key);
    TutorialUserAction& SetSubMessage(std::string key);
    TutorialUserAction& SetCancelJob(Callback callback);

    // The start condition; true without one.
    bool NeedStart() const { return !m_startCondition || m_startCondition(); }
    TutorialTarget Target() const { return m_target; }
    const std::string& Message() const { return m_txtMessage; }
    const std::string& SubMessage() const { return m_txtSubMessage; }
    float StartDelay() const { return m_delayedStart; }
    bool CanCancel() const { return static_cast<bool>(m_cancelJob); }
    bool CheckActionDone() const { return m_checkAction && m_checkAction(); }
    const ZrResource& Reward() const { return m_reward; }
    void WillStart() const;
    void Finished() const;
    void Canceled() const;
    // The stuffs, when the action is first paid.
    void GiveStuffs() const;

private:
    Condition m_startCondition;
    TutorialTarget m_target;
    Condition m_checkAction;
    ZrResource m_reward;
    Callback m_stuffs;
    Callback m_beforeStart;
    Callback m_afterFinish;
    Callback m_cancelJob;
    float m_delayedStart = 0.0f;
    std::string m_txtMessage;
    std::string m_txtSubMessage;
};

}  // namespace game
