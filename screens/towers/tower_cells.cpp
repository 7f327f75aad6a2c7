/*
 * Paints one floor row from values its cell has already worked out, white or grey for enabled and
 * another picture plus the arrow for selected, and skips whatever widget the layout left unset.
 */
#include "screens/towers/tower_cells.h"

#include "engine/render/color.h"
#include "ui/popup/dialog_layout.h"

namespace screens {

namespace {

constexpr float kGrey = 0.5f;

}  // namespace

void TowerCellView::Draw(bool enabled, bool selected, const std::string& floor, const char* selectedSprite,
                         const char* sprite) {
    if (BG) {
        BG->SetColor(enabled ? engine::Color::White() : engine::Color(kGrey, kGrey, kGrey, 1.0f));
        BG->SetSprite(ui::dialog::kAtlas, selected ? selectedSprite : sprite);
    }
    if (SelectedArrow) {
        SelectedArrow->SetActive(selected);
    }
    if (Floor) {
        Floor->SetText(floor);
    }
}

}  // namespace screens
