#pragma once
// What the screen changes share: starting a cycle on the changer, an entrance done in its first
// step, the steps of every return to the main screen, the music and a battle stage's clean-up.

#include <functional>

#include "game/core/sound_manager.h"
#include "screens/changer/mode_screens.h"
#include "screens/changer/screen_changer.h"

namespace screens::transition_steps {

// Hands both steps to the changer: false without one or while a change runs.
bool StartChange(ScreenChanger::Entrance entrance, ScreenChanger::FollowUp followUp);
// An entrance that does its work in its first step and ends.
ScreenChanger::Entrance Once(std::function<void()> step);

inline ModeScreens& Screens() {
    return ModeScreens::Instance();
}
inline game::SoundManager& Sound() {
    return game::SoundManager::Instance();
}

// The main menu anew, then the dungeon's reserved actions in the order they were reserved.
void RefreshMainScreen();
// The return steps: the lobby or map goes, then RefreshMainScreen.
void ReturnToMainScreen(ModeView view);
// The stage's missiles back to their pool and its short-lived battle objects destroyed.
void CleanBattleStage(ScreenStage stage);

}  // namespace screens::transition_steps
