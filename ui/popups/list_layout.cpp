#include "ui/popups/list_layout.h"

#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "ui/popup/dialog_layout.h"

namespace ui::layout {

UIReuseGrid* MakeList(engine::GameObject* parent, const ListSpec& spec) {
    auto* viewObject = engine::GameObject::Create(spec.name, parent);
    viewObject->transform()->SetLocalPosition({spec.x, spec.y, 0});
    auto* panel = viewObject->AddComponent<engine::Panel>();
    panel->clipping = engine::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, static_cast<float>(spec.width), static_cast<float>(spec.height)};
    auto* view = viewObject->AddComponent<UIReuseScrollView>();
    view->movement = spec.movement;
    // The grid is set up before it wakes, as a template does.
    auto* gridObject = engine::GameObject::Create("Grid", viewObject);
    gridObject->transform()->SetLocalPosition(
        {-static_cast<float>(spec.width) / 2, static_cast<float>(spec.height) / 2, 0});
    gridObject->SetActive(false);
    auto* grid = gridObject->AddComponent<UIReuseGrid>();
    grid->m_ReuseScrollView = view;
    grid->m_ScrollViewTemplate = spec.cellTemplate;
    grid->m_cellWidth = spec.cellWidth;
    grid->m_cellHeight = spec.cellHeight;
    gridObject->SetActive(true);
    return grid;
}

engine::GameObject* CellBody(engine::GameObject& cell, int width, int height, const std::string& sprite) {
    auto* body = cell.AddComponent<engine::Sprite>();
    body->SetSprite(dialog::kAtlas, sprite);
    body->type = engine::SpriteType::Sliced;
    body->SetPivot(engine::Pivot::TopLeft);
    body->SetDimensions(width, height);
    body->SetDepth(2);
    cell.AddComponent<engine::BoxCollider>();
    body->autoResizeBoxCollider = true;
    body->ResizeCollider();
    cell.AddComponent<UIReuseDragScrollView>();
    auto* content = engine::GameObject::Create("Content", &cell);
    content->transform()->SetLocalPosition(
        {static_cast<float>(width) / 2, -static_cast<float>(height) / 2, 0});
    return content;
}

}  // namespace ui::layout
