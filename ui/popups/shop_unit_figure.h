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
// A figure's picture: a cell's full width and the bottom of its height, at one texture pixel a
// screen pixel (at 720 lines), so the picture is copied without scaling.
inline constexpr int kShopFigureWidth = 160;
inline constexpr int kShopFigureHeight = 150;

// The shop's job on the unit grid (its tabs start it, the popup ends it).
inline constexpr char kShopUnitJobTag = 0;
inline constexpr const void* kShopUnitJob = &kShopUnitJobTag;

// Places the figure into the unit grid's cell (after the grid's pushed offset) and shows the
// bottom of that cell, as much as the texture is high, in the texture. A cell past the grid's last gives the
// figure back to its pool, hides the texture and logs it; false then, and without a grid or a figure.
bool PlaceShopFigure(game::HeroUnitViewPort* figure, engine::TextureWidget* texture, int cell);

// Whether the unit grid still holds the figure (it has not given it back to its pool).
bool UnitGridHolds(game::HeroUnitViewPort* figure);

}  // namespace ui
