#include "ui/popups/shop_unit_figure.h"

#include "engine/core/log.h"
#include "ui/render/unit_render_texture.h"

namespace ui {

bool PlaceShopFigure(game::HeroUnitViewPort* figure, engine::TextureWidget* texture, int cell) {
    UnitRenderTexture* grid = UnitRenderTexture::Instance();
    auto* returnable = dynamic_cast<IReturnable*>(figure);
    if (grid == nullptr || returnable == nullptr) {
        return false;
    }
    if (cell < 0 || cell + grid->indexOffest >= grid->CellCount()) {
        // The grid would keep the figure unreturned and show it nowhere.
        engine::Log::Warning("Shop figure in cell {} lies past the unit grid's {} cells",
                             cell + grid->indexOffest, grid->CellCount());
        returnable->Return();
        if (texture != nullptr) {
            texture->gameObject()->SetActive(false);
        }
        return false;
    }
    grid->Set(returnable, cell, kShopFigureOffset);
    if (texture != nullptr) {
        texture->gameObject()->SetActive(true);
        grid->Set(texture, cell);
        // The row's bottom at the texture's own size: the grid's cells are a texture pixel a unit.
        texture->uvRect.w = static_cast<float>(texture->Width()) / static_cast<float>(grid->Width);
        texture->uvRect.h = static_cast<float>(texture->Height()) / static_cast<float>(grid->Height);
    }
    return true;
}

bool UnitGridHolds(game::HeroUnitViewPort* figure) {
    UnitRenderTexture* grid = UnitRenderTexture::Instance();
    return grid != nullptr && grid->Holds(dynamic_cast<IReturnable*>(figure));
}

}  // namespace ui
