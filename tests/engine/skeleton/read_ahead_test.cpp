// Atlases and skeleton files read ahead on the workers: the first use takes what the workers
// made, without reading the files again, and a file that is missing or broken is reported at its
// first use only.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/recording_renderer.h"
#include "engine/routines/jobs.h"
#include "engine/routines/routine_context.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/skeleton_atlas.h"
#include "engine/skeleton/skeleton_library.h"
#include "tests/engine/skeleton/skeleton_fixture.h"
#include "tests/support/expected_errors.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The rectangle matches the white area that Write fills in the picture, so the sprite covers
// exactly those pixels.
constexpr const char* kSprites = R"({"sprites": {"dot": {"x": 1, "y": 2, "w": 3, "h": 4}}})";

// A resources folder holding the atlases "Art/<name>" and skeletons "Prefab/<name>" for the
// test alone.
class ResourceFiles {
public:
    // Opening an output file doesn't create its folders, so both must exist before the first
    // write.
    ResourceFiles() {
        fs::create_directories(m_folder.Path() / "Art");
        fs::create_directories(m_folder.Path() / "Prefab");
    }

    // Makes the two files of one atlas, the picture and its sprite list. Every atlas gets the same
    // pixels, which lets a test compare the pictures of two differently named ones. A failed save
    // ends this function before the sprite list is written, but the calling test goes on.
    void Write(const std::string& name) const {
        Image picture(8, 8, Color(0.2f, 0.4f, 0.6f, 1.0f));
        picture.Fill({1, 2, 3, 4}, Color::White());
        ASSERT_TRUE(picture.SavePng(File(name, ".png")));
        std::ofstream(File(name, ".json")) << kSprites;
    }
    // The text is written unchecked, so a test can pass broken JSON on purpose.
    void WriteSkeleton(const std::string& name, const char* text) const {
        std::ofstream(Skeleton(name)) << text;
    }
    // Tries all three possible paths, since fs::remove simply returns false for a file that isn't
    // there; one call therefore serves atlases and skeletons alike.
    void Remove(const std::string& name) const {
        fs::remove(File(name, ".png"));
        fs::remove(File(name, ".json"));
        fs::remove(Skeleton(name));
    }

private:
    std::string File(const std::string& name, const char* extension) const {
        return (m_folder.Path() / "Art" / (name + extension)).string();
    }
    std::string Skeleton(const std::string& name) const {
        return (m_folder.Path() / "Prefab" / (name + ".json")).string();
    }

    // Must stay above m_resources, whose initialiser reads this folder's path: members are built
    // in declaration order and destroyed in reverse, so the variable's guard also goes before the
    // folder.
    testing_support::TempFolder m_folder;
    testing_support::ScopedEnv m_resources{"HEROTOWN_RESOURCES", m_folder.Path().string()};
};

// Every worker job of the running engine done.
void WaitForTheWorkers() {
    // The current context is used without a null check, so call this only while a Runtime is
    // alive. Tests call it before removing files, as a job still pending could otherwise find its
    // file gone.
    detail::RoutineContext::Current()->jobs->Wait();
}

TEST(SkeletonAtlasPrefetch, TheFirstUseTakesTheDecodedAtlasWithoutReadingItsFilesAgain) {
    Runtime runtime;
    ResourceFiles files;
    files.Write("AheadOne");
    files.Write("AheadTwo");
    files.Write("Loaded");
    // Loaded before the prefetch that also names it, to cover asking for an atlas that is already
    // in use.
    Atlas& loaded = SkeletonAtlas("Art/Loaded");
    PrefetchSkeletonAtlases({"Art/AheadOne", "Art/AheadTwo", "Art/Loaded"});
    WaitForTheWorkers();
    // With the files gone, anything found from here on must come from memory.
    for (const char* name : {"AheadOne", "AheadTwo", "Loaded"}) {
        files.Remove(name);
    }
    for (const char* name : {"Art/AheadOne", "Art/AheadTwo"}) {
        SCOPED_TRACE(name);
        Atlas& ahead = SkeletonAtlas(name);
        ASSERT_TRUE(ahead.HasSprite("dot"));
        const ResolvedSprite sprite = ahead.Resolve("dot");
        EXPECT_EQ(sprite.rect, (RectI{1, 2, 3, 4}));
        // Equal pictures show that decoding on a worker gives the same pixels as the direct load.
        EXPECT_TRUE(sprite.texture->Picture() == loaded.Resolve("dot").texture->Picture());
        // Asking again must return the same object, so references held by callers keep naming the
        // atlas in use.
        EXPECT_EQ(&SkeletonAtlas(name), &ahead);
    }
    // An atlas already loaded is not read again either.
    EXPECT_EQ(&SkeletonAtlas("Art/Loaded"), &loaded);
}

