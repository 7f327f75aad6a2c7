#pragma once
// The tier tabs of the hero and item popups: five toggles for the tiers C, B, A, S and SS. A
// touch on the tier shown, or on a tier in which no hero is opened (the captain does not count),
// does nothing; at opening the tabs of such tiers are disabled and switched off. The tier last
// chosen lives in a class-wide field of each popup, whose first value (none) opens tier C.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/scene/game_object.h"
#include "game/units/hero_types.h"
#include "ui/widgets/zr_toggle.h"

namespace ui {

class TierTabs {
public:
    static constexpr int32_t kTierCount = game::NumberOfHeroTiers;
    // No tier chosen yet (and no tier shown).
    static constexpr int32_t kNone = static_cast<int32_t>(game::HeroTier::NumberOfTiers);

    using Toggles = std::array<engine::Ref<ZrToggle>, kTierCount>;

    // The tier a popup opens on: the last one chosen, or C when none was.
    static int32_t OpeningTier(int32_t lastTab);
    // Whether a touch on a tab shows its tier now.
    static bool CanSelect(int32_t shown, int32_t target);
    // Each tab enabled exactly while its tier has an opened hero; a disabled tab is switched off
    // without telling its listeners.
    static void EnableTabs(const Toggles& toggles);
    // The tab of the tier on, the others of its group off.
    static void SwitchOn(const Toggles& toggles, int32_t tier);

    // Five tabs in a row from (x, y), captioned with the tiers' names; a tab's touch calls
    // onTab(tier) under the name "OnTab1" .. "OnTab5".
    static void Build(engine::GameObject* parent, float x, float y, ZrToggleGroup group,
                      const std::function<void(int32_t tier)>& onTab, Toggles& toggles);
};

}  // namespace ui
