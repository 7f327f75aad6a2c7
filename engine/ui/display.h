#pragma once
// Puts the engine's frames on a window: before each frame it reads SDL's events (touches, keys,
// text, resizing, closing), after each frame it draws every UI camera and shows the result. Can
// save a screenshot after a number of frames and then quit (for checks under a virtual display).

#include <memory>
#include <optional>
#include <string>

#include "engine/render/sdl_renderer.h"

namespace engine {

class Runtime;

struct DisplaySettings {
    WindowSettings window;
    std::optional<std::string> screenshotPath;  // saved after screenshotFrame frames, then quits
    int screenshotFrame = 60;
};

class Display {
public:
    // Opens the window and hooks into the runtime's loop; none when no window can be made.
    static std::unique_ptr<Display> Open(Runtime& runtime, const DisplaySettings& settings);

    SdlRenderer& GetRenderer() { return *m_renderer; }
    int FramesShown() const { return m_frames; }

private:
    Display() = default;
    void BeforeFrame(Runtime& runtime);
    void AfterFrame(Runtime& runtime);

    std::unique_ptr<SdlRenderer> m_renderer;
    DisplaySettings m_settings;
    int m_frames = 0;
};

}  // namespace engine
