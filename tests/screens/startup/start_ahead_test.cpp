// While the title shows, the main screen's first frame is made lighter a piece a frame: the
// interface's atlas becomes a texture and the fonts that frame opens are opened; no other scene
// does this work.

#include <gtest/gtest.h>

#include "engine/render/font_library.h"
#include "engine/render/recording_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/skeleton/skeleton_atlas.h"
#include "screens/main/game_start.h"
#include "screens/startup/scene_names.h"
#include "screens/startup/startup_scenes.h"
#include "tests/screens/screens_fixture.h"

namespace {

using engine::SceneManager;

// Each test starts with the fonts closed and an empty main scene, loads a scene by name and then
// calls UploadAheadWhileTheTitleShows itself, so one call stands for one frame of the work done
// ahead.
class StartAheadTest : public screenstest::ScreensFixture {
protected:
    StartAheadTest() {
        screens::RegisterStartupScenes([] {});
        // Open fonts belong to the process, not to the fixture: one left open by an earlier test
        // would spoil the checks that expect fonts still to be missing.
        engine::FontLibrary::CloseAll();
    }
    ~StartAheadTest() override { SceneManager::SetLoadFrames(3); }

    bool Shows(const char* scene) {
        return Until([scene] { return SceneManager::ActiveSceneName() == scene; });
    }
    // One missing font is enough for false, so this turns true only with the last piece.
    static bool FontsOpen() {
        for (const screens::StartFont& font : screens::StartFonts()) {
            if (!engine::FontLibrary::IsOpen(font.name, font.size, font.outline)) {
                return false;
            }
        }
        return true;
    }

    engine::RecordingRenderer renderer{1280, 720};
};

TEST_F(StartAheadTest, TheTitleMakesTheInterfaceAtlasAndTheMainScreensFontsReadyOnePieceAFrame) {
    engine::TextureSlot& interface = engine::SkeletonAtlas(ui::UIRoot::kInterfaceAtlas).Picture();
    SceneManager::LoadSceneAsync(screens::kLogoScene);
    ASSERT_TRUE(Shows(screens::kLogoScene));
    screens::UploadAheadWhileTheTitleShows(renderer);
    EXPECT_FALSE(interface.IsMadeOn(renderer)) << "only while the title shows";
    EXPECT_FALSE(FontsOpen());

    SceneManager::LoadSceneAsync(screens::kTitleScene);
    ASSERT_TRUE(Shows(screens::kTitleScene));
    screens::UploadAheadWhileTheTitleShows(renderer);
    EXPECT_TRUE(interface.IsMadeOn(renderer)) << "the atlas first";
    // Each pass checks before it opens. With three fonts the checks see 0, 1 and 2 open, and the
    // one after the loop sees all three; a call that opened two at once would fail here a pass
    // early.
    for (size_t piece = 0; piece < screens::StartFonts().size(); ++piece) {
        EXPECT_FALSE(FontsOpen()) << "one font a frame: " << piece << " opened";
        screens::UploadAheadWhileTheTitleShows(renderer);
    }
    EXPECT_TRUE(FontsOpen());
}

}  // namespace
