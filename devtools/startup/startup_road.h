#pragma once
// The game's start played as a player would, for the tools that take pictures of it: the logo,
// a tap on the title, the story tapped through (it shows only on a first run), the loading
// screen until the main scene is loaded. A picture moment of each screen is announced by name
// ("logo", "title", "story", "loading", "main").

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/sdl_renderer.h"
#include "engine/routines/routine.h"

namespace devtools {

// Pictures of the whole screen drawn by the software renderer into a folder, one PNG a name.
class ScreenShots {
public:
    explicit ScreenShots(std::filesystem::path folder);
    void Save(const std::string& name);

private:
    std::filesystem::path m_folder;
    std::unique_ptr<engine::SdlRenderer> m_camera;
};

engine::Routine PlayToMainScene(std::function<void(const char*)> moment);

}  // namespace devtools
