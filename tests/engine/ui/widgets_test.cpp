/*
 * Builds labels, sprites, texture widgets, particle systems and input fields under the fixture's
 * root and checks what they leave in the recording renderer or in their own state. Draw clears the
 * earlier records before rendering, so the expectations see a single pass, and DrawsTagged picks
 * out one object's draws by its name. The drawing tests need no Frame, while the input test calls
 * it after each injected text or key, since input is taken during the tick and ended right after
 * it. Sorting layers are static, so the tests that add one reset them at the end.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/render_texture_camera.h"
#include "engine/ui/texture_widget.h"
#include "tests/engine/ui/ui_fixture.h"

#include <SDL.h>

namespace {

using uitest::UiFixture;

class Widgets : public UiFixture {
protected:
    // Makes a label under the root with a fixed height of 100 and font size 20. The overflow mode
    // is left to the test, which must then have the label laid out again.
    engine::Label* AddLabel(const std::string& name, const std::string& text, int width) {
        auto* object = engine::GameObject::Create(name, root);
        auto* label = object->AddComponent<engine::Label>();
        label->SetDimensions(width, 100);
        label->SetFontSize(20);
        label->SetText(text);
        return label;
    }
};

TEST_F(Widgets, LabelsWrapResizeAndRedrawOnlyWhenTheTextChanges) {
    auto* label = AddLabel("Question", "Buy the [FF0000]gold pack[-] for 100 gems?", 140);
    label->overflow = engine::Overflow::ResizeHeight;
    // overflow is a plain field, so assigning it tells the label nothing; this call makes it lay
    // the text out again.
    label->MarkAsChanged();
    auto lines = label->Lines();
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(lines[0].find('['), std::string::npos);  // markup is not shown
    EXPECT_GE(label->Height(), static_cast<int>(lines.size()) * 20);

    Draw();
    int renders = label->RenderCount();
    // Opacity travels with the recorded draw's colour, so the text already rendered can be used
    // again.
    label->SetAlpha(0.3f);
    Draw();
    EXPECT_EQ(label->RenderCount(), renders);  // a fade does not redraw the text
    EXPECT_FLOAT_EQ(renderer.DrawsTagged("Question").at(0).color.a, 0.3f);
    // The alpha stays at 0.3, so only the new red, green and blue can account for the one extra
    // render.
    label->SetColor(engine::Color(0.2f, 0.2f, 0.2f, 0.3f));
    Draw();
    EXPECT_EQ(label->RenderCount(), renders + 1);

    auto* free = AddLabel("Free", "Gold", 10);
    free->overflow = engine::Overflow::ResizeFreely;
    // The label starts 10 wide; resizing freely must widen it to fit the text on one line instead
    // of wrapping.
    free->SetText("Gold and gems");
    EXPECT_GT(free->Width(), 100);
    EXPECT_EQ(free->Lines().size(), 1u);
}

TEST_F(Widgets, LabelsSwitchFonts) {
    auto* label = AddLabel("Title", "상점", 300);
    label->SetFont("NotoSansCJK-JP");
    Draw();
    EXPECT_EQ(label->Font(), "NotoSansCJK-JP");
    // The text must still come out as one draw after the change of font.
    EXPECT_EQ(renderer.DrawsTagged("Title").size(), 1u);
}

TEST_F(Widgets, SpritesStandInForMissingArtAndFillForBars) {
    auto* icon = AddSprite("Icon", root, 0, 0, 80, 40);
    icon->SetSprite("Items", "Potion");
    EXPECT_TRUE(icon->IsStandIn());
    Draw();
    // The capture starts after the first Draw, so it sees only what the second one logs.
    engine::LogCapture log;
    Draw();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);  // the miss was logged once, earlier
    auto draws = renderer.DrawsTagged("Icon");
    EXPECT_EQ(draws.size(), 6u);  // the fill, four sides of the frame and the name
    EXPECT_EQ(draws[1].color, engine::StandInColor("Potion"));

    auto* bar = AddSprite("Hp", root, 0, 100, 200, 20);
    bar->SetPivot(engine::Pivot::Left);
    bar->type = engine::SpriteType::Filled;
    bar->fillAmount = 0.25f;
    Draw();
    auto hp = renderer.DrawsTagged("Hp");
    ASSERT_EQ(hp.size(), 1u);
    // A quarter of 200 is 50. With the pivot on the left, local x 0 is the bar's left edge, which
    // is 640 on the screen; a centred pivot would put that edge at 540.
    EXPECT_FLOAT_EQ(hp[0].bounds.w, 50.0f);
    EXPECT_FLOAT_EQ(hp[0].bounds.x, 640.0f);
}

TEST_F(Widgets, OffscreenCamerasDrawTheirHierarchyIntoATextureShownByTextureWidgets) {
    auto* grid = engine::GameObject::Create("Grid", root);
    auto* rt = grid->AddComponent<engine::RenderTextureCamera>();
    rt->width = 140;
    rt->height = 80;
    AddSprite("Unit", grid, -35, 0, 20, 20);
    auto* shownObject = engine::GameObject::Create("Shown", root);
    auto* shown = shownObject->AddComponent<engine::TextureWidget>();
    shown->SetRenderTexture(rt);
    shown->uvRect = {0, 0.5f, 0.5f, 0.5f};  // the top-left quarter
    // A quarter of 140 x 80 is 70 x 40, so the texture is shown at its own scale. The v axis runs
    // upward, which is why the top half starts at 0.5.
    shown->SetDimensions(70, 40);
    Draw();
    auto unit = renderer.DrawsTagged("Unit");
    ASSERT_EQ(unit.size(), 1u);  // only into the texture, not on the screen
    EXPECT_EQ(unit[0].target, rt->Target(renderer));
    // The texture's centre is (70, 40), so x -35 puts the unit's centre at (35, 40) and its
    // top-left corner, half of 20 away, at (25, 30).
    EXPECT_EQ(unit[0].bounds, (engine::RectF{25, 30, 20, 20}));
    auto onScreen = renderer.DrawsTagged("Shown");
    ASSERT_EQ(onScreen.size(), 1u);
    EXPECT_EQ(onScreen[0].texture, rt->Target(renderer));
    // Target 0 is the screen.
    EXPECT_EQ(onScreen[0].target, 0u);

    grid->SetActive(false);  // an inactive grid draws nothing
    Draw();
    EXPECT_TRUE(renderer.DrawsTagged("Unit").empty());
}

TEST_F(Widgets, ParticleSystemsDrawTheirParticlesOnTheirSortingLayer) {
    engine::SortingLayers::Add("Effects", 5);
    auto* fx = engine::GameObject::Create("Sparks", root);
    auto* particles = fx->AddComponent<engine::ParticleSystem>();
    particles->SetSortingLayerName("Effects");
    particles->Settings().burst = 4;
    particles->Settings().rate = 0;
    // Stopped and played again once the settings are in place, so that the run starts from them.
    // With rate 0 the burst is the only source, which fixes the number of particles at 4.
    particles->Stop(true);
    particles->Play();
    AddSprite("Cover", root, 0, 0, 400, 400, 100);
    Draw();
    auto draws = renderer.Draws();
    // One draw for the cover and one for each of the 4 particles, present right after Play without
    // a Frame.
    ASSERT_EQ(draws.size(), 5u);
    EXPECT_EQ(draws.back().tag, "Sparks");  // over the cover despite its depth
    // Passing true also removes the particles already alive, so the next draw has none.
    particles->Stop(true);
    Draw();
    EXPECT_TRUE(renderer.DrawsTagged("Sparks").empty());
    engine::SortingLayers::Reset();
}

// Figures placed with their depth following their height: of renderers alike in layer and
// order the one farther back draws first, whatever order they were placed in; the order set on
// a renderer still comes before its depth.
TEST_F(Widgets, RenderersOnOneLayerDrawFarthestFirst) {
    engine::SortingLayers::Add("Figures", 5);
    auto* area = engine::GameObject::Create("Area", root);
    // Moves the figures by the same 30 in depth, which leaves their order among themselves as it
    // was.
    area->transform()->SetLocalPosition({0, 0, 30});
    auto figure = [&](const char* name, float z, int order) {
        auto* object = engine::GameObject::Create(name, area);
        object->transform()->SetLocalPosition({0, z, z});
        auto* particles = object->AddComponent<engine::ParticleSystem>();
        particles->SetSortingLayerName("Figures");
        particles->SetSortingOrder(order);
        // A single particle each, so that a figure appears exactly once in the list of tags.
        particles->Settings().burst = 1;
        particles->Settings().rate = 0;
        particles->Stop(true);
        particles->Play();
    };
    figure("Middle", 10, 0);
    figure("Front", -40, 0);
    figure("Back", 50, 0);
    // The largest z of all: by depth it would draw first, but its sorting order of 1 puts it after
    // the three with order 0.
    figure("OrderedOver", 90, 1);
    Draw();
    std::vector<std::string> tags;
    for (const auto& draw : renderer.Draws()) {
        tags.push_back(draw.tag);
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"Back", "Middle", "Front", "OrderedOver"}));
    engine::SortingLayers::Reset();
}

TEST_F(Widgets, InputFieldsTakeTypedTextWhileSelected) {
    // Touchable, because the tap below needs a collider to hit.
    auto* box = AddSprite("Name", root, 0, 0, 200, 40, 0, true);
    auto* text = engine::GameObject::Create("Text", box->gameObject())->AddComponent<engine::Label>();
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->label = text;
    field->defaultText = "Nickname";
    field->characterLimit = 4;
    int submitted = 0;
    field->onSubmit.Add([&] { ++submitted; });
    Frame();
    EXPECT_EQ(text->Text(), "Nickname");
    // Nothing is selected yet, so this text is dropped; it must not turn up later either, once the
    // field is selected.
    engine::Input::InjectText("ignored");
    Frame();
    EXPECT_EQ(field->Value(), "");
    engine::UICamera::TapPath("UIRoot/Name");
    EXPECT_TRUE(field->IsSelected());
    engine::Input::InjectText("용사hero");
    Frame();
    // The limit counts characters, not bytes: the two Hangul syllables and "he" make 4, though the
    // syllables alone take 6 bytes in UTF-8.
    EXPECT_EQ(field->Value(), "용사he");
    engine::Input::InjectKeyDown(SDLK_BACKSPACE);
    Frame();
    EXPECT_EQ(text->Text(), "용사h");
    // Return both submits and ends the selection, and the callback runs once.
    engine::Input::InjectKeyDown(SDLK_RETURN);
    Frame();
    EXPECT_FALSE(field->IsSelected());
    EXPECT_EQ(submitted, 1);
}

}  // namespace
