/*
 * Has SaveUnitShots write its pictures to a temporary folder, then loads each expected file back
 * as a PNG. Comparing two motions of the same kind shows that the figure really changes between
 * pictures.
 */
#include "devtools/unitshots/unit_shots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/render/image.h"

namespace devtools {
namespace {

TEST(UnitShots, SavesEveryFigureKindInEachMotionAndTheMotionsDiffer) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // Named for the process: the shuffled whole-program run may run beside this one.
    const auto folder =
        std::filesystem::path(::testing::TempDir()) / ("unit_shots_" + std::to_string(::getpid()));
    // Process ids come round again, so a folder left by an earlier run could otherwise supply
    // files that this run failed to write.
    std::filesystem::remove_all(folder);

    // Four kinds times four motions make the 16 pictures looked up below.
    ASSERT_EQ(SaveUnitShots(folder.string()), 16);
    for (const char* kind : {"heroes", "monsters", "zombies", "dragons"}) {
        for (const char* motion : {"waiting", "walking", "attacking", "dying"}) {
            const auto path = folder / (std::string(kind) + "_" + motion + ".png");
            EXPECT_TRUE(engine::Image::LoadPngFile(path.string()).has_value()) << path;
        }
    }
    const auto waiting = engine::Image::LoadPngFile((folder / "heroes_waiting.png").string());
    const auto dying = engine::Image::LoadPngFile((folder / "heroes_dying.png").string());
    ASSERT_TRUE(waiting && dying);
    EXPECT_FALSE(*waiting == *dying);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace devtools
