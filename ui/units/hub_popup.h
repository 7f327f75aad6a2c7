#pragma once
// The opening and closing that the hero and item hub popups share: the window scaled down on
// screens narrower than 16:9 (0.8 below 3:2, 0.9 below 1.77) and the panel's anchors widened; the
// main menu's buttons off while the popup is open and the banner shown meanwhile.

#include <optional>

namespace ui {

class PopupBase;

class HubPopup {
public:
    static constexpr float kNarrowRatio = 1.5f;
    static constexpr float kWideRatio = 1.77f;
    static constexpr float kNarrowScale = 0.8f;
    static constexpr float kMiddleScale = 0.9f;
    static constexpr float kPanelAnchorReach = 1000.0f;
    // The hub popups' window and the height of its title row.
    static constexpr int kWindowWidth = 1220;
    static constexpr int kWindowHeight = 680;
    static constexpr float kTitleY = 300;

    // The scale of the panel for a screen's width over its height; 1 from 1.77 on.
    static float ScaleFor(float ratio);
    // After the base set-up: the adaptation to the current screen. The vertical anchors of the
    // panel move too when told.
    static void AdaptToScreen(PopupBase& popup, bool verticalAnchors);
    // The screen's width over its height; none without a screen.
    static std::optional<float> ScreenRatio();
    // The panel's anchors widened (the vertical ones too when told) and the window scaled.
    static void Widen(PopupBase& popup, float scale, bool verticalAnchors);
    // The main menu off and the banner shown; and back.
    static void Opened();
    static void Closed();
};

}  // namespace ui
