/*
 * Makes a row of five tier toggles and rules which of them can be chosen. Build fills the caller's
 * Toggles array by tier index, and EnableTabs and SwitchOn later work on that array. Nothing is
 * remembered here: the caller passes in the tier it shows. EnableTabs and CanSelect both ask
 * HeroHolder::HasTier, so a grayed tab and a refused touch follow the same rule.
 */
#include "ui/units/tier_tabs.h"

#include <string>

#include "engine/ui/box_collider.h"
#include "engine/ui/sprite.h"
#include "game/units/hero_holder.h"
#include "ui/popup/dialog_layout.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

// With faces 110 wide, a step of 120 leaves 10 between neighbouring tabs.
constexpr float kTabStep = 120;
constexpr dialog::FaceLook kTabLook{.width = 110,
                                    .height = 60,
                                    .captionWidth = 96,
                                    .captionHeight = 46,
                                    .fontSize = 26,
                                    .outline = dialog::kButtonOutline};

const engine::Color kDisabledTint{0.5f, 0.5f, 0.52f, 1};

bool InRange(int32_t tier) {
    return tier >= 0 && tier < TierTabs::kTierCount;
}

}  // namespace

// A lastTab outside 0 to 4 falls back to tier C, without asking whether that tier has an opened
// hero.
int32_t TierTabs::OpeningTier(int32_t lastTab) {
    return InRange(lastTab) ? lastTab : static_cast<int32_t>(game::HeroTier::TierC);
}

// The range test comes first, so HasTier is not asked about a tier such as -1 or 5.
bool TierTabs::CanSelect(int32_t shown, int32_t target) {
    return InRange(target) && target != shown && game::HeroHolder::HasTier(target);
}

void TierTabs::EnableTabs(const Toggles& toggles) {
    for (int32_t tier = 0; tier < kTierCount; ++tier) {
        ZrToggle* toggle = toggles[static_cast<size_t>(tier)].Get();
        if (toggle == nullptr) {
            continue;
        }
        const bool enabled = game::HeroHolder::HasTier(tier);
        toggle->SetEnabled(enabled);
        // The toggle shares its object with the tab's button, so the collider goes off too, not
        // just the toggle.
        if (auto* collider = toggle->gameObject()->GetComponent<engine::BoxCollider>()) {
            collider->SetEnabled(enabled);
        }
        // A disabled tab shows grayed.
        if (auto* face = toggle->gameObject()->GetComponent<engine::Sprite>()) {
            face->SetColor(enabled ? engine::Color::White() : kDisabledTint);
        }
        if (!enabled) {
            toggle->Set(false, false);
        }
    }
}

// A tier out of range or an empty slot leaves the tabs as they are.
void TierTabs::SwitchOn(const Toggles& toggles, int32_t tier) {
    if (InRange(tier) && toggles[static_cast<size_t>(tier)]) {
        toggles[static_cast<size_t>(tier)]->Set(true);
    }
}

void TierTabs::Build(engine::GameObject* parent, float x, float y, ZrToggleGroup group,
                     const std::function<void(int32_t tier)>& onTab, Toggles& toggles) {
    static constexpr std::array<const char*, kTierCount> kCaptions = {"C", "B", "A", "S", "SS"};
    for (int32_t tier = 0; tier < kTierCount; ++tier) {
        const std::string number = std::to_string(tier + 1);
        // Names count from 1 while onTab gets the index from 0: the fourth tab is "Tab4" at x +
        // 360 and calls onTab(3). The lambda holds its own copy of onTab, so the caller's function
        // need not outlive Build.
        ZrButton* button = dialog::Button(
            parent, "Tab" + number, "button_blue", "", x + kTabStep * static_cast<float>(tier), y,
            [onTab, tier] { onTab(tier); }, "OnTab" + number, kTabLook);
        engine::Label* caption = unit_layout::CaptionOf(button->gameObject());
        caption->SetText(kCaptions[static_cast<size_t>(tier)]);
        // The chosen tab's face, between the button's face and its caption.
        engine::Sprite* on = dialog::Icon(button->gameObject(), "On", "button_yellow", 0, 0, kTabLook.width,
                                          kTabLook.height, kTabLook.depth + 1);
        on->type = engine::SpriteType::Sliced;
        // The "On" sprite takes the depth just above the face, so the caption moves one higher to
        // stay readable on the chosen tab.
        caption->SetDepth(kTabLook.depth + 2);
        auto* toggle = button->gameObject()->AddComponent<ZrToggle>();
        toggle->activeSprite = on;
        toggle->groupType = group;
        toggle->group = static_cast<int>(group);
        toggles[static_cast<size_t>(tier)] = toggle;
    }
}

}  // namespace ui
