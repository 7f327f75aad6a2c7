/*
 * Builds the cheat popup and carries out its grants. BuildTemplate puts the component on the root,
 * lays out a window and ties each button to a member function through a table. The registration at
 * the end hands that builder to the popup registry, along with a sample that opens the popup.
 */
#include "devtools/cheats/cheat_popup.h"

#include "game/core/zr_resource.h"
#include "game/items/equipment_model.h"
#include "game/items/rune_model.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"

namespace devtools {

namespace {

constexpr int kWindowWidth = 460;
constexpr int kWindowHeight = 640;
// Grant buttons are centred at 170, 84, -2, -88 and -174, inside a window that reaches from 320 to
// -320.
constexpr float kFirstButtonY = 170;
constexpr float kButtonGap = 86;
constexpr ui::dialog::FaceLook kGrantLook{
    .width = 360, .captionWidth = 336, .outline = ui::dialog::kButtonOutline};

}  // namespace

void CheatPopup::OnTouchGold() {
    game::ZrResource::Earn(game::ZrResourceTypes::Gold, kGold);
}

void CheatPopup::OnTouchGem() {
    game::ZrResource::Earn(game::ZrResourceTypes::Gem, kGems);
}

void CheatPopup::OnTouchSoul() {
    game::ZrResource::Earn(game::ZrResourceTypes::SoulStone, kSoulStones);
}

void CheatPopup::OnTouchRune() {
    for (int i = 0; i < kRunes; ++i) {
        game::RuneModel::Make();
    }
}

void CheatPopup::OnTouchEquip() {
    for (int i = 0; i < kEquipment; ++i) {
        game::EquipmentModel::Make();
    }
}

void CheatPopup::BuildTemplate(engine::GameObject& root) {
    // The component is added first because the frame and the button handlers below all refer to
    // it.
    auto* popup = root.AddComponent<CheatPopup>();
    engine::GameObject* window = ui::dialog::Frame(root, *popup, kWindowWidth, kWindowHeight);
    ui::dialog::DarkLabel(window, "Title", 0, 262, 400, 50, 30, "CheatTitle");
    struct Grant {
        const char* name;
        const char* captionKey;
        void (CheatPopup::*grant)();
    };
    // A new grant needs just a row here, but each row moves the close button down by kButtonGap,
    // so check it against kWindowHeight.
    static constexpr Grant kGrants[] = {
        {"OnTouchGold", "CheatGold", &CheatPopup::OnTouchGold},
        {"OnTouchGem", "CheatGem", &CheatPopup::OnTouchGem},
        {"OnTouchSoul", "CheatSoul", &CheatPopup::OnTouchSoul},
        {"OnTouchRune", "CheatRune", &CheatPopup::OnTouchRune},
        {"OnTouchEquip", "CheatEquip", &CheatPopup::OnTouchEquip},
    };
    float y = kFirstButtonY;
    for (const Grant& grant : kGrants) {
        // The handler captures the pointers by value, since it runs long after this loop has
        // ended.
        ui::dialog::Button(
            window, grant.name, "button_green", grant.captionKey, 0, y,
            [popup, touch = grant.grant] { (popup->*touch)(); }, grant.name, kGrantLook);
        y -= kButtonGap;
    }
    // After five buttons y is 170 - 5 * 86 = -260, which puts this one at -270.
    ui::dialog::Button(
        window, "CloseButton", "button_red", "Close", 0, y - 10, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

void ShowCheatSample() {
    ui::PopupManager::CreatePopup(ui::ZrPopupType::CheatPopup);
}

// Nothing reads this object by name: constructing it at start-up is what registers the popup.
const ui::PopupRegistration kRegistration{{.kind = ui::ZrPopupType::CheatPopup,
                                           .samples = {{"cheats", &ShowCheatSample}},
                                           .build = &CheatPopup::BuildTemplate}};

}  // namespace

}  // namespace devtools
