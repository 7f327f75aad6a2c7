/*
 * Offers the village's editing modes as a grid of buttons. BuildTemplate makes one button for each
 * name in kButtons, and a click hands that name to OnButton, which starts the mode at the same
 * position in its own table and closes the popup. StartPopup and ClosePopup are a pair: what the
 * first does to the main menu and the package button, the second undoes.
 */
#include "ui/dungeon/edit_popup.h"

#include <cstring>
#include <iterator>
#include <string>

#include "engine/scene/templates.h"
#include "game/ports/main_menu_port.h"
#include "game/ports/village_edit_port.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/widgets/package_button.h"

namespace ui {

void EditPopup::StartPopup() {
    PopupBase::StartPopup();
    game::MainMenuPort::Current().SetEnabled(false);
    PackageButton::Show();
}

void EditPopup::ClosePopup() {
    // Only the first call gets past this, so a repeated close cannot switch the main menu on again
    // after something else has switched it off.
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    game::MainMenuPort::Current().SetEnabled(true);
    PackageButton::Hide();
}

void EditPopup::OnButton(const char* name) {
    game::VillageEditPort& village = game::VillageEditPort::Current();
    using Start = void (game::VillageEditPort::*)();
    // Matched to kButtons by position: "SellBack" is entry 3 in both, so it starts
    // StartSellBackDeco. The assertion below compares only the lengths, so a change of order has
    // to be made in both tables.
    static constexpr Start kModes[] = {
        &game::VillageEditPort::StartEditFrontDeco, &game::VillageEditPort::StartSellFrontDeco,
        &game::VillageEditPort::StartEditBackDeco,  &game::VillageEditPort::StartSellBackDeco,
        &game::VillageEditPort::StartEditSkyDeco,   &game::VillageEditPort::StartSellSkyDeco,
        &game::VillageEditPort::StartEditHeroStores};
    static_assert(std::size(kModes) == std::size(kButtons), "one editing mode a button");
    for (size_t i = 0; i < std::size(kModes); ++i) {
        if (std::strcmp(kButtons[i], name) == 0) {
            const Start start = kModes[i];
            (village.*start)();
            break;
        }
    }
    // Runs for an unknown name too, which starts no mode. As the mode is started first, the main
    // menu comes back on only after that call.
    ClosePopup();
}

void EditPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<EditPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 560, 520);
    dialog::DarkLabel(window, "Title", 0, 215, 480, 50, 32, "EditTitle");
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        const char* name = kButtons[i];
        // Replace and sell side by side per layer; the stores' swap alone at the bottom.
        const bool towers = i == std::size(kButtons) - 1;
        const float x = towers ? 0.0f : (i % 2 == 0 ? -125.0f : 125.0f);
        // Two buttons share a row: i = 3 stands at x 125, y 130 - 80 = 50, and the last, i = 6, is
        // centred at y 130 - 240 = -110.
        const float y = 130.0f - 80.0f * static_cast<float>(i / 2);
        dialog::Button(
            window, name, i % 2 == 0 ? "button_blue" : "button_red", name, x, y,
            [popup, name] { popup->OnButton(name); }, "On" + std::string(name));
    }
    dialog::Button(
        window, "CloseButton", "button_gray", "Close", 0, -215, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

void ShowEditSample() {
    PopupManager::CreatePopup(ZrPopupType::EditPopup);
}

const PopupRegistration kRegistration{{.kind = ZrPopupType::EditPopup,
                                       .samples = {{"edit", &ShowEditSample}},
                                       .build = &EditPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
