#pragma once
// The windowed game from its first scene: the UI root (kept across scenes), the start-up scenes
// and the main scene, which builds the game through the composition root when it appears; then
// the logo scene is loaded. The root must outlive the run.

#include "game/session/game_root.h"

namespace screens {

// Before the window opens: the atlases the start draws (the logo, the interface, the title and
// the main screen's) begin decoding on the workers, for the scenes to take when they appear.
void PrepareStart();
void StartGame(game::GameRoot& root);
// Without a window: the main scene's game and its loading (the session sign-in and the hand-over
// to the main screen), without any screen.
void StartHeadless(game::GameRoot& root);

}  // namespace screens
