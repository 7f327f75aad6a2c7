/*
 * Holds the callbacks and conditions of a single tutorial action and runs the optional ones on
 * request. Each setter returns the same object, so a script can chain them onto the constructor in
 * one expression.
 */
#include "game/progression/tutorial/tutorial_user_action.h"

namespace game {
namespace {
// Calling an empty std::function throws, so an unset callback is skipped here and the four methods
// that use this need no check of their own.
void Run(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}
}  // namespace

TutorialUserAction::TutorialUserAction(Condition startCondition, TutorialTarget target, Condition checkAction,
                                       int64_t gems, Callback stuffs)
    : m_startCondition(std::move(startCondition)),
      m_target(target),
      m_checkAction(std::move(checkAction)),
      m_reward(ZrResourceTypes::Gem, gems),
      m_stuffs(std::move(stuffs)) {}

TutorialUserAction& TutorialUserAction::DelayedStart(float seconds) {
    m_delayedStart = seconds;
    return *this;
}

TutorialUserAction& TutorialUserAction::DoBeforeStart(Callback callback) {
    m_beforeStart = std::move(callback);
    return *this;
}

TutorialUserAction& TutorialUserAction::DoAfterFinish(Callback callback) {
    m_afterFinish = std::move(callback);
    return *this;
}

TutorialUserAction& TutorialUserAction::SetMessage(std::string key) {
    m_txtMessage = std::move(key);
    return *this;
}

TutorialUserAction& TutorialUserAction::SetSubMessage(std::string key) {
    m_txtSubMessage = std::move(key);
    return *this;
}

// A non-empty callback is also what makes CanCancel() true.
TutorialUserAction& TutorialUserAction::SetCancelJob(Callback callback) {
    m_cancelJob = std::move(callback);
    return *this;
}

void TutorialUserAction::WillStart() const {
    Run(m_beforeStart);
}

void TutorialUserAction::Finished() const {
    Run(m_afterFinish);
}

void TutorialUserAction::Canceled() const {
    Run(m_cancelJob);
}

// Nothing records that this ran: a second call runs the stuffs again, so paying once is up to the
// caller.
void TutorialUserAction::GiveStuffs() const {
    Run(m_stuffs);
}

}  // namespace game
