#pragma once
// What the game knows of its screen: the size in pixels, the safe area (the part not covered by
// notches or rounded corners; the whole screen on desktops unless set) and the orientation. The
// display keeps it up to date; tests set it.

#include <optional>

#include "engine/render/geometry.h"

namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // The safe area in pixels, origin bottom-left as on phones; the whole screen unless one was set.
    static RectI SafeArea();
    static void SetSafeArea(std::optional<RectI> area);
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
};

}  // namespace engine
