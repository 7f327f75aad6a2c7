#pragma once
// The tutorial's run, frame by frame, as the tutorial view drives it: once the main scene has
// loaded an unfinished tutorial locks the screens, plays the captain's introduction in state 0
// and then each step's messages (a tap takes a message away, once it has shown for 1.2 s) and
// actions (started when their condition holds, highlighted after their delay, done when their
// check holds) until the last step is done; then it unlocks the screens and logs the analytics
// event "Tutorial" with "Finished" = 1. What it shows goes through TutorialPort; taps come
// through TapMessage.

#include <cstdint>
#include <memory>

#include "engine/routines/routine.h"

namespace game {

class TutorialStep;

class TutorialPlay {
public:
    // Seconds from a message's background to its text, and from its text to the first tap.
    static constexpr float MessageBackgroundTime = 0.2f;
    static constexpr float MessageReadTime = 1.0f;

    TutorialPlay() = default;
    TutorialPlay(const TutorialPlay&) = delete;
    TutorialPlay& operator=(const TutorialPlay&) = delete;

    // The routine: once the save page and the models have loaded it waits for the main scene's
    // loading to hand over (LoadFinished); then Frame with the scaled frame delta, every frame,
    // until the tutorial is over or the play is gone. Each step of progress is saved at once.
    static engine::Routine Run(std::weak_ptr<TutorialPlay> play);

    // The main scene has loaded: nothing more when the tutorial is finished or already runs.
    void LoadFinished();
    // The captain has said its three lines (state 0 only).
    void CaptainMessageFinished();
    void Frame(float delta);
    // The player tapped the message shown; ignored while none takes taps.
    void TapMessage();

    // The tutorial runs (from the load until it is over).
    bool IsRunning() const { return m_running; }
    // A message is up and takes taps.
    bool AcceptsTap() const { return m_message == MessagePhase::Accepting; }
    TutorialStep* CurrentStep() const { return m_step; }

private:
    enum class MessagePhase { None, Delay, Background, Reading, Accepting };
    enum class ActionPhase { None, Delay, Highlight, Shown };

    void DriveMessage(float delta);
    void ShowCurrentMessage();
    void DriveAction(float delta);
    void NextStep();
    void End();

    bool m_running = false;
    bool m_waitingForCaptain = false;
    bool m_scrollingToFront = false;
    TutorialStep* m_step = nullptr;
    MessagePhase m_message = MessagePhase::None;
    float m_messageTime = 0.0f;
    ActionPhase m_action = ActionPhase::None;
    float m_actionTime = 0.0f;
};

}  // namespace game
