#pragma once
// The shop's object templates: the popup with its tab and tier buttons and its five lists, and
// the row templates of the lists.

#include "engine/scene/game_object.h"

namespace ui::shop_layout {

// The size of every row of the shop's lists.
inline constexpr int kRowWidth = 1180;
inline constexpr int kRowHeight = 140;
// The faces of a buy button that buys and of one that cannot buy now.
inline constexpr const char* kBuyFace = "button_yellow";
inline constexpr const char* kDisabledFace = "button_gray";
// The second atlas of the item rows (the red stones' pictures).
inline constexpr const char* kEquipmentsAtlas = "Art/Equipments";

void BuildShopPopup(engine::GameObject& root);
void RegisterCellTemplates();

// A small sign on a coloured plate ("Event", "Once a day"): its key's text.
engine::GameObject* Badge(engine::GameObject* parent, const char* name, const char* textKey, float x, float y,
                          const char* sprite = "button_red");

}  // namespace ui::shop_layout
