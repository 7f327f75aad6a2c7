#pragma once
// The main menu's and the guide mission banner's objects, built in code: the top row of buttons,
// the sliding row of the popups and modes over the line between village and dungeon with its
// flip button, their notices and lock signs, the editing button, and the banner on the left.

#include "engine/scene/game_object.h"

namespace screens {

class GuideMissionVIew;
class MainMenu;

// Whether this build carries the developer tools reachable from the menu (the cheat popup).
bool IsDeveloperBuild();

MainMenu* BuildMainMenu(engine::GameObject* parent);
GuideMissionVIew* BuildGuideMissionBanner(engine::GameObject* parent);

}  // namespace screens
