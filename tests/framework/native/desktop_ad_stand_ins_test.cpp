// The desktop stand-ins of the ad services on a clock the test moves: each network's events in
// its order and at its times, skips and failures, the settings, and the offerwall's frame-late
// connect and its dismissal without a card view.
#include "framework/native/desktop_ad_stand_ins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/scoped_env.h"

namespace framework {
namespace {

using Mode = DesktopAdStandIns::Mode;
using Source = DesktopAdStandIns::Source;

class DesktopAdStandInsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }

    void Make(Mode mode) {
        DesktopAdStandIns::Options options;
        // One mode per source, indexed by Source; here all four get the same.
        options.modes = {mode, mode, mode, mode};
        // Reads the fixture's now at every call, so setting the field is enough to move time.
        options.clock = [this] { return now; };
        ads = std::make_unique<DesktopAdStandIns>(options);
    }
    // Moves the clock to t, stepping the stand-ins as frames would.
    void At(double t) {
        // The time has to be set first, because Update works out what is due from the clock.
        now = t;
        ads->Update();
    }
    std::function<void()> Note(const std::string& word) {
        // The stamp is in tenths of a second, taken when the callback runs: "load@10" means 1.0.
        return [this, word] { heard.push_back(word + "@" + std::to_string(static_cast<int>(now * 10))); };
    }

    // Declared before ads and so destroyed after it, which keeps the value alive for the clock
    // lambda.
    double now = 0.0;
    std::unique_ptr<DesktopAdStandIns> ads;
    std::vector<std::string> heard;
};

TEST_F(DesktopAdStandInsTest, AFilledVideoIsReadyASecondAfterItsLoadAndReportsAsItsNetworkDoes) {
    Make(Mode::Fill);
    auto first =
        ads->First().MakeVideo("placement", {Note("load"), Note("complete"), Note("closed"), Note("failed")});
    ads->Second().SetEvents(
        {Note("loaded"), Note("failedToLoad"), Note("started"), Note("rewarded"), Note("closed2")});
    first->Load();
    ads->Second().LoadAd("unit");
    At(0.9);
    // Show refuses and returns false while the load is pending; the same call succeeds at 1.0.
    EXPECT_FALSE(first->Show()) << "not loaded yet";
    At(1.0);
    ASSERT_TRUE(first->Show());
    ads->Second().Show();
    // A step just before the end: no entry is stamped 69, which pins the end to six seconds after
    // the start at 1.0.
    At(6.9);
    At(7.0);
    // At the end the first network reports complete and then closed, the second rewarded and then
    // closed. Only the second reports a start.
    EXPECT_EQ(heard, (std::vector<std::string>{"load@10", "loaded@10", "started@10", "complete@70",
                                               "closed@70", "rewarded@70", "closed2@70"}));
}

TEST_F(DesktopAdStandInsTest, ASkipClosesAfterTwoSecondsAloneAndAFailedLoadNeverReadies) {
    Make(Mode::Skip);
    std::vector<std::string> engine;
    // The first three entries stay empty; the test records just the result of a finished show.
    ads->Engine().Initialize(
        "game", false,
        {{}, {}, {}, [&](const std::string& placement, EngineAdResult result) {
             engine.push_back(placement + (result == EngineAdResult::Skipped ? " skipped" : " ?"));
         }});
    auto first =
        ads->First().MakeVideo("placement", {Note("load"), Note("complete"), Note("closed"), Note("failed")});
    first->Load();
    At(1.0);
    ASSERT_TRUE(ads->Engine().IsReady(EngineAdService::kRewardedVideo));
    ASSERT_TRUE(first->Show());
    ads->Engine().Show(EngineAdService::kRewardedVideo);
    At(3.0);
    // Shown at 1.0 and closed at 3.0, with no "complete" in between, so a skip cannot be taken for
    // a watched video.
    EXPECT_EQ(heard, (std::vector<std::string>{"load@10", "closed@30"}));
    EXPECT_EQ(engine, std::vector<std::string>{"rewardedVideo skipped"});

    Make(Mode::Fail);
    // Drops what the first half recorded, since both halves share the list.
    heard.clear();
    auto failing =
        ads->First().MakeVideo("placement", {Note("load"), Note("complete"), Note("closed"), Note("failed")});
    failing->Load();
    // The clock still stood at 3.0 when the load began. The failure is stamped 50 because this is
    // the first Update after it: events are reported on a step, not between steps.
    At(5.0);
    EXPECT_EQ(heard, std::vector<std::string>{"failed@50"});
    EXPECT_FALSE(failing->Show());
}

TEST_F(DesktopAdStandInsTest, TheOfferwallConnectsAFrameLaterAndIsDismissedASecondAfterShowingWithoutACard) {
    Make(Mode::Fill);
    std::vector<std::string> events;
    ads->Offerwall().SetEvents(
        {[&] { events.push_back("connected"); },
         [&](const std::string& placement) { events.push_back("dismissed " + placement); }});
    // Connecting only requests the event; the callback comes from a later Update.
    ads->Offerwall().Connect("key");
    std::shared_ptr<OfferwallPlacement> placement = ads->Offerwall().MakePlacement("FreeGem");
    EXPECT_TRUE(events.empty()) << "not inside the call";
    // The time does not change here: one more Update is enough for the connect event.
    At(0.0);
    EXPECT_EQ(events, std::vector<std::string>{"connected"});
    placement->RequestContent();
    EXPECT_FALSE(placement->IsContentReady());
    // The content request also needs a further step before the placement is ready.
    At(0.02);
    ASSERT_TRUE(placement->IsContentReady());
    placement->ShowContent();
    // Shown at 0.02, the placement is due to be dismissed at 1.02, so 0.9 is still too early and
    // 1.1 is past it.
    At(0.9);
    EXPECT_EQ(events.size(), 1u);
    At(1.1);
    EXPECT_EQ(events, (std::vector<std::string>{"connected", "dismissed FreeGem"}));
}

TEST_F(DesktopAdStandInsTest, TheSettingsNameEachSourcesMode) {
    testing_support::ScopedEnv primary("HEROTOWN_ADS_PRIMARY", "skip");
    testing_support::ScopedEnv engineService("HEROTOWN_ADS_ENGINE", "fail");
    testing_support::ScopedEnv offerwall("HEROTOWN_ADS_OFFERWALL", "sometimes");
    // Unset on purpose, so that a value from the surrounding environment cannot decide the result;
    // an unset source fills.
    testing_support::ScopedEnv secondary("HEROTOWN_ADS_SECONDARY", std::nullopt);
    const DesktopAdStandIns::Options options = DesktopAdStandIns::FromSettings();
    EXPECT_EQ(options.modes[static_cast<size_t>(Source::Primary)], Mode::Skip);
    EXPECT_EQ(options.modes[static_cast<size_t>(Source::Secondary)], Mode::Fill);
    EXPECT_EQ(options.modes[static_cast<size_t>(Source::Engine)], Mode::Fail);
    EXPECT_EQ(options.modes[static_cast<size_t>(Source::Offerwall)], Mode::Fill) << "an unknown value fills";
}

}  // namespace
}  // namespace framework