TEST(SkeletonAtlasPrefetch, AMissingAtlasIsReportedAtItsFirstUseOnly) {
    Runtime runtime;
    ResourceFiles files;
    {
        // The capture has its own scope so that it ends before the first use, where the error is
        // expected; the prefetch itself must log nothing even though the files don't exist.
        LogCapture capture;
        PrefetchSkeletonAtlases({"Art/NeverMade"});
        WaitForTheWorkers();
        EXPECT_TRUE(capture.Lines().empty());
    }
    testing_support::ExpectedErrors errors{"skeleton atlas Art/NeverMade not found"};
    // A missing atlas still yields a reference, to an atlas without the sprite, so callers get no
    // null to test for. The second request below is the repeat that should add no report.
    EXPECT_FALSE(SkeletonAtlas("Art/NeverMade").HasSprite("dot"));
    SkeletonAtlas("Art/NeverMade");
}

TEST(SkeletonAtlasPrefetch, DecodedAtlasesAreMadeTexturesOneACallBeforeTheirFirstUse) {
    Runtime runtime;
    ResourceFiles files;
    files.Write("UploadOne");
    files.Write("UploadTwo");
    PrefetchSkeletonAtlases({"Art/UploadOne", "Art/UploadTwo"});
    WaitForTheWorkers();
    files.Remove("UploadOne");
    files.Remove("UploadTwo");
    RecordingRenderer renderer(64, 64);
    // Each call turns at most one decoded atlas into a texture and returns whether it did, so two
    // waiting atlases give true, true, false and the live count goes 1, 2.
    EXPECT_TRUE(UploadOneDecodedAtlas(renderer));
    EXPECT_EQ(renderer.LiveTextures(), 1);
    EXPECT_TRUE(UploadOneDecodedAtlas(renderer));
    EXPECT_EQ(renderer.LiveTextures(), 2);
    EXPECT_FALSE(UploadOneDecodedAtlas(renderer));
    for (const char* name : {"Art/UploadOne", "Art/UploadTwo"}) {
        SCOPED_TRACE(name);
        Atlas& atlas = SkeletonAtlas(name);
        EXPECT_TRUE(atlas.HasSprite("dot"));
        // Drawing it makes no texture again.
        atlas.Resolve("dot").texture->Get(renderer);
    }
    EXPECT_EQ(renderer.LiveTextures(), 2);
}

TEST(SkeletonLibraryPrefetch, TheFirstLoadTakesTheFileReadAheadAndReportsABrokenOneThen) {
    Runtime runtime;
    ResourceFiles files;
    files.WriteSkeleton("AheadHero", testing::kFixtureSkeleton);
    // The array is never closed, so the file exists but can't be parsed, unlike AheadMissing,
    // which has no file at all.
    files.WriteSkeleton("AheadBroken", "{\"bones\": [");
    {
        LogCapture capture;
        SkeletonLibrary::Prefetch({"Prefab/AheadHero", "Prefab/AheadBroken", "Prefab/AheadMissing"});
        WaitForTheWorkers();
        EXPECT_TRUE(capture.Lines().empty());
    }
    files.Remove("AheadHero");
    files.Remove("AheadBroken");
    const SkeletonDataResult hero = SkeletonLibrary::Load("Prefab/AheadHero");
    ASSERT_TRUE(hero);
    // The two were read separately and are different objects, so their written forms are compared
    // instead of their addresses.
    EXPECT_EQ(WriteSkeletonData(*hero.data), WriteSkeletonData(*testing::FixtureData()));
    // The read-ahead result is kept after it is taken: a second load shares the same data,
    // although the file has been removed.
    EXPECT_EQ(SkeletonLibrary::Load("Prefab/AheadHero").data, hero.data);
    testing_support::ExpectedErrors errors{"skeleton Prefab/AheadBroken",
                                           "skeleton Prefab/AheadMissing: no such"};
    EXPECT_FALSE(SkeletonLibrary::Load("Prefab/AheadBroken"));
    EXPECT_FALSE(SkeletonLibrary::Load("Prefab/AheadMissing"));
}

}  // namespace
}  // namespace engine
