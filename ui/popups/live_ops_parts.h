#pragma once
// The pieces the live-ops popups share: the whole-minutes text of a buff's seconds, the reward
// icons of the interface atlas, the caption look-up of their templates' buttons and the smaller
// look on narrow screens.

#include <cstdint>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "ui/popup/popup_base.h"

namespace ui::live_ops {

// The text of "Minutes" with the seconds' whole minutes (1800 s: 30, 59 s: 0).
std::string Minutes(int64_t seconds);

// The reward icons of the interface atlas.
inline constexpr const char* kGemIcon = "Gem";
inline constexpr const char* kGoldIcon = "Gold";
inline constexpr const char* kSoulIcon = "SoulStone";
inline constexpr const char* kAutoTouchIcon = "ui_buff_autotouch";
inline constexpr const char* kTouchGoldIcon = "ui_buff_touchgold";
inline constexpr const char* kRuneDrawIcon = "ui_rune";
inline constexpr const char* kEquipmentDrawIcon = "ui_buff_att";

// A reward icon named as its field, at (x, y) under the parent; gives its object.
engine::GameObject* IconObject(engine::GameObject* parent, const std::string& name, const char* sprite,
                               float x, float y, int size);
// A veil of plain colour over a part (black at the given opacity), of the size, at the depth.
engine::GameObject* Veil(engine::GameObject* parent, const std::string& name, int width, int height,
                         int depth, float alpha);
// The caption label of a button face made by dialog::Face or dialog::Button.
engine::Label* Caption(engine::GameObject* face);
// Shows or hides an object that may be missing.
void SetShown(engine::GameObject* object, bool shown);
// On a screen whose width is below 1.5 times its height: the popup's panel anchored 1000 units
// beyond each screen edge and its window scaled to 90 %.
void FitNarrowScreen(PopupBase& popup);

}  // namespace ui::live_ops
