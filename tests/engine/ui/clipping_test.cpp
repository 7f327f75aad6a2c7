#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::UICamera;
using uitest::UiFixture;

class Clipping : public UiFixture {
protected:
    // A 200 x 100 clipping panel at (100, 0) with one row inside the view and one below it.
    void SetUp() override {
        auto* view = engine::GameObject::Create("View", root);
        view->transform()->SetLocalPosition({100, 0, 0});
        panel = view->AddComponent<engine::Panel>();
        panel->SetDepth(1);
        panel->clipping = engine::Clipping::SoftClip;
        panel->baseClipRegion = {0, 0, 200, 100};
        inside = AddSprite("Inside", view, 0, 0, 300, 40, 0, true);  // wider than the view
        below = AddSprite("Below", view, 0, -150, 100, 40, 0, true);
    }
    engine::Panel* panel = nullptr;
    engine::Sprite* inside = nullptr;
    engine::Sprite* below = nullptr;
};

TEST_F(Clipping, DrawsAreClippedToThePanelAndThoseOutsideItAreSkipped) {
    Draw();
    auto drawn = renderer.DrawsTagged("Inside");
    ASSERT_EQ(drawn.size(), 1u);
    // The panel's region on screen: x from 640 + 0 to 640 + 200, y from 310 to 410.
    EXPECT_EQ(drawn[0].clip, (engine::RectI{640, 310, 200, 100}));
    EXPECT_TRUE(renderer.DrawsTagged("Below").empty());

    // Moving the clip window (as scrolling does) shows the other row.
    panel->clipOffset = {0, -150, 0};
    Draw();
    EXPECT_TRUE(renderer.DrawsTagged("Inside").empty());
    ASSERT_EQ(renderer.DrawsTagged("Below").size(), 1u);
    EXPECT_EQ(renderer.DrawsTagged("Below")[0].clip, (engine::RectI{640, 460, 200, 100}));
}

TEST_F(Clipping, SoftClipsFadeWhatCrossesTheirEdges) {
    panel->clipSoftness = {20, 0, 0};
    Draw();
    // The row covers 590..890 on screen; the region 640..840 fades over 20 pixels at each side.
    auto pieces = renderer.DrawsTagged("Inside");
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].bounds, (engine::RectF{590, 340, 70, 40}));
    EXPECT_FLOAT_EQ(pieces[0].color.a, 0.0f);  // its outer corner lies outside the region
    EXPECT_EQ(pieces[1].bounds, (engine::RectF{660, 340, 160, 40}));
    EXPECT_FLOAT_EQ(pieces[1].color.a, 1.0f);
    EXPECT_EQ(pieces[2].bounds, (engine::RectF{820, 340, 70, 40}));
}

TEST_F(Clipping, TouchesOutsideTheClipRegionMissWhatIsClipped) {
    EXPECT_EQ(UICamera::RaycastAll(Screen(150, 0)), inside->gameObject());
    // The row reaches x = 250, but the panel ends at 200.
    EXPECT_EQ(UICamera::RaycastAll(Screen(230, 0)), nullptr);
    EXPECT_EQ(UICamera::RaycastAll(Screen(100, -150)), nullptr);
    panel->clipping = engine::Clipping::None;
    EXPECT_EQ(UICamera::RaycastAll(Screen(230, 0)), inside->gameObject());
}

TEST_F(Clipping, PanelAlphaAndTintCascadeToWhatTheyHold) {
    panel->SetAlpha(0.5f);
    auto* nested = engine::GameObject::Create("Nested", inside->gameObject());
    auto* inner = nested->AddComponent<engine::Panel>();
    inner->SetTint(engine::Color(1, 0, 0));
    inner->SetAlpha(0.5f);
    AddSprite("Deep", nested, 0, 0, 10, 10);
    Draw();
    EXPECT_FLOAT_EQ(renderer.DrawsTagged("Inside").at(0).color.a, 0.5f);
    auto deep = renderer.DrawsTagged("Deep").at(0).color;
    EXPECT_FLOAT_EQ(deep.a, 0.25f);
    EXPECT_FLOAT_EQ(deep.g, 0.0f);
}

TEST_F(Clipping, SortingLayersOrderPanelsBeforeDepth) {
    engine::SortingLayers::Add("Overlay", 10);
    auto* top = engine::GameObject::Create("Top", root);
    auto* topPanel = top->AddComponent<engine::Panel>();
    topPanel->sortingLayerName = "Overlay";
    topPanel->SetDepth(-5);
    AddSprite("OnTop", top, 0, 0, 10, 10);
    panel->SetDepth(50);
    Draw();
    const auto& draws = renderer.Draws();
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().tag, "OnTop");
    engine::SortingLayers::Reset();
}

}  // namespace
