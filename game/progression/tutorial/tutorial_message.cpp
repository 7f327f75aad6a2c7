/*
 * Carries one captain message from script to view: the constructor fixes text key, target and gem
 * reward, and the chained setters add a delay and callbacks. The callbacks run only when set,
 * since calling an empty std::function throws.
 */
#include "game/progression/tutorial/tutorial_message.h"

namespace game {

TutorialMessage::TutorialMessage(std::string textKey, TutorialTarget target, int64_t gems)
    : m_txtMessage(std::move(textKey)), m_target(target), m_reward(ZrResourceTypes::Gem, gems) {}

TutorialMessage& TutorialMessage::DelayedStart(float seconds) {
    m_delayedStart = seconds;
    return *this;
}

TutorialMessage& TutorialMessage::DoBeforeStart(Callback callback) {
    m_beforeStart = std::move(callback);
    return *this;
}

TutorialMessage& TutorialMessage::DoAfterFinish(Callback callback) {
    m_afterFinish = std::move(callback);
    return *this;
}

void TutorialMessage::WillStart() const {
    if (m_beforeStart) {
        m_beforeStart();
    }
}

void TutorialMessage::Finished() const {
    if (m_afterFinish) {
        m_afterFinish();
    }
}

}  // namespace game
