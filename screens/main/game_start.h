#pragma once
// The windowed game from its first scene: the UI root (kept across scenes), the start-up scenes
// and the main scene, which builds the game through the composition root when it appears; then
// the logo scene is built, for the first frame to show. The root must outlive the run.

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "game/session/game_root.h"

namespace screens {

// The atlases the start draws (the interface, the logo, the title and the main screen's) and the
// skeleton files the main scene's loading reads (the captain, every hero, the dungeon's first
// monster), in the order of their first use.
std::vector<std::string> StartAtlases();
std::vector<std::string> StartSkeletons();
// Before the window opens: the start's atlases and skeleton files begin reading and decoding on
// the workers, for the scenes to take when they appear.
void PrepareStart();
// While the title shows, its loading held by design, one piece of the main scene's first frame is
// made ready each frame: the start's decoded atlases become textures, then the interface's atlas
// (loaded with the UI root, first drawn by the main screen), then the fonts that frame opens.
void UploadAheadWhileTheTitleShows(engine::Renderer& renderer);
// The fonts the main screen's first frame opens: its labels' face at its two first sizes, plain
// and outlined, and the default face's small outlined figures.
struct StartFont {
    const char* name;
    int size;
    int outline;
};
std::vector<StartFont> StartFonts();
void StartGame(game::GameRoot& root);
// Without a window: the main scene's game and its loading (the session sign-in and the hand-over
// to the main screen), without any screen.
void StartHeadless(game::GameRoot& root);

}  // namespace screens
