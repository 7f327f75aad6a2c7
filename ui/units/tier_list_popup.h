#pragma once
// What the laboratory's tier-list popups (hero research, the equip popups, rune equipment) share:
// their window with its title, close button and tier tabs carrying a notice dot each; the
// adaptation to narrow screens (0.75 below 1.6, 0.9 below 1.77); the render grid's job from the
// start to the end of the list; the menu off while open and the laboratory's dots told on
// closing; a tier's list rebuilt; and a hero's own figure placed in a render-grid cell.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/texture_widget.h"
#include "ui/list/reuse_grid.h"
#include "ui/units/tier_tabs.h"

namespace game {
class Hero;
class HeroUnitViewPort;
}  // namespace game

namespace ui {

class PopupBase;

namespace tier_list {

using Dots = std::array<engine::Ref<engine::GameObject>, TierTabs::kTierCount>;

// After the base set-up.
void AdaptToScreen(PopupBase& popup);
// The render grid's job started and the list begun empty.
void StartList(UIReuseGrid* grid, const PopupBase* owner);
// The menu off and the tabs of tiers without an opened hero disabled.
void Opened(const TierTabs::Toggles& tabs);
// The menu on and the laboratory's dots worked out again.
void Closed();
// The render grid's job ended (the popup is gone).
void EndList(const PopupBase* owner);
// A touch on a tier's tab: false when it shows nothing new; otherwise the tab is on, the tier is
// the one shown and the grid is emptied for its rows.
bool SelectTier(int32_t& shown, int32_t tier, const TierTabs::Toggles& tabs, UIReuseGrid& grid);
// The rows added: the bounds measured and the spring off.
void ListBuilt(UIReuseGrid& grid);
// Each dot shown when its tier's condition holds.
void ShowDots(const Dots& dots, const std::function<bool(int32_t tier)>& shown);

// The window with the title's key, the close button and the tabs (a dot of the name on each).
engine::GameObject* BuildWindow(engine::GameObject& root, PopupBase& popup, const std::string& titleKey,
                                ZrToggleGroup group, const std::function<void(int32_t tier)>& onTab,
                                TierTabs::Toggles& tabs, Dots& dots, const std::string& dotName);

// The hero's own figure placed in the cell (the one placed there before goes back) and shown by
// the widget: the captain without its magic circle, waiting, facing right. None without figures.
std::shared_ptr<game::HeroUnitViewPort> PlaceFigure(const game::Hero& hero, int cell,
                                                    engine::TextureWidget* widget);

}  // namespace tier_list

}  // namespace ui
