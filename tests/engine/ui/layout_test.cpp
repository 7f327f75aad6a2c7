/*
 * Checks how a widget gets its rectangle from pivot and size, from anchors or from an aspect
 * ratio, and how its collider or a panel's clip region follows. Setting or updating anchors acts
 * at once, while a later change of the target is picked up when the next frame runs.
 */
#include "engine/ui/widget.h"

#include "tests/engine/ui/ui_fixture.h"

namespace {

using uitest::UiFixture;

class Layout : public UiFixture {};

TEST_F(Layout, PivotPlacesTheRectangleAroundThePosition) {
    auto* sprite = AddSprite("Box", root, 0, 0, 100, 40);
    // The rectangle is relative to the widget's position, with y pointing up: TopLeft puts it at y
    // -40 to 0, BottomRight at x -100 to 0.
    struct Case {
        engine::Pivot pivot;
        engine::RectF rect;
    } cases[] = {
        {engine::Pivot::Center, {-50, -20, 100, 40}},
        {engine::Pivot::TopLeft, {0, -40, 100, 40}},
        {engine::Pivot::BottomRight, {-100, 0, 100, 40}},
        {engine::Pivot::Top, {-50, -40, 100, 40}},
    };
    for (const Case& c : cases) {
        sprite->SetPivot(c.pivot);
        EXPECT_EQ(sprite->LocalRect(), c.rect);
    }
}

TEST_F(Layout, AnchorsFollowTheTargetWithRelativeAndAbsoluteOffsets) {
    auto* frame = AddSprite("Frame", root, 100, 50, 400, 200);
    auto* inner = AddSprite("Inner", root, 0, 0, 10, 10);
    // Fills the frame less 10 units on every side.
    inner->SetAnchor(frame->transform(), 10, 10, -10, -10);
    EXPECT_EQ(inner->Width(), 380);
    EXPECT_EQ(inner->Height(), 180);
    EXPECT_EQ(inner->transform()->LocalPosition(), (engine::Vector3{100, 50, 0}));

    // Only the left side, at the frame's middle: the width stays.
    auto* tag = AddSprite("Tag", root, 0, 0, 20, 20);
    tag->SetPivot(engine::Pivot::Left);
    tag->leftAnchor.Set(frame->transform(), 0.5f, 5);
    tag->UpdateAnchors();
    // The frame spans x -100 to 300, so its middle is 100 and the offset adds 5. With a Left pivot
    // the position is that edge itself. Growing the frame about its centre below leaves this value
    // unchanged.
    EXPECT_FLOAT_EQ(tag->transform()->LocalPosition().x, 105);
    EXPECT_EQ(tag->Width(), 20);

    // Anchors updated every frame follow the target when it grows.
    frame->SetDimensions(600, 200);
    Frame();
    EXPECT_EQ(inner->Width(), 580);
    EXPECT_FLOAT_EQ(tag->transform()->LocalPosition().x, 105);
}

TEST_F(Layout, AnchorsToAnUnclippedPanelUseTheCameraView) {
    auto* bar = AddSprite("Bar", root, 0, 0, 10, 10);
    bar->leftAnchor.Set(root->transform(), 0, 0);
    bar->rightAnchor.Set(root->transform(), 1, 0);
    bar->topAnchor.Set(root->transform(), 1, 0);
    bar->bottomAnchor.Set(root->transform(), 1, -50);
    bar->UpdateAnchors();
    // Top and bottom both refer to the view's upper edge at y 360, which gives a strip from 310 to
    // 360 with its centre at 335.
    EXPECT_EQ(bar->Width(), 1280);
    EXPECT_EQ(bar->Height(), 50);
    EXPECT_FLOAT_EQ(bar->transform()->LocalPosition().y, 335);
}

TEST_F(Layout, KeepAspectDerivesTheOtherSide) {
    auto* picture = AddSprite("Picture", root, 0, 0, 10, 10);
    picture->aspectRatio = 16.0f / 9.0f;
    picture->keepAspectRatio = engine::KeepAspect::BasedOnWidth;
    // The height of 1 is overruled: 320 / (16 / 9) gives 180. Based on height, 90 * 16 / 9 gives
    // 160.
    picture->SetDimensions(320, 1);
    EXPECT_EQ(picture->Height(), 180);
    picture->keepAspectRatio = engine::KeepAspect::BasedOnHeight;
    picture->SetDimensions(1, 90);
    EXPECT_EQ(picture->Width(), 160);
}

TEST_F(Layout, ColliderFollowsTheWidgetWhenAskedTo) {
    auto* button = AddSprite("Button", root, 0, 0, 100, 40, 0, true);
    button->SetPivot(engine::Pivot::BottomLeft);
    button->SetDimensions(120, 60);
    auto* box = button->GetComponent<engine::BoxCollider>();
    // With a BottomLeft pivot the rectangle runs from (0, 0) to (120, 60), so the box centre moves
    // off the object's origin.
    EXPECT_EQ(box->center, (engine::Vector3{60, 30, 0}));
    EXPECT_EQ(box->size, (engine::Vector3{120, 60, 0}));
}

TEST_F(Layout, PanelAnchorsMoveItsClipRegion) {
    auto* area = AddSprite("PopupPanel", root, 0, 0, 600, 400);
    auto* popup = engine::GameObject::Create("Popup", root);
    auto* panel = popup->AddComponent<engine::Panel>();
    panel->clipping = engine::Clipping::SoftClip;
    panel->SetAnchor(area->transform());
    EXPECT_EQ(panel->baseClipRegion, (engine::ClipRegion{0, 0, 600, 400}));
}

}  // namespace
