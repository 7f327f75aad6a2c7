#pragma once
// The village half of the main screen, built in code: the strip's scroll view (in village units,
// shown at half size over the top half of the screen) with the landscape bands, the hero store
// grid and its cell template, the walkers' layer, the captain house, the package button, the
// store-purchase button, the dungeon entrance and the macro-block overlay.

#include "engine/scene/game_object.h"

namespace screens {

class MainMenu;
class VillageViewController;

// Village units per screen unit: the strip is 720 units tall in the screen's top half.
inline constexpr float kVillageScale = 0.5f;
inline constexpr int kVillageHeight = 720;

VillageViewController* BuildVillageView(engine::GameObject* parent, MainMenu* menu);

}  // namespace screens
