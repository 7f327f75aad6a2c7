// Rewarded videos over the desktop stand-ins: the networks' turns and the fallback, the minimum
// watching time on the server clock, the daily cap, the networks' second report, and the
// interstitials' spacing, rotation and delay.
#include "game/progression/ads/ads_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "framework/native/desktop_ad_stand_ins.h"
#include "game/core/common_status.h"
#include "game/progression/ads/interstitial_manager.h"
#include "tests/game/progression/fake_session_clock.h"
#include "tests/support/save_test_env.h"

namespace game {
namespace {

using framework::DesktopAdStandIns;
using Mode = DesktopAdStandIns::Mode;
using Source = DesktopAdStandIns::Source;
using testing_clock::Utc;

constexpr float kFrame = 0.1f;

class AdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        // Noon on the day that the daily count stores as 20260310.
        clock.now = Utc(2026, 3, 10, 12);
    }

    // The manager over the stand-ins, each source in its mode; a second of frames lets them load.
    void Start(Mode primary, Mode secondary, Mode engineService) {
        DesktopAdStandIns::Options options;
        // The modes go by position: primary, secondary, engine service, and a fourth source that
        // is left on Fill.
        options.modes = {primary, secondary, engineService, Mode::Fill};
        services = std::make_shared<DesktopAdStandIns>(options);
        // The component belongs to its game object, so the pointer is not for deleting. A second
        // Start makes a new manager, and this pointer then means the newest.
        manager = engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        // Reads serverNow anew on each call, so assigning to it moves the manager's clock even in
        // the middle of a show.
        manager->Use(services, AdsConfig::FromSettings(), [this] { return serverNow; });
        Frames(1.2f);
    }
    // Frames of real time; the stand-ins step once a frame, as the game steps them.
    void Frames(float seconds) {
        // Whole frames are run until their sum reaches the given time, so 0.25 seconds takes three
        // frames.
        for (float passed = 0.0f; passed < seconds; passed += kFrame) {
            services->Update();
            runtime.Tick(kFrame);
        }
    }
    // One show to its end; the results the callback got.
    std::vector<bool> ShowToTheEnd(float seconds = 7.0f) {
        // The callback writes to this local by reference, so the frames run below have to be
        // enough for the show to end before the function returns. An empty list means that no
        // result came.
        std::vector<bool> results;
        EXPECT_TRUE(manager->ShowAd(ADProducts::DontCare,
                                    [&results](bool rewarded) { results.push_back(rewarded); }));
        Frames(seconds);
        return results;
    }
    // Still names the source of the last show after that show has ended, which the test of the
    // turns relies on.
    std::string Playing() const { return manager->CurrentPlayingAds()->getName(); }

    // The first member, so the save environment is in place before the runtime is built and goes
    // after the runtime has gone.
    testing_support::SaveTestEnv env;
    engine::Runtime runtime;
    testing_clock::FakeSessionClock clock;
    std::optional<double> serverNow = 1000.0;
    std::shared_ptr<DesktopAdStandIns> services;
    AdsManager* manager = nullptr;
};

TEST_F(AdsManagerTest, TheNetworksTakeTurnsAndTheFallbackShowsOnlyWhenNeitherIsReady) {
    Start(Mode::Fill, Mode::Fill, Mode::Fill);
    ASSERT_EQ(AdsManager::Instance(), manager);
    std::vector<std::string> shown;
    for (int show = 0; show < 3; ++show) {
        ASSERT_TRUE(manager->CanShowAd()) << show;
        // The server clock stands still during the show, so the watched time is 0 and the result
        // is false. The turn passes to the other network all the same.
        serverNow = 1000.0 * (show + 1);
        const std::vector<bool> results = ShowToTheEnd();
        shown.push_back(Playing());
        *serverNow += 6.0;
        EXPECT_EQ(results, std::vector<bool>{false}) << "reported before the server clock moved";
        // Gives the source just used time to load its next video before the following round.
        Frames(1.5f);
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"PrimaryAdsWrapper", "SecondaryAdsWrapper", "PrimaryAdsWrapper"}));

    Start(Mode::Fail, Mode::Fail, Mode::Fill);
    // Showing the fallback must not use up a network's turn, so the order is compared before and
    // after.
    const std::vector<const AdsWrapper*> before = manager->Sources();
    ASSERT_TRUE(manager->CanShowAd());
    ShowToTheEnd();
    EXPECT_EQ(Playing(), "EngineAdsWrapper");
    EXPECT_EQ(manager->Sources(), before) << "the networks' order is unchanged";

    Start(Mode::Fail, Mode::Fail, Mode::Fail);
    EXPECT_FALSE(manager->CanShowAd());
    EXPECT_FALSE(manager->ShowAd(ADProducts::DontCare, [](bool) { FAIL() << "no show, no callback"; }));
    Frames(31.0f);
    EXPECT_FALSE(manager->CanShowAd()) << "the 30 s reloads fail as well";
}

