#pragma once
// The main menu's buttons as one table: each row names its button, its caption's text key, the
// bar it stands on, what it opens (a popup kind, a mode's entry or an action of the menu), when a
// tap answers at all, what toast refuses it meanwhile, and the notice, lock sign and menu slots
// it fills. The layout builds the buttons from the rows and every tap goes through one handler
// (MainMenu::OnButton) reading the same row.

#include <span>
#include <string>
#include <variant>

#include "engine/scene/game_object.h"
#include "framework/hooks/hook.h"
#include "screens/menu/main_menu_modes.h"
#include "ui/popup/zr_popup_type.h"

namespace screens {

class MainMenu;

// The sliding bar over the line between village and dungeon, or the top bar under the screen's
// top edge.
enum class MenuBar { Sliding, Top };

// A mode's entry among the menu's ways out.
using MainMenuMode = framework::Hook<void()> MainMenuModes::*;
// What a button opens: a popup kind (locked until the popup is registered), a mode's entry
// (locked until the mode installs it) or an action of the menu itself.
using MenuTarget = std::variant<ui::ZrPopupType, MainMenuMode, void (MainMenu::*)()>;

struct MainMenuRow {
    const char* name;
    const char* textKey;
    MenuBar bar;
    MenuTarget target;
    // Whether a tap does anything now (most wait for the end of the tutorial); none: always.
    bool (*answers)() = nullptr;
    // The toast's text while the target may not open yet; empty (or none) when it may.
    std::string (*refusal)() = nullptr;
    // The red dot telling the player something waits there, and where the menu keeps it.
    const char* notice = nullptr;
    engine::Ref<engine::GameObject> MainMenu::*noticeSlot = nullptr;
    // The lock sign shown while the mode's own condition is unmet, and where the menu keeps it.
    engine::Ref<engine::GameObject> MainMenu::*limitSlot = nullptr;
    // Where the menu keeps the button itself.
    engine::Ref<engine::GameObject> MainMenu::*buttonSlot = nullptr;
    // Only developer builds have the button.
    bool developerOnly = false;
};

// Every row, the sliding bar's from the left, the top bar's from the right.
std::span<const MainMenuRow> MainMenuRows();

}  // namespace screens
