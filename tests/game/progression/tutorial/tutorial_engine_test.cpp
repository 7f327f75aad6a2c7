// The tutorial's engine: saved paid counts, the restored state, steps and the play's timing.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/tutorial/tutorial_links.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/progression/tutorial/tutorial_play.h"
#include "game/progression/tutorial/tutorial_status.h"
#include "game/progression/tutorial/tutorial_step.h"
#include "game/progression/tutorial/tutorial_step_holder.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

class TutorialEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        CommonStatus::Instance().Initialize();
        TutorialStepHolder::Reset();
    }
    void TearDown() override { TutorialStepHolder::Reset(); }

    static int64_t Gems() { return ZrResource::Value(ZrResourceTypes::Gem); }

    // A step of state 5 with three messages of 5 gems, taken to its end.
    static int64_t PlayThreeMessages() {
        const int64_t before = Gems();
        TutorialStep step({TutorialMessage("a"), TutorialMessage("b"), TutorialMessage("c")}, {});
        step.SetIndex(TutorialState::LastMessage);
        int shown = 0;
        while (step.HasMessage()) {
            ++shown;
            if (!step.ForwardMessage()) {
                step.SkipMessage();
            }
        }
        EXPECT_EQ(shown, 3) << "every message shows again after a restart";
        EXPECT_TRUE(step.IsFinished());
        return Gems() - before;
    }
};

TEST_F(TutorialEngineTest, ARestartPaysOnlyTheMessagesNotPaidBefore) {
    TutorialStatus::MessageStates()[5].SetValue(2);
    EXPECT_EQ(PlayThreeMessages(), 5) << "only the third pays";
    EXPECT_EQ(TutorialStatus::MessageStates()[5].Value(), 3);
    EXPECT_EQ(PlayThreeMessages(), 0) << "a second restart pays nothing";
}

TEST_F(TutorialEngineTest, AnActionPaysItsStuffsAndGemsOnceByItsPlace) {
    int stuffs = 0;
    auto step = [&stuffs](std::vector<int32_t> places) {
        std::vector<TutorialUserAction> actions;
        actions.emplace_back(
            nullptr, TutorialTarget::DecoButton, [] { return true; }, 5, [&stuffs] { ++stuffs; });
        actions.emplace_back(nullptr, TutorialTarget::DecoPopupClose, [] { return true; });
        TutorialStep made({}, std::move(actions), std::move(places));
        made.SetIndex(TutorialState::PurchaseDecos);
        return made;
    };
    TutorialStep first = step({0, 1});
    first.ForwardAction();
    EXPECT_EQ(stuffs, 1);
    EXPECT_EQ(Gems(), 5);
    // Restarted with the second action at place 7 of the whole layout: the first is paid.
    TutorialStep again = step({0, 7});
    again.ForwardAction();
    again.ForwardAction();
    EXPECT_EQ(stuffs, 1) << "the stuffs come once";
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(TutorialStatus::ActionStates()[3].Value(), 8);
}

TEST_F(TutorialEngineTest, TheRestoredStateSkipsStepTwoAndTheFinishedStateStays) {
    struct Case {
        TutorialState saved;
        TutorialState restored;
    };
    for (const Case& c : {Case{TutorialState::NotEnoughDecoPoint, TutorialState::PurchaseDecos},
                          Case{TutorialState::PurchaseDecos, TutorialState::PurchaseDecos},
                          Case{TutorialState::Start, TutorialState::Start}}) {
        TutorialModel::SetState(c.saved);
        TutorialModel::SkipStepIfNeeded();
        EXPECT_EQ(TutorialModel::State(), c.restored) << static_cast<int>(c.saved);
    }
    TutorialModel::SetState(TutorialState::LastMessage);
    EXPECT_EQ(TutorialModel::NextStep(), nullptr);
    EXPECT_TRUE(TutorialModel::Finished());
    EXPECT_EQ(TutorialModel::NextStep(), nullptr);
    EXPECT_EQ(static_cast<int>(TutorialModel::State()), 6) << "stays finished";
    EXPECT_EQ(TutorialModel::GetStep(), nullptr);
}

