// The road from the logo to the main scene: the story on the first run only (and never again once
// it began), the title's touch message after 1.5 s and 80 % of the next scene's load, the title in
// the player's language, the title music and the taps and back key of the story.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/scene/scene_manager.h"
#include "framework/session/game_services.h"
#include "framework/session/social_manager.h"
#include "screens/startup/logo_scene.h"
#include "screens/startup/scene_names.h"
#include "screens/startup/startup_scenes.h"
#include "screens/startup/story_scene.h"
#include "screens/startup/title_scene.h"
#include "tests/screens/screens_fixture.h"

namespace {

using engine::SceneManager;
using framework::SupportedLanguages;

// A game-services client that counts the sign-ins asked of it.
class CountingClient : public framework::GameServicesClient {
public:
    // Answers with success before it returns, so a sign-in needs no further frames to finish.
    void Authenticate(std::function<void(bool)> callback) override {
        ++signIns;
        callback(true);
    }
    std::string LocalUserId() const override { return "player"; }
    // Grows over the whole test, so a test that loads the title more than once compares it with a
    // value taken before.
    std::atomic<int> signIns{0};
};

// Puts a counting client in place of the game services and a stub in place of the main scene. The
// tests then walk the real startup scenes with frames, taps and keys, and read mainBuilt and the
// client's count to see what was asked for and how often.
class StartupScenesTest : public screenstest::ScreensFixture {
protected:
    StartupScenesTest() {
        framework::SocialManager::UseClient(client);
        screens::RegisterStartupScenes([this] {
            // The stub proves that the builder ran in the new scene, and the counter shows a
            // second load that the scene's name alone would hide.
            engine::GameObject::Create("MainStub");
            ++mainBuilt;
        });
    }
    ~StartupScenesTest() override {
        // The title signed in; a later game must not find the game services signed in (its
        // check-in would wait for a device code that no test provides).
        framework::SocialManager::UseClient(nullptr);
        framework::SocialManager::SignedIn = false;
        framework::SocialManager::SignInRequestFinished = false;
        // The number of load frames is a static setting that outlives the fixture, and one test
        // raises it to 300, which would slow each load of the tests after it.
        SceneManager::SetLoadFrames(3);
    }

    // The limit is counted in stepped frames: 10 s are about 600 frames of 1/60 s.
    bool Shows(const char* scene, float seconds = 10.0f) {
        return Until([scene] { return SceneManager::ActiveSceneName() == scene; }, seconds);
    }
    // Relies on a scene's root object bearing the scene's name. Gives null when that object is not
    // there or lacks the component, so callers that may be early must check.
    template <typename T>
    T* Controller(const char* scene) {
        engine::GameObject* root = engine::GameObject::Find(scene);
        return root != nullptr ? root->GetComponent<T>() : nullptr;
    }
    // Tap steps two frames, one for the press and one for the release, so the scene has moved on
    // by two frames when this returns.
    void TapScene(const char* scene) { Tap(engine::UICamera::FindPath(std::string(scene) + "/TapArea")); }
    // From the title, once it lets the player go on, a tap.
    void TapThroughTitle() {
        // A failed ASSERT leaves only this helper; the calling test runs on and fails at its next
        // wait for a scene.
        auto* title = Controller<screens::TitleScene>(screens::kTitleScene);
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(Until([title] { return title->CanNext(); }));
        TapScene(screens::kTitleScene);
    }

