/*
 * Checks drawing support without a window, using a renderer that records draws and textures
 * instead of showing them. The recorded clip, target and tag are compared with what was set before
 * each draw, and the count and size of live textures show when a TextureSlot makes, reuses, moves
 * or frees one. Slots are tried with pictures they hold, can make again or are still waiting for.
 * The camera and sorting layer checks need no renderer; the layers are shared by the whole
 * process, so their test resets them before and after.
 */
#include "engine/render/recording_renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/camera2d.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/texture_slot.h"

namespace {

using engine::Color;

TEST(RecordingRenderer, RecordsDrawsWithTheirClipTargetAndTag) {
    engine::RecordingRenderer renderer(100, 50);
    renderer.SetTag("Panel/Bar");
    // Set before the change of target, so the second draw can show that the clip does not carry
    // over to the new target.
    renderer.SetClip(engine::RectI{0, 0, 20, 20});
    renderer.FillRect({5, 6, 10, 4}, Color::Red());
    engine::TextureId target = renderer.CreateRenderTarget(16, 16);
    renderer.SetTarget(target);
    renderer.SetTag("Offscreen");
    renderer.FillRect({1, 1, 2, 2}, Color::Blue());

    ASSERT_EQ(renderer.Draws().size(), 2u);
    const auto& first = renderer.Draws()[0];
    EXPECT_EQ(first.bounds, (engine::RectF{5, 6, 10, 4}));
    EXPECT_EQ(first.color, Color::Red());
    EXPECT_EQ(first.clip, (engine::RectI{0, 0, 20, 20}));
    // Zero stands for the renderer's own frame, the target in force until SetTarget is called.
    EXPECT_EQ(first.target, 0u);
    // Uses at(), which throws if no draw has the tag, where an index into an empty list would be
    // undefined.
    EXPECT_EQ(renderer.DrawsTagged("Offscreen").at(0).target, target);
    EXPECT_FALSE(renderer.Draws()[1].clip.has_value());  // a new target starts unclipped
}

TEST(TextureSlot, MakesOneTexturePerRendererAndFreesItWithTheSlot) {
    engine::RecordingRenderer first(10, 10);
    {
        // The slot lives in an inner scope so that its end, and the freeing of its texture, comes
        // before the last count of the first renderer's textures.
        engine::TextureSlot slot(engine::Image(4, 4, Color::White()));
        engine::TextureId a = slot.Get(first);
        EXPECT_EQ(slot.Get(first), a);
        EXPECT_EQ(first.LiveTextures(), 1);
        slot.SetPicture(engine::Image(8, 2));
        EXPECT_EQ(slot.Get(first), a);  // updated in place
        EXPECT_EQ(first.TextureSize(a), std::make_pair(8, 2));
        {
            // Declared after the slot and so destroyed before it, which leaves the slot holding a
            // texture of a renderer that no longer exists when it is next asked.
            engine::RecordingRenderer second(10, 10);
            EXPECT_NE(slot.Get(second), 0u);
            EXPECT_EQ(first.LiveTextures(), 0);  // moved to the second renderer
        }
        EXPECT_NE(slot.Get(first), 0u);  // the second renderer is gone; nothing dangles
    }
    EXPECT_EQ(first.LiveTextures(), 0);
}

// A slot may let go of its pixels once they are in a texture, but only if it was given a way to
// make them again and the renderer does not read pictures. Both conditions are tried, with the
// callback counting how often the picture is remade.
TEST(TextureSlot, DropsAPictureItCanMakeAgainOnceOnARendererThatDoesNotReadIt) {
    const engine::Image picture(6, 3, Color::White());
    int made = 0;
    engine::TextureSlot slot;
    slot.SetPicture(picture, [&] {
        ++made;
        return std::optional(picture);
    });
    engine::TextureSlot kept(picture);  // no way to make it again: it stays
    engine::RecordingRenderer reading(10, 10);
    engine::RecordingRenderer window(10, 10);
    window.SetReadsPictures(false);

    // This renderer reads pictures, so the slot keeps its pixels even though it could make them
    // again.
    slot.Get(reading);
    EXPECT_EQ(slot.Picture(), picture);
    const engine::TextureId texture = slot.Get(window);
    kept.Get(window);
    EXPECT_TRUE(slot.Picture().Empty());
    EXPECT_EQ(kept.Picture(), picture);
    // The size has to outlast the dropped pixels, and asking for it must not remake the picture:
    // the count is still 0 below.
    EXPECT_EQ(std::make_pair(slot.Width(), slot.Height()), std::make_pair(6, 3));
    EXPECT_EQ(window.TextureSize(texture), std::make_pair(6, 3));
    EXPECT_EQ(slot.Get(window), texture);
    EXPECT_EQ(made, 0);

    // Another renderer asks: the picture is made again for it.
    EXPECT_NE(slot.Get(reading), 0u);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(slot.Picture(), picture);
    // The texture is already on this renderer by now, so asking again only returns its id.
    EXPECT_EQ(reading.TextureSize(slot.Get(reading)), std::make_pair(6, 3));
}

TEST(TextureSlot, APictureOnItsWayIsTakenAtTheFirstLookOnlyAndAFailedOneLeavesTheSlotEmpty) {
    const engine::Image picture(6, 3, Color::White());
    engine::RecordingRenderer renderer(10, 10);
    // Each way of looking at the slot takes the picture that was on its way.
    const std::vector<std::function<void(engine::TextureSlot&)>> looks = {
        [](engine::TextureSlot& slot) { EXPECT_EQ(slot.Width(), 6); },
        [&picture](engine::TextureSlot& slot) { EXPECT_EQ(slot.Picture(), picture); },
        [&renderer](engine::TextureSlot& slot) { EXPECT_NE(slot.Get(renderer), 0u); },
    };
    // A fresh slot for each look, because the first look uses up the coming picture and would hide
    // whether the others take it too.
    for (size_t look = 0; look < looks.size(); ++look) {
        SCOPED_TRACE(look);
        int taken = 0;
        engine::TextureSlot slot;
        slot.SetComingPicture(
            [&] {
                ++taken;
                return std::optional(picture);
            },
            {});
        EXPECT_TRUE(slot.IsComing());
        // Asking whether a picture is coming or already made does not count as a look, so nothing
        // has been taken after both questions.
        EXPECT_FALSE(slot.IsMadeOn(renderer));
        EXPECT_EQ(taken, 0);
        looks[look](slot);
        EXPECT_EQ(taken, 1);
        EXPECT_FALSE(slot.IsComing());
        EXPECT_EQ(std::make_pair(slot.Width(), slot.Height()), std::make_pair(6, 3));
        // After a look that needed only the size or the pixels, this is the first time a texture
        // is made; it has to use the picture already taken.
        slot.Get(renderer);
        EXPECT_EQ(taken, 1);
    }

    engine::TextureSlot failed;
    // An empty optional means the picture could not be had. The slot then answers with texture 0,
    // an empty picture and width 0 instead of failing.
    failed.SetComingPicture([] { return std::optional<engine::Image>(); }, {});
    EXPECT_EQ(failed.Get(renderer), 0u);
    EXPECT_TRUE(failed.Picture().Empty());
    EXPECT_EQ(failed.Width(), 0);
}

TEST(Camera2D, ScreenAndWorldPointsConvertBothWays) {
    engine::Camera2D camera;
    camera.center = {100, 50};
    // The size is half the visible height, so 200 gives 400 units over 800 pixels, or 2 pixels a
    // unit.
    camera.orthographicSize = 200;  // 400 world units over 800 pixels
    camera.viewport = {0, 0, 1000, 800};
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 2.0f);
    auto screen = camera.WorldToScreen({100, 50});
    EXPECT_EQ(screen, (engine::PointF{500, 400}));
    auto topLeft = camera.ScreenToWorld({0, 0});
    // World y grows upwards and screen y downwards. The corner is 500 pixels left of the centre
    // and 400 above it, or 250 and 200 units, so it is at 100 - 250 = -150 and 50 + 200 = 250.
    EXPECT_EQ(topLeft, (engine::PointF{-150, 250}));
    // There and back passes through a division and a multiplication in floating point, so the
    // point is compared with a tolerance.
    auto back = camera.WorldToScreen(camera.ScreenToWorld({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
}

// Layers are added out of order on purpose: the names must come back sorted by their numbers, with
// Default at 0 in front although it was never added here.
TEST(SortingLayers, OrderByNameAndUnknownNamesCountAsDefault) {
    engine::SortingLayers::Reset();
    engine::SortingLayers::Add("Effects", 10);
    engine::SortingLayers::Add("ScreenChanger", 20);
    engine::SortingLayers::Add("Character", 5);
    EXPECT_EQ(engine::SortingLayers::Order("ScreenChanger"), 20);
    EXPECT_EQ(engine::SortingLayers::Order("Nowhere"), 0);
    EXPECT_EQ(engine::SortingLayers::Names(),
              (std::vector<std::string>{"Default", "Character", "Effects", "ScreenChanger"}));
    // Leaves only the starting layers, so that tests run later in the same process do not find
    // these.
    engine::SortingLayers::Reset();
}

}  // namespace
