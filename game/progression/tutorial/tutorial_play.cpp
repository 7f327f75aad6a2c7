/*
 * Runs the tutorial as a small state machine advanced once per frame. LoadFinished starts it,
 * either with the captain's introduction or with the step of the saved state. Frame then plays the
 * step's messages before its actions, and asks the model for the next step when both are used up.
 * Two phase fields remember where the current message and action stand, and both must be None when
 * a new step begins. Taps arrive between frames through TapMessage, which moves the messages on;
 * DriveAction moves the actions on.
 */
#include "game/progression/tutorial/tutorial_play.h"

#include "engine/core/time.h"
#include "engine/routines/waits.h"
#include "framework/native/analytics.h"
#include "framework/savepage/data_manager_core.h"
#include "game/ports/tutorial_port.h"
#include "game/progression/tutorial/tutorial_links.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/progression/tutorial/tutorial_step.h"

namespace game {
namespace {
TutorialPort& Views() {
    return TutorialPort::Current();
}

// A step's progress is kept at once: the tutorial often holds time still, when the timed save
// does not run, and a restart should go on where the player was.
void SaveProgress() {
    if (framework::DataManagerCore* data = framework::DataManagerCore::Current()) {
        data->SaveData(false);
    }
}
}  // namespace

// The routine holds a weak pointer and locks it anew each frame, letting go before the next wait,
// so it never keeps the play alive by itself and ends soon after the owner drops it.
engine::Routine TutorialPlay::Run(std::weak_ptr<TutorialPlay> play) {
    for (;;) {
        const framework::DataManagerCore* data = framework::DataManagerCore::Current();
        if (data != nullptr && data->IsLoadCompleted()) {
            break;
        }
        co_await engine::NextFrame{};
    }
    // The main scene's loading hands over (LoadFinished) once its cover is about to go.
    for (;;) {
        // This wait ends when the play is gone, running or already finished. In the first and last
        // case the loop below finds nothing running and ends the routine after one more frame.
        co_await engine::NextFrame{};
        const std::shared_ptr<TutorialPlay> self = play.lock();
        if (!self || self->m_running || TutorialModel::Finished()) {
            break;
        }
    }
    for (;;) {
        co_await engine::NextFrame{};
        const std::shared_ptr<TutorialPlay> self = play.lock();
        if (!self || !self->m_running) {
            break;
        }
        self->Frame(engine::Time::DeltaTime());
    }
}

void TutorialPlay::LoadFinished() {
    if (m_running || TutorialModel::Finished()) {
        return;
    }
    // Must come before GetStep below, so that a game saved in state 2 fetches the step of state 3.
    TutorialModel::SkipStepIfNeeded();
    Views().LockForTutorial(true);
    m_running = true;
    if (TutorialModel::State() == TutorialState::Start) {
        // In state 0 there is no step, and this flag makes Frame wait; without it Frame would take
        // the null step for the end of the tutorial. It is set before the hook is called, so an
        // introduction that ended at once would still be accepted by CaptainMessageFinished.
        m_waitingForCaptain = true;
        TutorialLinks::Instance().startCaptainIntroduction();
        return;
    }
    m_step = TutorialModel::GetStep();
}

void TutorialPlay::CaptainMessageFinished() {
    if (!m_waitingForCaptain || TutorialModel::State() != TutorialState::Start) {
        return;
    }
    // Only noted here; Frame does the scrolling, which takes several frames, and then leaves state
    // 0.
    m_scrollingToFront = true;
}

void TutorialPlay::Frame(float delta) {
    if (!m_running) {
        return;
    }
    if (m_scrollingToFront) {
        // Asked again each frame until it returns false; the fight is not ended and the state does
        // not move on before that.
        if (Views().ScrollStoresToFront()) {
            return;
        }
        m_scrollingToFront = false;
        m_waitingForCaptain = false;
        TutorialLinks::Instance().exitTutorialFight();
        m_step = TutorialModel::NextStep();
        SaveProgress();
    }
    if (m_waitingForCaptain) {
        return;
    }
    if (m_step == nullptr) {
        // Nothing to play: the tutorial is over.
        m_running = false;
        return;
    }
    // The condition holds back only a step not yet begun. Once a message or action has been
    // passed, the step plays on even if the condition turns false.
    if (!m_step->NeedTutorial() && m_step->NotBegun()) {
        return;
    }
    if (m_step->HasMessage()) {
        DriveMessage(delta);
    } else if (m_step->HasAction()) {
        DriveAction(delta);
    } else if (m_step->IsFinished()) {
        NextStep();
    }
}

// Both phases go back to None so that the new step's first message and action run their start
// callbacks and delays. The new state is saved before End, so a finished tutorial is kept as
// finished.
void TutorialPlay::NextStep() {
    m_step = TutorialModel::NextStep();
    SaveProgress();
    m_message = MessagePhase::None;
    m_action = ActionPhase::None;
    if (m_step == nullptr) {
        End();
    }
}

void TutorialPlay::End() {
    m_running = false;
    Views().LockForTutorial(false);
    framework::Analytics::Current().LogEvent("Tutorial", {{"Finished", 1}});
}

void TutorialPlay::DriveMessage(float delta) {
    const TutorialMessage* message = m_step->GetMessage();
    switch (m_message) {
        case MessagePhase::None:
            // Runs once per message start, then falls through, so the first frame already counts
            // towards the delay and a message without delay shows in the same frame. A 3 second
            // delay counts down from 3.0 by each frame's delta.
            message->WillStart();
            m_message = MessagePhase::Delay;
            m_messageTime = message->StartDelay();
            [[fallthrough]];
        case MessagePhase::Delay:
            m_messageTime -= delta;
            if (m_messageTime <= 0.0f || message->StartDelay() <= 0.0f) {
                ShowCurrentMessage();
            }
            break;
        // Each phase starts from its own full time, and time overshot in one is not taken off the
        // next: 0.2 s here, then 1.0 s of reading. With a delta of 0 the countdown stands still.
        case MessagePhase::Background:
            m_messageTime -= delta;
            if (m_messageTime <= 0.0f) {
                m_message = MessagePhase::Reading;
                m_messageTime = MessageReadTime;
            }
            break;
        case MessagePhase::Reading:
            m_messageTime -= delta;
            if (m_messageTime <= 0.0f) {
                m_message = MessagePhase::Accepting;
            }
            break;
        // DriveMessage never leaves this phase; the player's tap does, through TapMessage.
        case MessagePhase::Accepting:
            break;
    }
}

void TutorialPlay::ShowCurrentMessage() {
    const TutorialMessage* message = m_step->GetMessage();
    Views().ShowMessage(message->Message(), message->GetTarget(), message->Reward().Amount());
    m_message = MessagePhase::Background;
    m_messageTime = MessageBackgroundTime;
}

void TutorialPlay::TapMessage() {
    if (!m_running || m_step == nullptr || m_message != MessagePhase::Accepting || !m_step->HasMessage()) {
        return;
    }
    // The callback runs before ForwardMessage, because afterwards GetMessage gives the next
    // message, or null after the last one.
    m_step->GetMessage()->Finished();
    const bool more = m_step->ForwardMessage();
    SaveProgress();
    if (more) {
        // The next message of the step shows at once: no start delay, no before-start.
        ShowCurrentMessage();
        return;
    }
    // Closes the messages of this step for good, so the next Frame goes on to its actions or,
    // without any, to the next step.
    m_step->SkipMessage();
    SaveProgress();
    m_message = MessagePhase::None;
    Views().CloseMessage();
}

void TutorialPlay::DriveAction(float delta) {
    const TutorialUserAction* action = m_step->GetUserAction();
    if (m_action == ActionPhase::None) {
        // Polled every frame until the action's start condition holds; nothing is shown meanwhile.
        if (!action->NeedStart()) {
            return;
        }
        m_action = ActionPhase::Delay;
        m_actionTime = action->StartDelay();
        action->WillStart();
        return;
    }
    // Checked before the phases, so a player who acts during the delay completes the action before
    // it was ever highlighted. It is first checked the frame after the start.
    if (action->CheckActionDone()) {
        Views().HideAction();
        m_action = ActionPhase::None;
        // Pays and moves to the next action. The pointer taken above stays valid, since the step
        // advances an index and leaves its list alone; the finish callback therefore still belongs
        // to the action just done, and the save follows it.
        if (!m_step->ForwardAction()) {
            Views().CloseAction();
        }
        action->Finished();
        SaveProgress();
        return;
    }
    switch (m_action) {
        case ActionPhase::Delay:
            m_actionTime -= delta;
            if (m_actionTime <= 0.0f) {
                // Showing and highlighting fall on successive frames: the highlight waits for the
                // next call.
                Views().ShowAction();
                m_action = ActionPhase::Highlight;
            }
            break;
        case ActionPhase::Highlight:
            Views().HighlightTarget(action->Target(), action->Reward().Amount(), action->SubMessage());
            m_action = ActionPhase::Shown;
            break;
        case ActionPhase::None:
        case ActionPhase::Shown:
            break;
    }
}

}  // namespace game
