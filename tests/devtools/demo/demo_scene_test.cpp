/*
 * Plays the demo scene by tapping objects by their path, ticking the runtime a sixtieth of a
 * second at a time and reading the result from the scene's own handles or from the drawn pixels.
 * Each test gets a new scene from the fixture. The popup opens and closes over several frames, so
 * taps on it are followed by ticks before its final state is checked.
 */
#include "devtools/demo/demo_scene.h"

#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/render/sdl_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_camera.h"
#include "tests/support/golden_image.h"

namespace {

using engine::UICamera;

class DemoScreen : public ::testing::Test {
protected:
    // The runtime member already exists when this body runs. The screen size is set and touches
    // left by an earlier test are dropped before the scene is built.
    DemoScreen() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        engine::Screen::SetSize(1280, 720);
        UICamera::ResetTouches();
        scene = devtools::demo::BuildDemoScene(1000);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Tick(1.0f / 60.0f);
        }
    }
    engine::Runtime runtime;
    devtools::demo::DemoScene scene;
};

TEST_F(DemoScreen, DrawnInTheSoftwareRendererItMatchesItsGoldenPicture) {
    Frames(30);
    ASSERT_NE(UICamera::TapPath("DemoRoot/OpenPopup"), nullptr);
    Frames(30);  // the popup has scaled and faded in
    auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    ASSERT_NE(renderer, nullptr);
    UICamera::RenderAll(*renderer);
    EXPECT_TRUE(golden::MatchesChecksum(renderer->ReadPixels(), "demo_scene"));
}

TEST_F(DemoScreen, ThePopupBlocksTheListUntilItsOkButtonClosesIt) {
    Frames(2);
    UICamera::TapPath("DemoRoot/OpenPopup");
    Frames(30);
    // The tap returns the object it reached: aimed at the row, it lands on the popup's blocker,
    // and the status text stays as it was.
    EXPECT_EQ(UICamera::TapPath("DemoRoot/List/Row0002"),
              scene.popup->transform()->Find("Blocker")->gameObject());
    EXPECT_EQ(scene.status->Text(), "Popup opened");
    UICamera::TapPath("DemoRoot/Popup/Window/OkButton");
    EXPECT_TRUE(scene.popup->ActiveSelf());  // still fading out
    Frames(30);
    EXPECT_FALSE(scene.popup->ActiveSelf());
    UICamera::TapPath("DemoRoot/List/Row0002");
    EXPECT_EQ(scene.status->Text(), "Tapped Row0002");
    UICamera::TapPath("DemoRoot/TabShop");
    EXPECT_EQ(scene.status->Text(), "Tab: Shop");
    UICamera::TapPath("DemoRoot/Sound");
    EXPECT_FALSE(scene.sound->Value());
}

}  // namespace
