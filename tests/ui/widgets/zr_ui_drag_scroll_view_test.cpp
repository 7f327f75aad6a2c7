// A list cell's drags move the scroll view around it, and each drag tells the cell's listener.
#include "ui/widgets/zr_ui_drag_scroll_view.h"

#include <gtest/gtest.h>

#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "tests/ui/popup_fixture.h"

namespace {

class DragForwarding : public uitest::PopupFixture {};

TEST_F(DragForwarding, DragsOnACellMoveTheScrollViewFoundAboveIt) {
    auto* list = engine::GameObject::Create("List", root);
    auto* panel = list->AddComponent<engine::Panel>();
    panel->clipping = engine::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 200, 200};
    list->AddComponent<engine::ScrollView>();
    ui::ZrUIDragScrollView* forward = nullptr;
    // Ten cells of 50 make 500 units in a view of 200, so there is something to scroll. Their
    // centres run from 75 down to -375.
    for (int i = 0; i < 10; ++i) {
        auto* cell = engine::GameObject::Create("Cell" + std::to_string(i), list);
        cell->transform()->SetLocalPosition({0, 75.0f - 50 * i, 0});
        auto* face = cell->AddComponent<engine::Sprite>();
        face->SetDimensions(200, 50);
        cell->AddComponent<engine::BoxCollider>();
        face->autoResizeBoxCollider = true;
        face->ResizeCollider();
        forward = cell->AddComponent<ui::ZrUIDragScrollView>();
    }
    // The drags are counted on the first cell, the one under the finger; forward is left pointing
    // at the last cell, which lies outside the view at the start.
    auto* first = list->transform()->GetChild(0)->GetComponent<ui::ZrUIDragScrollView>();
    int drags = 0;
    first->DragEventDelegate = [&] { ++drags; };
    // No one assigns scrollView here; the frame gives each cell the chance to find the view above
    // it.
    Frame();
    EXPECT_EQ(forward->scrollView.Get(), list->GetComponent<engine::ScrollView>());

    // Screen y grows downwards, so 360 - 75 is the centre of the first cell, 75 above the middle,
    // and the falling y below is a finger moving up.
    const engine::PointF start{640, 360 - 75};
    engine::UICamera::ProcessTouch({0, start, engine::TouchPhase::Began});
    for (int step = 1; step <= 5; ++step) {
        engine::UICamera::ProcessTouch({0, {start.x, start.y - 20.0f * step}, engine::TouchPhase::Moved});
    }
    engine::UICamera::ProcessTouch({0, {start.x, start.y - 100}, engine::TouchPhase::Ended});
    // The finger travels 5 x 20 = 100; asking for only half of it leaves room for a drag that
    // starts late.
    EXPECT_GT(list->transform()->LocalPosition().y, 50.0f);  // moved up with the finger
    EXPECT_GT(drags, 0);
}

}  // namespace
