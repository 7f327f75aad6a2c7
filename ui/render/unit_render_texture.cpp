/*
 * Shrinks each placed unit view to 0.85 through its scene object, when it has one.
 */
#include "ui/render/unit_render_texture.h"

#include "engine/scene/game_object.h"

namespace ui {

void UnitRenderTexture::AfterPlaced(IReturnable& unit) {
    if (engine::GameObject* object = unit.GetSceneObject()) {
        object->transform()->SetLocalScale({0.85f, 0.85f, 0});
    }
}

}  // namespace ui
