/*
 * Offers three ticket multipliers and turns a press into a battle start or a toast. BuildTemplate
 * makes two faces for each multiplier at the same spot, and StartPopup shows the available one of
 * each pair. Two statics carry the state: s_wanted is set by Show, s_instance by StartPopup, and
 * ClosePopup resets both. IsShowing can therefore be true while Instance is still null.
 */
#include "ui/popups/raid_battle_enter_popup.h"

#include <string>

#include "engine/ui/tween.h"
#include "game/battle/raid/world_raid_model.h"
#include "game/core/zr_resource.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/popups/live_ops_parts.h"
#include "ui/root/screen_changes.h"

namespace ui {

namespace {

constexpr float kButtonsY = 30;
// With faces 200 wide, a step of 230 leaves 30 between neighbours; the three stand at -230, 0 and
// 230.
constexpr float kButtonStep = 230;
constexpr dialog::FaceLook kMultiplierLook{
    .width = 200, .height = 110, .captionWidth = 180, .captionHeight = 80, .fontSize = 40, .outline = 0.8f};

void SetCaption(engine::GameObject* face, const std::string& text) {
    if (engine::Label* caption = live_ops::Caption(face)) {
        caption->SetText(text);
    }
}

// Returns the faces in the order Availabilities requires, available first. For multiplier 10 the
// objects are "X10Available" and "X10Unavailable", both captioned "x10".
RaidBattleEnterPopup::Availabilities MultiplierButton(engine::GameObject* window, RaidBattleEnterPopup& popup,
                                                      int32_t multiplier, float x,
                                                      void (RaidBattleEnterPopup::*touch)()) {
    const std::string name = "X" + std::to_string(multiplier);
    const std::string caption = "x" + std::to_string(multiplier);
    // The caption key is left empty because "x10" is literal text and not a text key; SetCaption
    // writes it afterwards.
    ZrButton* button = dialog::Button(
        window, name + "Available", "button_green", "", x, kButtonsY, [&popup, touch] { (popup.*touch)(); },
        "OnTouch" + name, kMultiplierLook);
    SetCaption(button->gameObject(), caption);
    engine::GameObject* unavailable =
        dialog::Face(window, name + "Unavailable", "button_gray", "", x, kButtonsY, kMultiplierLook);
    SetCaption(unavailable, caption);
    return {button->gameObject(), unavailable};
}

void ShowAvailable(const RaidBattleEnterPopup::Availabilities& faces) {
    live_ops::SetShown(faces[0].Get(), true);
    live_ops::SetShown(faces[1].Get(), false);
}

}  // namespace

void RaidBattleEnterPopup::Show() {
    s_wanted = true;
}

void RaidBattleEnterPopup::Close() {
    RaidBattleEnterPopup* popup = s_instance.Get();
    if (popup == nullptr) {
        return;
    }
    // Durations are zeroed before ClosePopup, so the tweens have no time left to play once closing
    // begins.
    for (engine::Tweener* tween : popup->GetComponentsInChildren<engine::Tweener>(true)) {
        tween->duration = 0.0f;
    }
    popup->ClosePopup();
}

void RaidBattleEnterPopup::StartPopup() {
    PopupBase::StartPopup();
    s_instance = this;
    if (RepeatCheckbox) {
        RepeatCheckbox->SetValue(false);
    }
    // All three start out as available whatever the ticket count; Enter does the checking when one
    // is pressed.
    for (const Availabilities* faces : {&X1Availabilities, &X2Availabilities, &X10Availabilities}) {
        ShowAvailable(*faces);
    }
}

void RaidBattleEnterPopup::ClosePopup() {
    // A repeated call stops here. Otherwise it could clear s_wanted again after a later Show had
    // set it.
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    // A newer popup may have taken over s_instance in its StartPopup; closing the older one must
    // not erase that.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
    s_wanted = false;
}

void RaidBattleEnterPopup::Enter(int32_t multiplier) {
    // Tickets are checked for the chosen multiplier at the moment of the press. Without enough of
    // them the popup stays open, so a smaller multiplier can still be tried.
    if (game::WorldRaidModel::NeedTicket(multiplier).IsEnoughForConsume()) {
        ScreenChanges::Instance().enterWorldRaidBattle(multiplier);
    } else {
        ToastPopup::Show("NotEnoughTicket");
    }
}

void RaidBattleEnterPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<RaidBattleEnterPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 860, 440);
    dialog::DarkLabel(window, "Title", 0, 170, 600, 50, 32, "RaidBattleEnterTitle");
    popup->X1Availabilities =
        MultiplierButton(window, *popup, 1, -kButtonStep, &RaidBattleEnterPopup::OnTouchX1);
    popup->X2Availabilities = MultiplierButton(window, *popup, 2, 0, &RaidBattleEnterPopup::OnTouchX2);
    popup->X10Availabilities =
        MultiplierButton(window, *popup, 10, kButtonStep, &RaidBattleEnterPopup::OnTouchX10);
    popup->RepeatCheckbox = dialog::CheckBox(window, "RepeatCheckbox", -70, -80, "TowerRepeatMode");
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 0, -165, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

const PopupRegistration kRegistration{{.kind = ZrPopupType::RaidBattleEnterPopup,
                                       .samples = {{"raid-enter",
                                                    [] {
                                                        // Creates the popup directly, since Show would
                                                        // merely set the flag and display nothing.
                                                        PopupManager::CreatePopup(
                                                            ZrPopupType::RaidBattleEnterPopup, true,
                                                            PopupAddType::Overlap);
                                                    }}},
                                       .build = &RaidBattleEnterPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
