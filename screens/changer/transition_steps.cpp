/*
 * Wraps plain functions into the coroutine entrances the changer expects and bundles the clean-up
 * and return steps that several transitions repeat.
 */
#include "screens/changer/transition_steps.h"

#include <utility>

#include "battleview/effects/sprite_missile_view.h"
#include "game/ports/main_menu_port.h"

namespace screens::transition_steps {

namespace {

// The step is taken by value, so it lives in the coroutine's frame and not in the caller's. The
// co_return is what makes this a coroutine.
engine::Routine RunOnce(std::function<void()> step) {
    if (step) {
        step();
    }
    co_return;
}

}  // namespace

bool StartChange(ScreenChanger::Entrance entrance, ScreenChanger::FollowUp followUp) {
    ScreenChanger* changer = ScreenChanger::Instance();
    return changer != nullptr && changer->StartInAndOut(std::move(entrance), std::move(followUp));
}

ScreenChanger::Entrance Once(std::function<void()> step) {
    // Each call copies the step into a new routine, leaving the stored one intact.
    return [step = std::move(step)] { return RunOnce(step); };
}

void RefreshMainScreen() {
    game::MainMenuPort::Current().UpdateInfo();
    ScreenChanger::RunDungeonReservation();
}

void ReturnToMainScreen(ModeView view) {
    Screens().hideLobby(view);
    RefreshMainScreen();
}

void CleanBattleStage(ScreenStage stage) {
    battleview::SpriteMissileView::CleanUp(stage);
    ScreenChanger::CleanUpInstantObjects(stage);
}

}  // namespace screens::transition_steps
