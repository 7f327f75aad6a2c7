/*
 * Fits a popup to narrow screens and switches the main menu and the banner as it opens and closes.
 * AdaptToScreen measures the ratio, turns it into a scale through ScaleFor and hands that to
 * Widen; from kWideRatio on, or with no usable height, the popup keeps the layout it was built
 * with. Opened and Closed keep no count, so a single Closed undoes several Opened calls.
 */
#include "ui/units/hub_popup.h"

#include "engine/render/screen.h"
#include "game/ports/main_menu_port.h"
#include "game/progression/ads/interstitial_manager.h"
#include "ui/popup/popup_base.h"

namespace ui {

namespace {

constexpr int32_t kBannerType = 0;

}  // namespace

// Both bounds are exclusive: 1024x768 (1.33) gives 0.8, exactly 1.5 gives 0.9, and 1280x720 (1.78)
// gives 1.
float HubPopup::ScaleFor(float ratio) {
    if (ratio < kNarrowRatio) {
        return kNarrowScale;
    }
    return ratio < kWideRatio ? kMiddleScale : 1.0f;
}

std::optional<float> HubPopup::ScreenRatio() {
    if (engine::Screen::Height() <= 0) {
        return std::nullopt;
    }
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

void HubPopup::AdaptToScreen(PopupBase& popup, bool verticalAnchors) {
    const std::optional<float> ratio = ScreenRatio();
    if (ratio && *ratio < kWideRatio) {
        Widen(popup, ScaleFor(*ratio), verticalAnchors);
    }
}

void HubPopup::Widen(PopupBase& popup, float scale, bool verticalAnchors) {
    if (engine::Panel* panel = popup.GetPanel()) {
        // Relative 0 and 1 choose opposite sides; the absolute part pushes each 1000 outward.
        panel->leftAnchor.relative = 0;
        panel->leftAnchor.absolute = -kPanelAnchorReach;
        panel->rightAnchor.relative = 1;
        panel->rightAnchor.absolute = kPanelAnchorReach;
        if (verticalAnchors) {
            panel->topAnchor.relative = 1;
            panel->topAnchor.absolute = kPanelAnchorReach;
            panel->bottomAnchor.relative = 0;
            panel->bottomAnchor.absolute = -kPanelAnchorReach;
        }
    }
    // The window rather than the root: the root's own scale belongs to the appear animation. The
    // dim background keeps covering the whole popup area.
    if (engine::Transform* window = popup.transform()->Find("Window")) {
        window->SetLocalScale({scale, scale, scale});
    }
}

void HubPopup::Opened() {
    game::MainMenuPort::Current().SetEnabled(false);
    game::BannerManager::Show(kBannerType);
}

void HubPopup::Closed() {
    game::MainMenuPort::Current().SetEnabled(true);
    game::BannerManager::Hide(kBannerType);
}

}  // namespace ui
