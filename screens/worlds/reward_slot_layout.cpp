/*
 * Lays out the parts of a reward slot and returns the three that change with the stock; filling
 * the bar and choosing between the two buttons is left to the caller.
 */
#include "screens/worlds/reward_slot_layout.h"

#include "engine/scene/game_object.h"
#include "engine/ui/sprite.h"
#include "ui/popup/dialog_layout.h"

namespace screens {

namespace {

constexpr int kBarWidth = 180;
constexpr ui::dialog::FaceLook kTakeLook{
    .width = 90, .height = 40, .captionWidth = 80, .captionHeight = 30, .fontSize = 18};

}  // namespace

RewardSlotControls BuildRewardSlotControls(engine::GameObject* slot, std::function<void()> take) {
    ui::dialog::Icon(slot, "Frame", "frame_dark", 60, 0, 240, 110, 4);
    RewardSlotControls controls;
    auto* bar = engine::GameObject::Create("ProgressHolder", slot);
    bar->transform()->SetLocalPosition({-30.0f, -36.0f, 0.0f});
    controls.progress = ui::dialog::Icon(bar, "Progress", "ui_hp_blue", 0, 0, kBarWidth, 10, 6);
    // Pinned at its left end, so that a horizontal scale of 0.5 leaves the left half of the bar
    // filled instead of shrinking it towards its middle.
    controls.progress->SetPivot(engine::Pivot::Left);
    controls.take = ui::dialog::Button(slot, "TakeButton", "button_green", "TakeReward", 140, -36,
                                       std::move(take), "OnTouchTake", kTakeLook)
                        ->gameObject();
    // Same place and look as the take button, so switching one off and the other on seems to
    // change a single button.
    controls.cannotTake =
        ui::dialog::Face(slot, "CanNotTakeButton", "frame_light", "TakeReward", 140, -36, kTakeLook);
    return controls;
}

}  // namespace screens
