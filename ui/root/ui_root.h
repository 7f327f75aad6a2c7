#pragma once
// The game's UI root, built once by the game's start-up: the UI camera (720 units tall), the
// popup area "PopupPanel" that every popup's panel covers and under which the popup manager
// places popups (drawn over everything else of the root), the shared touch blocker and the
// background under the popups, the in-game popup area on the "ScreenChanger" layer, the busy
// indicator, the popup manager, and the dialog and popup ports the models ask through (answered
// by the UI while the root lives). Building it also sets up what the UI draws with: the game's
// sorting layers, the interface atlas, the fonts of the current language and the dialogs'
// templates.

#include "engine/scene/game_object.h"

namespace ui {

class UIRoot {
public:
    static constexpr float kVirtualHeight = 720.0f;
    static constexpr int kPopupAreaRenderQueue = 3500;
    static constexpr int kBusyRenderQueue = 3900;
    // The interface's atlas, loaded as the root is built.
    static constexpr const char* kInterfaceAtlas = "Art/UI";

    // Adds the game's sorting layers over "Default", lowest first: "Effects", "Character",
    // "OverSkeleton", "OverVillageSkeleton", "OverVillageEffect", "ScreenChanger".
    static void AddSortingLayers();

    // Builds the root (kept across scene loads) and gives it. The one call that puts the UI
    // under the game: from then on the models' dialogs, popup count, back key and start-up
    // preparation are answered by the UI (UiPorts), until the root is destroyed. A run without
    // it gets the ports' headless answers.
    static engine::GameObject* Build();
};

}  // namespace ui