    std::shared_ptr<CountingClient> client = std::make_shared<CountingClient>();
    int mainBuilt = 0;
};

TEST_F(StartupScenesTest, TheFirstRunTellsTheStoryAndEveryLaterRunGoesFromTheTitleStraightToTheMainScene) {
    screens::LoadLogoScene();
    ASSERT_TRUE(Shows(screens::kLogoScene));
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    ASSERT_TRUE(Shows(screens::kTitleScene));
    EXPECT_EQ(framework::TextManager::Get("TouchToStart"), "Touch the screen")
        << "the logo read the text table";
    TapThroughTitle();
    ASSERT_TRUE(Shows(screens::kStoryScene));
    // Gives the story a frame to start in, because being the active scene does not yet mean that
    // its start has run.
    Frame();
    EXPECT_TRUE(engine::Preferences::HasKey(screens::kStoryShownPreference))
        << "written as the story starts: leaving now skips it next time";

    // The player leaves during the story; the next run skips it.
    screens::LoadLogoScene();
    // The story was the active scene until now, so this wait can only be met by the second run's
    // title, not by the first one's.
    ASSERT_TRUE(Shows(screens::kTitleScene));
    TapThroughTitle();
    ASSERT_TRUE(Shows(screens::kMainScene));
    // Exactly one: leaving the story by way of the logo must not have built the main scene.
    EXPECT_EQ(mainBuilt, 1);
    EXPECT_NE(engine::GameObject::Find("MainStub"), nullptr);
}

TEST_F(StartupScenesTest, TheTouchMessageWaitsForOneAndAHalfSecondsAndEightyPercentAndEarlierTapsDoNothing) {
    // With the story marked as shown, the tap that ends each case leads to the main scene.
    engine::Preferences::SetInt(screens::kStoryShownPreference, 1);
    struct Case {
        int loadFrames;
        double earliest;  // seconds from the start of loading
    };
    // A fast load waits for the 1.5 s; a slow one (0.9 after 300 frames) for 80 % (267 frames).
    for (const Case& run : {Case{3, 1.5}, Case{300, 267.0 / 60.0}}) {
        SCOPED_TRACE(run.loadFrames);
        // Progress stops at 0.9 after this many frames, so 80 % comes at 0.8 / 0.9 of them: 300
        // give 266.7, hence frame 267 or 4.45 s, well past 1.5 s. Three frames are over long
        // before 1.5 s, so there the fixed wait decides.
        SceneManager::SetLoadFrames(run.loadFrames);
        SceneManager::LoadSceneAsync(screens::kTitleScene);
        ASSERT_TRUE(Shows(screens::kTitleScene));
        auto* title = Controller<screens::TitleScene>(screens::kTitleScene);
        // The title holds no load operation until it has begun one, and the clock below must start
        // with the load, not with the scene.
        ASSERT_TRUE(Until([title] { return static_cast<bool>(title->NextScene()); }));
        const double started = engine::Time::RealtimeSinceStartup();
        const int signInsBefore = client->signIns;
        engine::GameObject* touch = title->TouchMessage.Get();
        TapScene(screens::kTitleScene);
        while (!title->CanNext()) {
            EXPECT_FALSE(touch->ActiveSelf());
            // Comparing the two truths on every frame catches a sign-in that comes too early as
            // well as one that comes late.
            EXPECT_EQ(client->signIns > signInsBefore, title->NextScene().Progress() >= 0.8f)
                << "signed in to the game services exactly when 80 % is passed";
            Frame();
            // The loop has no limit of its own; without this a title that never lets the player go
            // on would hang the run.
            ASSERT_LT(engine::Time::RealtimeSinceStartup() - started, 10.0);
        }
        EXPECT_TRUE(touch->ActiveSelf());
        // The tolerance is two and a half frames, about 0.042 s, so the fast case must fall
        // between roughly 1.458 and 1.542 s.
        EXPECT_NEAR(engine::Time::RealtimeSinceStartup() - started, run.earliest, 2.5 / 60.0);
        EXPECT_EQ(client->signIns, signInsBefore + 1);
        EXPECT_EQ(SceneManager::ActiveSceneName(), screens::kTitleScene)
            << "the early tap let nothing appear";
        TapScene(screens::kTitleScene);
        ASSERT_TRUE(Shows(screens::kMainScene));
    }
}

TEST_F(StartupScenesTest, TheTitleShowsThePlayersLanguageAndItsMusicFollowsTheMusicSwitch) {
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    engine::Audio::Open(std::move(backend));
    struct Case {
        SupportedLanguages language;
        const char* shown;
        int bgm;
    };
    // Both Chinese languages share one picture, and they come once with music and once without, so
    // the picture cannot be following the switch.
    for (const Case& run :
         {Case{SupportedLanguages::Korean, "TitleKor", 1}, Case{SupportedLanguages::English, "TitleEn", 0},
          Case{SupportedLanguages::Japanese, "TitleJP", 1},
          Case{SupportedLanguages::CN_Traditional, "TitleTW", 1},
          Case{SupportedLanguages::CN_Simplified, "TitleTW", 0}}) {
        SCOPED_TRACE(run.shown);
        framework::LocaleManager::ChangeLanguage(run.language);
        engine::Preferences::SetInt(screens::kBgmPreference, run.bgm);
        engine::AsyncOperation load = SceneManager::LoadSceneAsync(screens::kTitleScene);
        // From the second case on a title is already active, so a wait for the scene's name would
        // pass at once and look at the old title. The operation itself tells when the new one is
        // there.
        ASSERT_TRUE(Until([&load] { return load.IsDone(); }));
        Frame();
        auto* title = Controller<screens::TitleScene>(screens::kTitleScene);
        // All four pictures are checked, so one left on beside the right one fails too.
        for (const char* name : {"TitleKor", "TitleEn", "TitleJP", "TitleTW"}) {
            engine::GameObject* picture =
                engine::UICamera::FindPath(std::string("TitleScene/Titles/") + name);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->ActiveSelf(), std::string(name) == run.shown) << name;
        }
        EXPECT_EQ(title->BGM->IsPlaying(), run.bgm == 1);
    }
    engine::Audio::Close();
}

