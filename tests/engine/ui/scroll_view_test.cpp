/*
 * Drives a scroll view through touches given to UICamera and through frames run by the fixture.
 * Scrolling moves the view's object while the panel's clip offset changes by the opposite amount,
 * so the visible window stays in place and the rows pass through it.
 */
#include "engine/ui/scroll_view.h"

#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::UICamera;
using uitest::UiFixture;

// A vertical list of 10 rows of 50 units in a 200 x 200 view.
class ScrollViews : public UiFixture {
protected:
    void SetUp() override {
        viewObject = engine::GameObject::Create("List", root);
        panel = viewObject->AddComponent<engine::Panel>();
        panel->clipping = engine::Clipping::SoftClip;
        panel->baseClipRegion = {0, 0, 200, 200};
        view = viewObject->AddComponent<engine::ScrollView>();
        for (int i = 0; i < 10; ++i) {
            // Row 0 spans y 50 to 100 and touches the top of the view; row 9 is centred at -375
            // and ends at -400. Touches land on the rows' colliders, so each row needs a
            // DragScrollView to hand the drag on to the view.
            auto* row = AddSprite("Row" + std::to_string(i), viewObject, 0, 75.0f - 50 * i, 200, 50, 0, true);
            row->gameObject()->AddComponent<engine::DragScrollView>();
        }
        Frame();
    }
    // How far the list has moved up. It rests between 0 and 300, as 500 units of rows pass through
    // a view 200 high.
    float Offset() const { return viewObject->transform()->LocalPosition().y; }
    // Sends a whole press, drag and release in equal moves, with no frame run in between.
    void DragBy(float dy, int steps = 5) {
        UICamera::ProcessTouch({0, Screen(0, 0), engine::TouchPhase::Began});
        for (int i = 1; i <= steps; ++i) {
            UICamera::ProcessTouch({0, Screen(0, dy * i / steps), engine::TouchPhase::Moved});
        }
        UICamera::ProcessTouch({0, Screen(0, dy), engine::TouchPhase::Ended});
    }

    engine::GameObject* viewObject = nullptr;
    engine::Panel* panel = nullptr;
    engine::ScrollView* view = nullptr;
};

TEST_F(ScrollViews, MeasuresItsContentAndDragsAlongItsAxisKeepingTheClipWindowInPlace) {
    auto b = view->GetBounds();
    EXPECT_FLOAT_EQ(b.yMax, 100);
    EXPECT_FLOAT_EQ(b.yMin, -400);
    EXPECT_TRUE(view->ShouldMoveVertically());
    EXPECT_FALSE(view->ShouldMoveHorizontally());

    UICamera::ProcessTouch({0, Screen(0, 0), engine::TouchPhase::Began});
    UICamera::ProcessTouch({0, Screen(30, 60), engine::TouchPhase::Moved});
    UICamera::ProcessTouch({0, Screen(30, 100), engine::TouchPhase::Moved});
    EXPECT_GT(Offset(), 50.0f);  // moved up with the finger, not sideways
    EXPECT_FLOAT_EQ(viewObject->transform()->LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(panel->clipOffset.y, -Offset());
    UICamera::ProcessTouch({0, Screen(30, 100), engine::TouchPhase::Ended});
}

TEST_F(ScrollViews, SpringsBackInsideItsBoundsAfterADragPastTheEnd) {
    DragBy(-120);  // pulls the top of the list down, past its start
    EXPECT_LT(Offset(), -1.0f);
    for (int i = 0; i < 120; ++i) {
        Frame();
    }
    EXPECT_NEAR(Offset(), 0.0f, 1.0f);

    // Past the far end it comes back to show the last rows at the bottom of the view.
    view->MoveRelative({0, 600, 0});
    // The list is now well past its end at 300. Passing true puts it back at once, so no frames
    // are needed before the check.
    view->RestrictWithinBounds(true);
    EXPECT_NEAR(Offset(), 300.0f, 1e-3);
}

TEST_F(ScrollViews, ReleasedWithMomentumItGlidesOnThenStops) {
    DragBy(100, 10);
    float atRelease = Offset();
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    float later = Offset();
    EXPECT_GT(later, atRelease);
    for (int i = 0; i < 300; ++i) {
        Frame();
    }
    // By now the glide must be over, so one more frame may not change the offset.
    float settled = Offset();
    Frame();
    EXPECT_FLOAT_EQ(Offset(), settled);
    EXPECT_LE(settled, 300.0f + 1.0f);
}

TEST_F(ScrollViews, LockedOrFittingViewsDoNotMove) {
    view->scrollLock = true;
    DragBy(100);
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
    view->scrollLock = false;

    // A region 1000 high shows all 500 units of rows, so the content fits and dragging is off.
    panel->baseClipRegion = {0, 0, 200, 1000};
    view->disableDragIfFits = true;
    EXPECT_FALSE(view->ShouldMove());
    DragBy(100);
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
}

TEST_F(ScrollViews, SetDragAmountPlacesTheViewRelativeToTheContent) {
    view->SetDragAmount(0, 1, false);  // the bottom end
    EXPECT_FLOAT_EQ(Offset(), 300.0f);
    view->ResetPosition();
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
    EXPECT_FLOAT_EQ(panel->clipOffset.y, 0.0f);
}

}  // namespace