TEST_F(AdsManagerTest, AVideoPaysFromFiveSecondsOfServerTimeAndOnlyWithTheNetworksReward) {
    struct Case {
        Mode mode;
        double watched;
        bool rewarded;
    };
    // The limit itself pays: 5.0 seconds is enough and 4.9 is not. In the last case 9 seconds are
    // watched but the network gives no reward, so time alone does not pay.
    for (const Case& c :
         {Case{Mode::Fill, 4.9, false}, Case{Mode::Fill, 5.0, true}, Case{Mode::Skip, 9.0, false}}) {
        // The three sources get the same mode, so it does not matter whose turn it is.
        Start(c.mode, c.mode, c.mode);
        // The cases share one save environment and its counters, so the increase is checked and
        // not the total.
        const int32_t shows = CommonStatus::Instance().AdsShowCount.Value();
        const int32_t today = AdsManager::TodayCount();
        std::vector<bool> results;
        serverNow = 2000.0;
        ASSERT_TRUE(manager->ShowAd(ADProducts::DontCare,
                                    [&results](bool rewarded) { results.push_back(rewarded); }));
        // Moved after the show has begun and before the frames bring its end, so the manager
        // measures exactly c.watched seconds.
        serverNow = 2000.0 + c.watched;
        Frames(7.0f);
        EXPECT_EQ(results, std::vector<bool>{c.rewarded}) << c.watched;
        EXPECT_EQ(CommonStatus::Instance().AdsShowCount.Value() - shows, c.rewarded ? 1 : 0) << c.watched;
        EXPECT_EQ(AdsManager::TodayCount() - today, c.rewarded ? 1 : 0) << c.watched;
    }
}

TEST_F(AdsManagerTest, TheSecondReportOfAShowIsDeliveredWithoutTheCallbackAndCountsNothing) {
    // With the other two failing to load, the show falls to the secondary network.
    Start(Mode::Fail, Mode::Fill, Mode::Fail);
    serverNow = 3000.0;
    std::vector<bool> results;
    ASSERT_TRUE(
        manager->ShowAd(ADProducts::DontCare, [&results](bool rewarded) { results.push_back(rewarded); }));
    EXPECT_EQ(Playing(), "SecondaryAdsWrapper");
    serverNow = 3006.0;
    // No result has come after 5.9 s of frames, although the server clock already shows 6 s
    // watched; it comes within the next second. Passing the close on as well would add a second
    // entry to results, and counting it would make today's number 2.
    Frames(5.9f);
    EXPECT_TRUE(results.empty());
    Frames(1.0f);
    EXPECT_EQ(results, std::vector<bool>{true}) << "rewarded, then closed: one call";
    EXPECT_EQ(AdsManager::TodayCount(), 1);
}

TEST_F(AdsManagerTest, TheThreeHundredthVideoOfADayEndsTheShowsUntilTheNextServerDay) {
    Start(Mode::Fill, Mode::Fill, Mode::Fill);
    // The stored date has to be the clock's own day, or reading the count would reset it to 0. 299
    // leaves room for one more video.
    engine::Preferences::SetInt(AdsManager::kDateKey, 20260310);
    engine::Preferences::SetInt(AdsManager::kCountKey, 299);
    ASSERT_TRUE(manager->CanShowAd());
    serverNow = 4000.0;
    std::vector<bool> results;
    ASSERT_TRUE(
        manager->ShowAd(ADProducts::DontCare, [&results](bool rewarded) { results.push_back(rewarded); }));
    serverNow = 4010.0;
    Frames(7.0f);
    ASSERT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(AdsManager::TodayCount(), 300);
    EXPECT_FALSE(manager->CanShowAd());

    clock.now = Utc(2026, 3, 11, 12);
    // Reading the count is what notices the new day: it returns 0 and stores the new date, and
    // shows are allowed again.
    EXPECT_EQ(AdsManager::TodayCount(), 0);
    EXPECT_EQ(engine::Preferences::GetInt(AdsManager::kDateKey), 20260311);
    EXPECT_TRUE(manager->CanShowAd());

    clock.now.reset();
    engine::Preferences::SetInt(AdsManager::kCountKey, 7);
    EXPECT_EQ(AdsManager::TodayCount(), 7) << "without the server clock nothing is reset";
}

