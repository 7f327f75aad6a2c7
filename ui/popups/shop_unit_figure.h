#pragma once
// A hero figure of a shop row drawn through the unit grid: the figure placed into a grid cell
// and a texture widget pointed at that cell.

#include <memory>

#include "engine/core/vector3.h"
#include "engine/ui/texture_widget.h"
#include "game/battle/unit_view_port.h"

namespace ui {

// How far above its cell's floor a shop row's figure stands.
inline const engine::Vector3 kShopFigureOffset{0, 20, 0};

// Places the figure into the unit grid's cell (after the grid's pushed offset) and shows that
// cell in the texture. A cell past the grid's last gives the figure back to its pool, hides the
// texture and logs it; false then, and without a grid or a figure.
bool PlaceShopFigure(game::HeroUnitViewPort* figure, engine::TextureWidget* texture, int cell);

// Whether the unit grid still holds the figure (it has not given it back to its pool).
bool UnitGridHolds(game::HeroUnitViewPort* figure);

}  // namespace ui
