#pragma once
// The figure of the hero a draw or a trade gave, as the result popups show it: the hero's bare
// look (no magic circle, also for the captain), black while the hero is not opened, standing at
// scale 1 under a guide on a sorting layer, facing right and waiting.

#include <memory>
#include <string>

#include "engine/scene/game_object.h"

namespace game {
class HeroBase;
class HeroUnitViewPort;
}  // namespace game

namespace ui::result_figure {

inline constexpr const char* kCharacterLayer = "Character";

// None without view makers.
std::shared_ptr<game::HeroUnitViewPort> Make(const game::HeroBase& hero);
void Place(game::HeroUnitViewPort* view, engine::GameObject* guide,
           const std::string& layer = kCharacterLayer);

}  // namespace ui::result_figure
