/*
 * Walks through one state's messages and actions with two indexes and pays each reward as its item
 * is passed. The indexes start at zero with each new step object, while the paid counts live in
 * TutorialStatus, so replayed items advance without paying again.
 */
#include "game/progression/tutorial/tutorial_step.h"

#include "game/progression/tutorial/tutorial_status.h"

namespace game {
namespace {

// Null when the saved list has no entry for the state; PayOnce then refuses, and the step still
// advances.
framework::SecValueInt32* Entry(std::vector<framework::SecValueInt32>& entries, TutorialState state) {
    const auto index = static_cast<size_t>(state);
    return index < entries.size() ? &entries[index] : nullptr;
}

// Pays when the place has not paid yet; the saved entry then counts up to and with it.
bool PayOnce(framework::SecValueInt32* paid, int32_t place) {
    // With 2 saved, places 0 and 1 are refused, while place 2 pays and saves 3. A jump to place 5
    // would save 6, so the places passed over count as paid too.
    if (paid == nullptr || place < paid->Value()) {
        return false;
    }
    paid->SetValue(place + 1);
    return true;
}

}  // namespace

TutorialStep::TutorialStep(std::vector<TutorialMessage> messages, std::vector<TutorialUserAction> actions,
                           std::vector<int32_t> actionPlaces)
    : m_messages(std::move(messages)),
      m_userActions(std::move(actions)),
      m_actionPlaces(std::move(actionPlaces)) {
    // Without one place per action the given places are dropped and the actions numbered 0, 1, 2
    // and so on, which keeps the lookup in ForwardAction within bounds.
    if (m_actionPlaces.size() != m_userActions.size()) {
        m_actionPlaces.clear();
        for (size_t i = 0; i < m_userActions.size(); ++i) {
            m_actionPlaces.push_back(static_cast<int32_t>(i));
        }
    }
}

bool TutorialStep::HasMessage() const {
    return !m_bSkipMessage && m_curMessage < m_messages.size();
}

bool TutorialStep::HasAction() const {
    return !m_bSkipAction && m_curAction < m_userActions.size();
}

const TutorialMessage* TutorialStep::GetMessage() const {
    return HasMessage() ? &m_messages[m_curMessage] : nullptr;
}

const TutorialUserAction* TutorialStep::GetUserAction() const {
    return HasAction() ? &m_userActions[m_curAction] : nullptr;
}

bool TutorialStep::ForwardMessage() {
    if (m_bSkipMessage || m_messages.empty()) {
        return false;
    }
    if (m_curMessage < m_messages.size()) {
        // The index moves on whether or not this pays. With three messages, successive calls
        // return true, true and false.
        if (PayOnce(Entry(TutorialStatus::MessageStates(), m_state), static_cast<int32_t>(m_curMessage))) {
            ZrResource reward = m_messages[m_curMessage].Reward().Clone();
            reward.Earn();
        }
        ++m_curMessage;
    }
    return m_curMessage < m_messages.size();
}

bool TutorialStep::ForwardAction() {
    if (m_bSkipAction || m_userActions.empty()) {
        return false;
    }
    if (m_curAction < m_userActions.size()) {
        // The extra grant sits under the same check as the gems, so a replayed action hands out
        // neither again.
        if (PayOnce(Entry(TutorialStatus::ActionStates(), m_state), m_actionPlaces[m_curAction])) {
            const TutorialUserAction& action = m_userActions[m_curAction];
            action.GiveStuffs();
            ZrResource reward = action.Reward().Clone();
            reward.Earn();
        }
        ++m_curAction;
    }
    return m_curAction < m_userActions.size();
}

}  // namespace game
