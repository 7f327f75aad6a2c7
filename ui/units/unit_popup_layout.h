#pragma once
// The small pieces the hero popups' templates share beyond the dialogs' (dialog_layout.h): an
// empty group object, the caption label of a face, an outlined number label and a gold, gem or
// soul-stone price with its icon.

#include <string>

#include "engine/render/color.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "ui/list/reuse_grid.h"
#include "ui/popup/dialog_layout.h"

namespace ui::unit_layout {

// The colour of a gain shown after an upgrade.
inline const engine::Color kGainColor{0.25f, 0.85f, 0.3f, 1};

// The small buttons of the hero popups' title rows (close, the guide).
inline constexpr dialog::FaceLook kSmallLook{.width = 120,
                                             .height = 56,
                                             .captionWidth = 104,
                                             .captionHeight = 44,
                                             .fontSize = 22,
                                             .outline = dialog::kButtonOutline};

// An empty object at (x, y) under the parent, to show and hide a part at once.
engine::GameObject* Group(engine::GameObject* parent, const std::string& name, float x = 0, float y = 0);
// The caption ("Label") of a face or button made by dialog::Face or dialog::Button.
engine::Label* CaptionOf(engine::GameObject* face);
// A white label with a dark outline: numbers and titles over the cells' frames.
engine::Label* Outlined(engine::GameObject* parent, const std::string& name, float x, float y, int width,
                        int height, int fontSize, const std::string& textKey = {});
// An icon of the interface atlas at (x, y) and a price label right of it; gives the label.
engine::Label* Price(engine::GameObject* parent, const std::string& name, const std::string& icon, float x,
                     float y, int width);

// The hero popups' list: a vertical list of the cells (their template and size) in a "ListArea" at
// (0, y) under the window, 20 wider than a cell. The list's view stands at its own origin, so its
// scroll offset is its local position.
UIReuseGrid* CellList(engine::GameObject* window, float y, int height, int cellWidth, int cellHeight,
                      const std::string& cellTemplate);
template <typename Cell>
UIReuseGrid* CellList(engine::GameObject* window, float y, int height) {
    return CellList(window, y, height, Cell::kWidth, Cell::kHeight, Cell::kTemplate);
}

}  // namespace ui::unit_layout
