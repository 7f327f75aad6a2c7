/*
 * Shared steps for popups that list heroes under tier tabs: fitting the screen, building the
 * window, switching tiers and placing figures. The functions keep no state; the popup passes in
 * its grid, tabs, dots and shown tier. StartList and EndList must get the same owner, since it
 * names the render job. On a tab touch the popup calls SelectTier, adds its rows if that gave
 * true, and then calls ListBuilt.
 */
#include "ui/units/tier_list_popup.h"

#include <optional>

#include "game/battle/hero.h"
#include "game/battle/unit_view_makers_port.h"
#include "game/battle/unit_view_port.h"
#include "game/ports/main_menu_port.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_base.h"
#include "ui/render/returnable.h"
#include "ui/render/unit_render_texture.h"
#include "ui/units/hub_popup.h"
#include "ui/units/laboratory_popup.h"
#include "ui/units/unit_popup_layout.h"

namespace ui::tier_list {

namespace {

constexpr float kNarrowRatio = 1.6f;
constexpr float kNarrowScale = 0.75f;
constexpr float kMiddleScale = 0.9f;
constexpr float kTabsX = -540;
constexpr float kTabsY = 235;
const engine::Vector3 kFigureOffset{-10, 25, 0};

}  // namespace

void AdaptToScreen(PopupBase& popup) {
    if (const std::optional<float> ratio = HubPopup::ScreenRatio(); ratio && *ratio < HubPopup::kWideRatio) {
        // For ratios under the wide limit, 1.5 gives a scale of 0.75 and 1.7 gives 0.9. An unknown
        // ratio changes nothing.
        HubPopup::Widen(popup, *ratio < kNarrowRatio ? kNarrowScale : kMiddleScale, true);
    }
}

void StartList(UIReuseGrid* grid, const PopupBase* owner) {
    if (UnitRenderTexture* units = UnitRenderTexture::Instance()) {
        units->StartJob(owner);
    }
    if (grid != nullptr) {
        grid->InitData(nullptr);
    }
}

void Opened(const TierTabs::Toggles& tabs) {
    // Must be matched by Closed, which turns the main menu on again; otherwise it stays off after
    // the popup is gone.
    game::MainMenuPort::Current().SetEnabled(false);
    TierTabs::EnableTabs(tabs);
}

void Closed() {
    game::MainMenuPort::Current().SetEnabled(true);
    LaboratoryPopup::UpdateNoti();
}

void EndList(const PopupBase* owner) {
    if (UnitRenderTexture* units = UnitRenderTexture::Instance()) {
        units->EndJob(owner);
    }
}

bool SelectTier(int32_t& shown, int32_t tier, const TierTabs::Toggles& tabs, UIReuseGrid& grid) {
    // On false nothing has changed, so the caller must keep its rows. On true the shown tier is
    // updated through the reference and the grid is emptied, ready for new rows.
    if (!TierTabs::CanSelect(shown, tier)) {
        return false;
    }
    TierTabs::SwitchOn(tabs, tier);
    shown = tier;
    grid.ClearItem(false);
    return true;
}

void ListBuilt(UIReuseGrid& grid) {
    grid.UpdateAllCellBound();
    if (grid.m_ReuseScrollView) {
        grid.m_ReuseScrollView->DisableSpring();
    }
}

void ShowDots(const Dots& dots, const std::function<bool(int32_t tier)>& shown) {
    for (int32_t tier = 0; tier < TierTabs::kTierCount; ++tier) {
        // Tiers without a dot are skipped, and the callback is not asked about them.
        if (engine::GameObject* dot = dots[static_cast<size_t>(tier)].Get()) {
            dot->SetActive(shown(tier));
        }
    }
}

engine::GameObject* BuildWindow(engine::GameObject& root, PopupBase& popup, const std::string& titleKey,
                                ZrToggleGroup group, const std::function<void(int32_t tier)>& onTab,
                                TierTabs::Toggles& tabs, Dots& dots, const std::string& dotName) {
    engine::GameObject* window = dialog::Frame(root, popup, HubPopup::kWindowWidth, HubPopup::kWindowHeight);
    dialog::DarkLabel(window, "Title", 0, HubPopup::kTitleY, 500, 50, 32, titleKey);
    PopupBase* self = &popup;
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 535, HubPopup::kTitleY, [self] { self->ClosePopup(); },
        "ClosePopup", unit_layout::kSmallLook);
    // The tabs come before the dots, because each dot is made as a child of its tab. A dot starts
    // hidden until ShowDots decides.
    TierTabs::Build(window, kTabsX, kTabsY, group, onTab, tabs);
    for (int32_t tier = 0; tier < TierTabs::kTierCount; ++tier) {
        if (ZrToggle* tab = tabs[static_cast<size_t>(tier)].Get()) {
            engine::Sprite* dot = dialog::Icon(tab->gameObject(), dotName, "ui_notice", 50, 22, 22, 22,
                                               dialog::kLabelDepth + 4, dialog::kTownAtlas);
            dot->gameObject()->SetActive(false);
            dots[static_cast<size_t>(tier)] = dot->gameObject();
        }
    }
    return window;
}

std::shared_ptr<game::HeroUnitViewPort> PlaceFigure(const game::Hero& hero, int cell,
                                                    engine::TextureWidget* widget) {
    // May come back null, and the caller gets that null too; the widget is still tied to its cell.
    std::shared_ptr<game::HeroUnitViewPort> figure = game::UnitViewMakers::Current().MakeHero(hero);
    if (figure && hero.IsCaptain()) {
        figure->SetMagicCircleVisible(false);
    }
    if (UnitRenderTexture* grid = UnitRenderTexture::Instance()) {
        if (auto* view = dynamic_cast<IReturnable*>(figure.get())) {
            grid->Set(view, cell, kFigureOffset);
        }
        grid->Set(widget, cell);
    }
    if (figure) {
        figure->WaitingMotion();
        figure->SetDirection(game::UnitDirection::Right);
    }
    return figure;
}

}  // namespace ui::tier_list