TEST_F(StartupScenesTest, StorySlidesGoOnOnlyAfterTheirFadeAndTheLastTapOrTheBackKeyLoadsTheMainSceneOnce) {
    SceneManager::LoadSceneAsync(screens::kStoryScene);
    ASSERT_TRUE(Shows(screens::kStoryScene));
    auto* story = Controller<screens::StoryScene>(screens::kStoryScene);
    // Every slide gets two taps: the first falls into its fade and must change nothing, the second
    // comes after it and goes on. The second tap on the last slide has no slide to go to and
    // starts the load instead.
    for (int slide = 0; slide < static_cast<int>(story->StorySprites.size()); ++slide) {
        SCOPED_TRACE(slide);
        TapScene(screens::kStoryScene);
        EXPECT_EQ(story->CurrentSlide(), slide) << "a tap during the fade does nothing";
        ASSERT_TRUE(Until([story] { return story->CanNext(); }));
        EXPECT_TRUE(story->NextLabel->ActiveSelf());
        EXPECT_EQ(story->StoryImage->SpriteName(), story->StorySprites[static_cast<size_t>(slide)]);
        TapScene(screens::kStoryScene);
    }
    EXPECT_TRUE(story->IsLoadingScene());
    // The load is already under way here, so the key must not start another.
    engine::Input::InjectKeyUp(27);
    Frame();
    ASSERT_TRUE(Shows(screens::kMainScene));
    // Time for a second load to finish and show itself in mainBuilt.
    Frames(10);
    EXPECT_EQ(mainBuilt, 1) << "neither further taps nor the back key load it again";

    // The back key in the middle of the story skips the rest at once.
    SceneManager::LoadSceneAsync(screens::kStoryScene);
    ASSERT_TRUE(Shows(screens::kStoryScene));
    Frame();
    engine::Input::InjectKeyUp(27);
    Frame();
    EXPECT_TRUE(Controller<screens::StoryScene>(screens::kStoryScene)->IsLoadingScene());
    ASSERT_TRUE(Shows(screens::kMainScene));
    // One build from the first half of the test and one from the skipped story.
    EXPECT_EQ(mainBuilt, 2);
}

}  // namespace
