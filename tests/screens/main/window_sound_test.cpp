// The game in a window plays its sounds: the output opens once the first frame is drawn and
// closes with the window.

#include "screens/main/window_sound.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"

namespace {

TEST(WindowSoundTest, TheOutputOpensOnceTheFirstFrameIsDrawnAndClosesWithTheWindow) {
    engine::Runtime runtime;
    std::optional<bool> openAfterFirstFrame;
    {
        screens::WindowSound sound(runtime);
        EXPECT_FALSE(engine::Audio::IsOpen());
        const unsigned opened = engine::Audio::Generation();
        int frames = 0;
        runtime.AddLoopHook(engine::Runtime::LoopHook::AfterFrame, [&] {
            if (++frames == 1) {
                openAfterFirstFrame = engine::Audio::IsOpen();
            } else {
                runtime.Quit();
            }
        });
        runtime.Run();
        EXPECT_EQ(engine::Audio::Generation(), opened + 1) << "opened once, not each frame";
    }
    EXPECT_EQ(openAfterFirstFrame, std::optional<bool>(true));
    EXPECT_FALSE(engine::Audio::IsOpen());
}

}  // namespace
