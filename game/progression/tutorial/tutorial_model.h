#pragma once
// The tutorial's state and steps: state 0 is the captain's introduction in the dungeon, states 1
// to 5 the scripted steps, 6 finished. Also the gates the other screens apply while it runs.

#include "game/progression/tutorial/tutorial_state.h"

namespace game {

class TutorialStep;

class TutorialModel {
public:
    static TutorialState State();
    static void SetState(TutorialState state);
    static bool Finished();
    // The step of the current state; none for state 0 and after state 5.
    static TutorialStep* GetStep();
    // None when finished; otherwise the next state and its step (none once finished).
    static TutorialStep* NextStep();
    // A game restarted during step 2 goes on with step 3. The paid counts stay as saved: a step
    // restarted shows its messages and actions again and pays only those not paid before.
    static void SkipStepIfNeeded();

    // The gates of the screens while the tutorial runs: the main menu's buttons work once it
    // has finished (the decoration button also in step 3), the village's store-purchase button
    // in steps 1 and 4, and popups the tutorial opened close only once it has finished (or the
    // script allows it); hero generation runs from step 4 on.
    static bool MainMenuButtonsWork();
    static bool CanOpenDecorationPurchase();
    static bool CanOpenStorePurchase();
    static bool HeroGenerationRuns();
};

}  // namespace game
