#pragma once
// The entry to the village's editing modes: seven buttons, each starting one mode
// (game::VillageEditPort) and closing the popup. The main menu is switched off while it is open.

#include "ui/popup/popup_base.h"

namespace ui {

class EditPopup : public PopupBase {
public:
    // The buttons' names, in the order they stand.
    static constexpr const char* kButtons[] = {"ReplaceFront", "SellFront", "ReplaceBack",  "SellBack",
                                               "ReplaceSky",   "SellSky",   "ReplaceTowers"};

    void StartPopup() override;
    void ClosePopup() override;

    // Starts the mode of a button by its name and closes the popup.
    void OnButton(const char* name);

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);
};

}  // namespace ui
