// The English title as the player sees it once the touch message shows, drawn headless by the
// software renderer.

#include <gtest/gtest.h>

#include "engine/render/sdl_renderer.h"
#include "engine/scene/scene_manager.h"
#include "screens/startup/scene_names.h"
#include "screens/startup/startup_scenes.h"
#include "screens/startup/title_scene.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/golden_image.h"

namespace {

// Loads the title in the fixture's English, steps frames until it lets the player go on, then
// draws all cameras once and compares the pixels with the stored picture.
class TitleGoldenTest : public screenstest::ScreensFixture {};

TEST_F(TitleGoldenTest, TheEnglishTitleWithItsTouchMessageMatchesItsPicture) {
    engine::Preferences::SetInt(screens::kStoryShownPreference, 1);
    screens::RegisterStartupScenes([] {});
    engine::SceneManager::LoadSceneAsync(screens::kTitleScene);
    // Waits for the root object itself, since the next line uses what Find returns without a
    // check.
    ASSERT_TRUE(Until([] { return engine::GameObject::Find(screens::kTitleScene) != nullptr; }));
    auto* title = engine::GameObject::Find(screens::kTitleScene)->GetComponent<screens::TitleScene>();
    ASSERT_TRUE(Until([title] { return title->CanNext(); }));
    // Fixes the moment drawn at three frames after CanNext; another count could catch a different
    // state of whatever moves on the title.
    Frames(3);
    // The same size as the fixture's screen, on which the layout was made.
    auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    ASSERT_NE(renderer, nullptr);
    engine::UICamera::RenderAll(*renderer);
    EXPECT_TRUE(golden::Matches(renderer->ReadPixels(), "title_en"));
}

}  // namespace
