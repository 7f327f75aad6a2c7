/*
 * Keeps one screen state for the whole process, which the static getters and setters share.
 */
#include "engine/render/screen.h"

namespace engine {

namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    std::optional<RectI> safeArea;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

// Built on first use, so a call from another file's static initialiser finds it ready.
ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}

void Screen::SetSize(int width, int height) {
    State().width = width;
    State().height = height;
}

RectI Screen::SafeArea() {
    // Worked out at each call: while no area is set, a later SetSize changes the answer too.
    return State().safeArea.value_or(RectI{0, 0, State().width, State().height});
}

void Screen::SetSafeArea(std::optional<RectI> area) {
    State().safeArea = area;
}

ScreenOrientation Screen::Orientation() {
    return State().orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    State().orientation = orientation;
}

}  // namespace engine