TEST_F(TutorialEngineTest, TheGatesOpenByState) {
    struct Case {
        TutorialState state;
        bool store;
        bool deco;
        bool generation;
        bool menu;
    };
    for (const Case& c : {Case{TutorialState::Start, false, false, false, false},
                          Case{TutorialState::OpenPurchaseStorePopup, true, false, false, false},
                          Case{TutorialState::PurchaseDecos, false, true, false, false},
                          Case{TutorialState::PurhcaseStore, true, false, true, false},
                          Case{TutorialState::NumberOfStates, true, true, true, true}}) {
        TutorialModel::SetState(c.state);
        const int s = static_cast<int>(c.state);
        EXPECT_EQ(TutorialModel::CanOpenStorePurchase(), c.store) << s;
        EXPECT_EQ(TutorialModel::CanOpenDecorationPurchase(), c.deco) << s;
        EXPECT_EQ(TutorialModel::HeroGenerationRuns(), c.generation) << s;
        EXPECT_EQ(TutorialModel::MainMenuButtonsWork(), c.menu) << s;
    }
}

TEST_F(TutorialEngineTest, TheIntroductionStartsOnceAndHandsOverToStepOneWhenTheCaptainIsDone) {
    int introductions = 0;
    int fightsEnded = 0;
    framework::HookHandles links;
    links += TutorialLinks::Instance().startCaptainIntroduction.Install([&] { ++introductions; });
    links += TutorialLinks::Instance().exitTutorialFight.Install([&] { ++fightsEnded; });
    TutorialPlay play;
    play.LoadFinished();
    play.LoadFinished();
    EXPECT_EQ(introductions, 1) << "the loading may tell twice";
    play.Frame(10.0f);
    EXPECT_EQ(TutorialModel::State(), TutorialState::Start) << "waits for the captain's lines";
    play.CaptainMessageFinished();
    play.Frame(kFrame);
    EXPECT_EQ(fightsEnded, 1);
    EXPECT_EQ(TutorialModel::State(), TutorialState::OpenPurchaseStorePopup);
    ASSERT_NE(play.CurrentStep(), nullptr);
    play.CaptainMessageFinished();
    play.Frame(kFrame);
    EXPECT_EQ(TutorialModel::State(), TutorialState::OpenPurchaseStorePopup) << "only in state 0";
}

TEST_F(TutorialEngineTest, AMessageWithAStartDelayShowsAfterItAndTakesTapsOneAndAHalfSecondsLater) {
    TutorialModel::SetState(TutorialState::NotEnoughDecoPoint);
    TutorialPlay play;
    play.LoadFinished();
    ASSERT_TRUE(play.IsRunning());
    EXPECT_EQ(TutorialModel::State(), TutorialState::PurchaseDecos)
        << "a restart in step 2 goes on in step 3";

    TutorialModel::SetState(TutorialState::LastMessage);
    TutorialStepHolder::Reset();
    TutorialPlay last;
    last.LoadFinished();
    float waited = 0.0f;
    while (!last.AcceptsTap() && waited < 5.0f) {
        last.Frame(0.1f);
        waited += 0.1f;
    }
    EXPECT_NEAR(waited, 1.2f, 0.11f);
    const int64_t before = Gems();
    last.TapMessage();
    EXPECT_FALSE(last.AcceptsTap()) << "the next message shows at once, and reads first";
    EXPECT_EQ(Gems() - before, 5);
    for (int i = 0; i < 100 && last.IsRunning(); ++i) {
        last.TapMessage();
        last.Frame(0.1f);
    }
    EXPECT_FALSE(last.IsRunning());
    EXPECT_TRUE(TutorialModel::Finished());
    EXPECT_EQ(Gems() - before, 15);
}

}  // namespace
}  // namespace game
