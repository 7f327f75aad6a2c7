#pragma once
// A screen that shows what the UI toolkit does, used by the windowed demo, the image check and
// the drawing benchmark: a clipped, scrolling list of labelled rows in five languages with a
// scroll bar, buttons, a check box, tabs, an off-screen picture, sparkles and a popup that
// scales and fades in over a touch blocker.

#include "engine/scene/game_object.h"

namespace engine {
class Label;
class ScrollView;
class Toggle;
class UICamera;
}  // namespace engine

namespace devtools::demo {

struct DemoScene {
    engine::GameObject* root = nullptr;
    engine::UICamera* camera = nullptr;
    engine::ScrollView* list = nullptr;
    engine::GameObject* popup = nullptr;
    engine::Label* status = nullptr;
    engine::Toggle* sound = nullptr;

    void OpenPopup() const;
    void ClosePopup() const;
};

// Builds the screen under a new root object; rows is the length of the list.
DemoScene BuildDemoScene(int rows = 1000);

}  // namespace devtools::demo
