#pragma once
// One state's script: its captain messages, then the actions the player must do. The positions
// within the step are not saved (a restarted game shows the step again from its first message);
// what is saved, per state, is how far its messages and its actions have paid, so each one pays
// once however often the game restarts. An action carries its place in the step's whole layout
// (an action left out when the script is built keeps the places of those after it unchanged),
// and pays only when that place is not below what the state has paid so far.

#include <optional>
#include <string>
#include <vector>

#include "game/progression/tutorial/tutorial_message.h"
#include "game/progression/tutorial/tutorial_state.h"
#include "game/progression/tutorial/tutorial_user_action.h"

namespace game {

class TutorialStep {
public:
    using Condition = std::function<bool()>;

    TutorialStep(std::vector<TutorialMessage> messages, std::vector<TutorialUserAction> actions,
                 std::vector<int32_t> actionPlaces = {});

    // The state whose saved paid counts this step uses.
    void SetIndex(TutorialState state) { m_state = state; }
    TutorialState State() const { return m_state; }
    void SetCondition(Condition condition) { m_condition = std::move(condition); }
    bool NeedTutorial() const { return !m_condition || m_condition(); }
    const std::string& CancelWarning() const { return m_cancelWarning; }

    bool HasMessage() const;
    bool HasAction() const;
    const TutorialMessage* GetMessage() const;
    const TutorialUserAction* GetUserAction() const;
    // To the next message or action, paying the current one when it has not paid before;
    // whether another one remains.
    bool ForwardMessage();
    bool ForwardAction();
    void SkipMessage() { m_bSkipMessage = true; }
    void SkipAction() { m_bSkipAction = true; }
    bool IsFinished() const { return !HasMessage() && !HasAction(); }
    // Nothing of the step has been shown yet.
    bool NotBegun() const { return m_curMessage == 0 && m_curAction == 0; }

    size_t MessageCount() const { return m_messages.size(); }
    size_t ActionCount() const { return m_userActions.size(); }

private:
    std::vector<TutorialMessage> m_messages;
    std::vector<TutorialUserAction> m_userActions;
    std::vector<int32_t> m_actionPlaces;
    std::string m_cancelWarning;
    Condition m_condition;
    size_t m_curMessage = 0;
    size_t m_curAction = 0;
    bool m_bSkipMessage = false;
    bool m_bSkipAction = false;
    TutorialState m_state = TutorialState::Start;
};

}  // namespace game
