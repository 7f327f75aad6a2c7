/*
 * Tests a recycling list's scroll view by moving it and reading back where its content lands. Rows
 * built by MakeRow are bare views with bounds set by hand, so positions come out as exact numbers;
 * the grid tests go through MakeGrid and Fill, then act on the view their cells forward to. Both
 * ways leave the view under test in the shared view pointer, so a test that builds two must save
 * the first. Glides and the rebinding of cells are checked after a Frame call, presses and
 * relative moves at once.
 */
#include "ui/list/reuse_scroll_view.h"

#include "engine/ui/scroll_bar.h"
#include "tests/ui/list/list_fixture.h"

namespace {

using engine::GameObject;
using listtest::ListFixture;
using listtest::Movement;

class ReuseScrollView : public ListFixture {
protected:
    // A horizontal view of 400 over content that starts at its left edge.
    void MakeRow(float contentWidth) {
        viewObject = GameObject::Create("Row", root);
        panel = viewObject->AddComponent<engine::Panel>();
        panel->clipping = engine::Clipping::SoftClip;
        panel->baseClipRegion = {0, 0, 400, 100};
        view = viewObject->AddComponent<ui::UIReuseScrollView>();
        view->movement = Movement::Horizontal;
        // The clip region is centred on 0 and spans -200 to 200. A content width of 530 puts the
        // right edge at 330, 130 past the view's, and moving towards it makes X negative.
        view->SetBounds({-200, -50, -200 + contentWidth, 50});
    }
    float X() const { return viewObject->transform()->LocalPosition().x; }
};

TEST_F(ReuseScrollView, TakesOnlyTheBoundsItIsGivenAndConvertsTheOlderScaleSetting) {
    MakeRow(600);
    // Far larger than the bounds, so a width still at 600 proves that children are not measured.
    AddSprite("Wide", viewObject, 0, 0, 3000, 3000);
    EXPECT_FLOAT_EQ(view->GetBounds().Width(), 600);

    const struct {
        engine::Vector3 scale;
        Movement movement;
    } cases[] = {{{1, 0, 0}, Movement::Horizontal},
                 {{0, 1, 0}, Movement::Vertical},
                 {{1, 1, 0}, Movement::Unrestricted},
                 {{0.5f, 0.2f, 0}, Movement::Custom}};
    for (const auto& c : cases) {
        GameObject* object = GameObject::Create("Old", root);
        // The conversion comes with activation, so the old scale has to be in place before the
        // object turns active.
        object->SetActive(false);
        object->AddComponent<engine::Panel>();
        auto* old = object->AddComponent<ui::UIReuseScrollView>();
        old->scale = c.scale;
        object->SetActive(true);
        EXPECT_EQ(old->movement, c.movement);
        EXPECT_FLOAT_EQ(old->scale.x, 0);
        EXPECT_EQ(old->GetPanel()->clipping, engine::Clipping::ConstrainButDontClip);
    }
    EXPECT_FLOAT_EQ(view->customMovement.x, 1);
}

TEST_F(ReuseScrollView, GlidesToTheEndInStepsOf20ThenDriftsOn) {
    MakeRow(530);  // 130 beyond the right edge
    ASSERT_TRUE(view->CanForceMoveToEnd());
    view->MoveHorEnd();
    Frame();
    EXPECT_FLOAT_EQ(X(), -20);
    Frame();
    EXPECT_FLOAT_EQ(X(), -40);  // 90 remain: the glide ends next frame
    Frame();
    EXPECT_FALSE(view->IsGliding());
    EXPECT_LT(X(), -40);
    // The glide has ended by now, so whatever moves the content in the next frame is leftover
    // momentum.
    float drift = X();
    Frame();
    EXPECT_LT(X(), drift);
}

TEST_F(ReuseScrollView, GlidesToTheFrontOnlyFromBeyond100AndAnyPressEndsAGlide) {
    MakeRow(2000);
    // Exactly 100 is not enough; the next move brings the total to -300, from where the first
    // glide frame covers 90.
    view->MoveRelative({-100, 0, 0});
    EXPECT_FALSE(view->CanForceMoveToFront());
    view->MoveRelative({-200, 0, 0});
    view->MoveHorToFront();
    Frame();
    EXPECT_FLOAT_EQ(X(), -210);
    view->Press(true);
    EXPECT_FALSE(view->IsGliding());
    view->Press(false);
    // Without this, momentum left by the press and release could shift the content and blur the
    // check that the glide stays ended.
    view->SetCurrentMomentum({});
    Frame();
    EXPECT_FLOAT_EQ(X(), -210);

    view->MoveHorEnd();
    ASSERT_TRUE(view->IsGliding());
    view->scrollLock = true;
    view->Press(true);  // a locked view too
    EXPECT_FALSE(view->IsGliding());
}

TEST_F(ReuseScrollView, ContentThatFitsIsNotDraggedWhenAskedSo) {
    MakeRow(300);
    view->disableDragIfFits = true;
    view->Press(true);
    view->Drag(engine::DragInfo{0, {}, {}, {-80, 0}, {}});
    view->Press(false);
    EXPECT_FLOAT_EQ(X(), 0);
    // The same drag now moves the content, which shows that the flag held it before.
    view->disableDragIfFits = false;
    view->Press(true);
    view->Drag(engine::DragInfo{0, {}, {}, {-80, 0}, {}});
    EXPECT_LT(X(), 0);
}

TEST_F(ReuseScrollView, ALockedViewIgnoresDragsButItsGridFollowsWhenCodeMovesIt) {
    ui::UIReuseGrid* grid = MakeGrid(Movement::Vertical);
    Fill(grid, 100);
    view->scrollLock = true;
    auto* cell = Cells(grid)[0];
    auto* drag = cell->GetComponent<ui::UIReuseDragScrollView>();
    EXPECT_EQ(drag->scrollView.Get(), view);
    drag->OnPress(true);
    drag->OnDrag(engine::DragInfo{0, {}, {}, {0, 150}, {}});
    drag->OnPress(false);
    EXPECT_FLOAT_EQ(Offset(), 0);
    // Rows are 100 high in a view of 400, so an offset of 1000 puts items 10 to 13 on screen and
    // item 0 far above it.
    view->MoveRelative({0, 1000, 0});
    Frame();
    EXPECT_NE(Showing(grid, 11), nullptr);
    EXPECT_EQ(Showing(grid, 0), nullptr);
}

TEST_F(ReuseScrollView, ACellForwardsToTheViewItIsGivenAndRefusesNone) {
    MakeRow(600);
    auto* other = view;
    ui::UIReuseGrid* grid = MakeGrid(Movement::Vertical);
    Fill(grid, 10);
    auto* drag = Cells(grid)[0]->GetComponent<ui::UIReuseDragScrollView>();
    engine::LogCapture log;
    drag->SetScrollView(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "scroll == null"));
    EXPECT_EQ(drag->scrollView.Get(), view);
    drag->SetScrollView(other);
    // The glide serves as a probe: it ends if the cell's press really reaches this view.
    other->MoveHorEnd();
    drag->OnPress(true);
    EXPECT_FALSE(other->IsGliding());
    drag->OnPress(false);
    EXPECT_EQ(drag->scrollView.Get(), other);  // fixed: not looked up again
}

TEST_F(ReuseScrollView, MovingItsScrollBarMovesTheListAndTheListMovingSetsTheBar) {
    ui::UIReuseGrid* grid = MakeGrid(Movement::Vertical);
    auto* bar = GameObject::Create("Bar", root)->AddComponent<engine::ScrollBar>();
    view->verticalScrollBar = bar;
    Fill(grid, 100);
    Frame();
    bar->SetValue(1);
    // The bar's end is the content height less the view height, 9600; half of that, 4800, reads as
    // 0.5 below.
    EXPECT_FLOAT_EQ(Offset(), 100 * 100 - 400);
    Frame();
    EXPECT_NE(Showing(grid, 99), nullptr);
    view->MoveRelative({0, -4800, 0});
    EXPECT_NEAR(bar->Value(), 0.5f, 0.001f);
    EXPECT_FLOAT_EQ(Offset(), 4800);
}

}  // namespace
