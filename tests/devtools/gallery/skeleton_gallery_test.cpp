/*
 * Builds the skeleton gallery under a recording audio backend and lets it run by itself, reading
 * what it shows and what it plays as time passes. The list of figures is checked first, without a
 * scene. Ticks of a thirtieth of a second then carry the gallery from its first motion to the next
 * and on to its second page.
 */
#include "devtools/gallery/skeleton_gallery.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton_animation.h"

namespace devtools {
namespace {

TEST(SkeletonGallery, ListsEveryFigureAndCyclesMotionsPagesAndSounds) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const auto figures = SkeletonGallery::ListFigures();
    std::set<std::string> kinds;
    for (const auto& figure : figures) {
        kinds.insert(figure.kind);
    }
    // A lower bound of 146 figures (130 + 11 + 5), so more can be added; the set of kinds must
    // match exactly.
    EXPECT_GE(figures.size(), 65u * 2u + 11u + 5u);
    EXPECT_EQ(kinds, (std::set<std::string>{"boss", "captain", "circle", "dragon", "hero", "monster",
                                            "novice", "zombie"}));

    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    // The records are taken before the backend is moved away, and the backend is in place before
    // the gallery is built, so the music it starts with is the first entry.
    const auto sounds = backend->Records();
    engine::ScopedAudio audio(std::move(backend));
    engine::Runtime runtime;
    auto* gallery = SkeletonGallery::Build();
    runtime.Tick(1.0f / 30.0f);
    ASSERT_EQ(gallery->Page(), 0);
    ASSERT_FALSE(sounds->plays.empty());
    EXPECT_EQ(sounds->plays[0].sound, "Sound/bgm_dungeon");
    EXPECT_EQ(sounds->plays[0].params.loops, -1);

    auto* first = gallery->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->State().GetCurrent(0)->GetAnimation().name, "idle");
    // Sixty ticks are two seconds, enough for the figure to leave its idle motion.
    for (int frame = 0; frame < 60; ++frame) {
        runtime.Tick(1.0f / 30.0f);
    }
    EXPECT_EQ(first->State().GetCurrent(0)->GetAnimation().name, "walking");
    // At most ten more seconds; the limit keeps a gallery that never turns its page from hanging
    // the test.
    for (int frame = 0; frame < 300 && gallery->Page() == 0; ++frame) {
        runtime.Tick(1.0f / 30.0f);
    }
    EXPECT_EQ(gallery->Page(), 1);
    // The attacks' impacts played sounds.
    bool attacked = false;
    for (const auto& play : sounds->plays) {
        attacked = attacked || play.sound.rfind("Sound/HeroAttack", 0) == 0;
    }
    EXPECT_TRUE(attacked);
}

}  // namespace
}  // namespace devtools