// Borrows the frames and the environment from the video tests but does not call Start, so manager
// stays null, and ShowToTheEnd and Playing cannot be used here.
class InterstitialTest : public AdsManagerTest {
protected:
    void StartInterstitials(Mode primary, Mode engineService) {
        DesktopAdStandIns::Options options;
        options.modes = {primary, Mode::Fill, engineService, Mode::Fill};
        services = std::make_shared<DesktopAdStandIns>(options);
        interstitials =
            engine::GameObject::Create("InterstitialManager")->AddComponent<InterstitialManager>();
        interstitials->Use(services, AdsConfig::FromSettings());
        Frames(1.2f);
    }
    // The source whose turn is next comes first, so a changed order shows that a turn was taken.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const InterstitialWrapper* source : interstitials->Sources()) {
            names.push_back(source->getName());
        }
        return names;
    }
    // Whether each source is ready: the first shows took their loaded ads.
    std::vector<bool> Ready() const {
        std::vector<bool> ready;
        for (const InterstitialWrapper* source : interstitials->Sources()) {
            // Sources gives const pointers and IsAvailable is not const, hence the cast. The flags
            // follow the current order, so after a turn the first flag belongs to the other
            // source.
            ready.push_back(const_cast<InterstitialWrapper*>(source)->IsAvailable());
        }
        return ready;
    }

    InterstitialManager* interstitials = nullptr;
};

TEST_F(InterstitialTest, RequestsHalfASecondApartAlternateAndCloserOnesShowNothing) {
    StartInterstitials(Mode::Fill, Mode::Fill);
    ASSERT_TRUE(InterstitialManager::CanShowAds());
    InterstitialManager::ShowInterstitial(0.0f);
    EXPECT_EQ(Order(), (std::vector<std::string>{"EngineAdsInterstitial", "PrimaryAdsInterstitial"}));
    Frames(0.3f);
    InterstitialManager::ShowInterstitial(0.0f);
    EXPECT_EQ(Order(), (std::vector<std::string>{"EngineAdsInterstitial", "PrimaryAdsInterstitial"}))
        << "0.3 s later: nothing";
    EXPECT_EQ(Ready(), (std::vector<bool>{true, false})) << "the first network's ad was shown";
    Frames(0.3f);
    // This is 0.6 s after the first show but 0.3 s after the request that showed nothing, so such
    // a request does not start the wait again.
    InterstitialManager::ShowInterstitial(0.0f);
    EXPECT_EQ(Order(), (std::vector<std::string>{"PrimaryAdsInterstitial", "EngineAdsInterstitial"}));
    EXPECT_EQ(Ready(), (std::vector<bool>{false, false}));
}

TEST_F(InterstitialTest, OnlyTheEnginesReadyShowsItAndLoadsTheFirstNetwork) {
    StartInterstitials(Mode::Fail, Mode::Fill);
    // The first network failed to load at the start. From here on its loads succeed, so the one
    // that the request below starts can fill it.
    services->SetMode(Source::Primary, Mode::Fill);
    InterstitialManager::ShowInterstitial(0.0f);
    // The engine's ad was taken although it stood second, and the order stays as it was, so the
    // first network keeps its turn.
    EXPECT_EQ(Order(), (std::vector<std::string>{"PrimaryAdsInterstitial", "EngineAdsInterstitial"}));
    EXPECT_EQ(Ready(), (std::vector<bool>{false, false}));
    Frames(1.2f);
    EXPECT_EQ(Ready(), (std::vector<bool>{true, false})) << "the request loaded the first network";
}

TEST_F(InterstitialTest, ADelayHoldsTheFirstNetworksShowForThatMuchGameTime) {
    StartInterstitials(Mode::Fill, Mode::Fail);
    InterstitialManager::ShowInterstitial(2.0f);
    Frames(1.8f);
    // The order has turned already at the request, so the waiting network stands second, with its
    // ad still loaded at 1.8 s.
    EXPECT_EQ(Ready(), (std::vector<bool>{false, true})) << "the engine's is not ready; the first waits";
    // Brings the total to 2.2 s, just past the delay.
    Frames(0.4f);
    EXPECT_EQ(Ready(), (std::vector<bool>{false, false})) << "shown after 2 s";
    Frames(4.5f);
    EXPECT_EQ(Ready(), (std::vector<bool>{false, true})) << "its close loaded the next";
    // No expectation follows the banner calls; the test passes if they return.
    BannerManager::Show(0);
    BannerManager::Hide(0);
}

}  // namespace
}  // namespace game
