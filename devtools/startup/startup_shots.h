#pragma once
// Pictures of the game's start: it plays the real road from the logo to the main scene as a
// player would (a tap on the title, the back key in the story) and saves a picture of the logo,
// the title, a story slide, the loading screen, the main scene and the dungeon after a few taps
// into a folder, drawn by the software renderer; then it ends the run. The story shows only on a first run,
// so the tool forgets "StoryShown" first. `herotown --startup-shots FOLDER`.

#include <memory>
#include <string>

#include "devtools/startup/startup_road.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"

namespace devtools {

class StartupShots : public engine::Behaviour {
public:
    // Starts taking the pictures; the game's scenes must be registered.
    static StartupShots* Start(std::string folder);

private:
    engine::Routine TakeShots();

    std::unique_ptr<ScreenShots> m_shots;
};

}  // namespace devtools
