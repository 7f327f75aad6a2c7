// The screen changer: one fade cycle's steps in their order, changes refused while one runs
// (its entrance step included), the game blocked for good, the dungeon switched off and on behind
// other screens, the dungeon reservation and the short-lived battle objects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routines/waits.h"
#include "framework/hooks/hook_handle.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/dungeon/dungeon_hide_reward_model.h"
#include "game/progression/buff_model.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/hero_generator.h"
#include "screens/changer/screen_changer_layout.h"
#include "screens/scene/scene_root.h"
#include "tests/screens/screens_fixture.h"

namespace {

using game::ScreenStage;
using screens::ScreenChanger;

// Each test gets a fresh scene root and a changer built on it. The cycle's coroutine and its
// follow-up write into one shared step list, so a test reads the order of events, and the absence
// of refused cycles, from a single vector. The private tween and overlay are read directly because
// a step records them at the moment it runs.
class ScreenChangerTest : public screenstest::ScreensFixture {
protected:
    ScreenChangerTest() {
        sceneRoot = screens::MakeSceneRoot("MainScene");
        changer = screens::BuildScreenChanger(*sceneRoot);
        Frame();
    }
    // These switches are static and outlive a test. The refused-change test, for one, ends on the
    // tower with the hero generator off, and the next test would start with a stopped dungeon if
    // they were not turned on again here.
    ~ScreenChangerTest() override {
        game::HeroGenerator::Active = true;
        game::BuffModel::SetActive(true);
        game::DungeonDecoModel::IsActive = true;
        game::BattleModel::Dungeon().SetActive(true);
        game::DungeonHideRewardModel::Reset();
    }

    // An entrance that takes two frames and a follow-up, both writing into the step list.
    bool StartRecordedCycle(const std::string& name) {
        // Passes on the changer's answer: true when the cycle was accepted, false when it was
        // refused. The name is captured by value because both lambdas run frames after this call
        // has returned. A suspended coroutine reads its captures through the closure object, so
        // the closure has to stay alive until the entrance is over.
        return changer->StartInAndOut(
            [this, name]() -> engine::Routine {
                steps.push_back(name + " entrance begins at alpha " + Alpha());
                // Two waits keep the entrance open across frames, which lets a test stop inside it
                // and look at the flags.
                co_await engine::NextFrame{};
                co_await engine::NextFrame{};
                steps.push_back(name + " entrance ends");
            },
            [this, name] { steps.push_back(name + " follow-up, overlay " + (Overlay() ? "on" : "off")); });
    }
    // Adds a half and truncates, which rounds a value that is not negative to the nearest whole:
    // 0.98 reads "1" and 0.4 reads "0". The recorded step therefore does not depend on the tween
    // landing on exactly 1.
    std::string Alpha() const {
        return std::to_string(static_cast<int>(changer->m_blackTween->Value() + 0.5f));
    }
    bool Overlay() const { return changer->m_Black->ActiveSelf(); }

    engine::GameObject* sceneRoot = nullptr;
    ScreenChanger* changer = nullptr;
    std::vector<std::string> steps;
};

TEST_F(ScreenChangerTest, AFadeCycleRunsItsStepsInOrderAndClosesTheToastOnceTheScreenIsBlack) {
    EXPECT_EQ(ScreenChanger::Instance(), changer);
    ASSERT_TRUE(StartRecordedCycle("first"));
    EXPECT_TRUE(changer->IsWorking());
    EXPECT_TRUE(Overlay());
    // Shown while the fade-in still runs, so the later check can tell that the cycle itself closed
    // it.
    ui::ToastPopup::Show("NetworkError");
    Frame();
    ASSERT_NE(ui::ToastPopup::LastToast(), nullptr) << "a toast shown during the fade-in";

    // Stops in the frame where the entrance has written its first line and is waiting in its own
    // frames. The checks below therefore see the middle of the cycle, not its end.
    ASSERT_TRUE(Until([&] { return !steps.empty(); }, 2.0f));
    EXPECT_EQ(steps.front(), "first entrance begins at alpha 1") << "behind the black";
    EXPECT_EQ(ui::ToastPopup::LastToast(), nullptr) << "closed before the entrance ran";
    // The two flags split the cycle: IsWorking holds during the fades and drops during the
    // entrance, while IsEntrance holds there. Code that must know about the whole cycle has to ask
    // IsChanging.
    EXPECT_FALSE(changer->IsWorking());
    EXPECT_TRUE(changer->IsEntrance());

    ASSERT_TRUE(Until([&] { return steps.size() == 3; }, 2.0f));
    // The follow-up recorded the overlay as on, yet it is off once the wait returns, so the
    // follow-up runs before the overlay is hidden and within the same step.
    EXPECT_EQ(steps, (std::vector<std::string>{"first entrance begins at alpha 1", "first entrance ends",
                                               "first follow-up, overlay on"}))
        << "the follow-up runs after the fade-out, in the step that hides the overlay";
    EXPECT_FALSE(Overlay());
    EXPECT_FALSE(changer->IsChanging());
}

TEST_F(ScreenChangerTest, AChangeAskedForWhileOneRunsIsRefusedInEveryPhaseAndTheFirstRunsToItsEnd) {
    ASSERT_TRUE(StartRecordedCycle("first"));
    EXPECT_FALSE(StartRecordedCycle("fading in"));
    // The entrance has to be waited for before the fade-out, because IsWorking is true during the
    // fade-in as well and does not tell the two fades apart.
    ASSERT_TRUE(Until([&] { return changer->IsEntrance() && !changer->IsWorking(); }, 2.0f));
    EXPECT_FALSE(StartRecordedCycle("entrance")) << "refused during the entrance step too";
    ASSERT_TRUE(Until([&] { return changer->IsWorking() && !changer->IsEntrance(); }, 2.0f));
    EXPECT_FALSE(StartRecordedCycle("fading out"));
    ASSERT_TRUE(Until([&] { return !changer->IsChanging(); }, 2.0f));
    // None of the three refused names appears: a refused cycle runs neither its entrance nor its
    // follow-up, and it is not queued for later.
    EXPECT_EQ(steps, (std::vector<std::string>{"first entrance begins at alpha 1", "first entrance ends",
                                               "first follow-up, overlay on"}));

    // A starter refused during a change leaves the screen and the dungeon as they were.
    ASSERT_TRUE(ScreenChanger::StartScreen(false, ScreenStage::ChallengeTower,
                                           [&] { return StartRecordedCycle("tower"); }));
    // The tower's cycle has only just begun, so this starter cannot get a cycle of its own. The
    // stage, the screen port and the dungeon switch must all stay with the tower, since moving any
    // of them would leave the game in a state no fade leads to.
    EXPECT_FALSE(
        ScreenChanger::StartScreen(true, ScreenStage::Dungeon, [&] { return StartRecordedCycle("back"); }));
    EXPECT_EQ(ScreenChanger::Current(), ScreenStage::ChallengeTower);
    EXPECT_EQ(game::ScreenPort::Current().CurrentScreen(), ScreenStage::ChallengeTower);
    EXPECT_TRUE(ScreenChanger::IsDungeonHiding());
    EXPECT_FALSE(game::HeroGenerator::Active);
    // A cycle without an entrance fades straight back out.
    ASSERT_TRUE(Until([&] { return !changer->IsChanging(); }, 2.0f));
    // The tower's cycle is waited out first, or this start would be refused. With both arguments
    // null the cycle has to skip the entrance and the follow-up and still reach its end.
    EXPECT_TRUE(changer->StartInAndOut(nullptr, nullptr));
    EXPECT_TRUE(Until([&] { return !changer->IsChanging(); }, 2.0f));
}

TEST_F(ScreenChangerTest, ABlockedGameRefusesEveryLaterChangeAndStaysBlack) {
    changer->BlockGame();
    // Time for the fade to black to finish, so that the alpha can be compared with exactly 1.
    Seconds(1.0f);
    EXPECT_TRUE(Overlay());
    EXPECT_FLOAT_EQ(changer->m_blackTween->Value(), 1.0f);
    EXPECT_FALSE(StartRecordedCycle("after"));
    // The starter answers true by itself, so the refusal can only come from the changer.
    EXPECT_FALSE(ScreenChanger::StartScreen(false, ScreenStage::WorldBattle, [] { return true; }));
    EXPECT_EQ(ScreenChanger::Current(), ScreenStage::Dungeon);
    EXPECT_TRUE(steps.empty());
}

TEST_F(ScreenChangerTest, TheDungeonStandsStillBehindOtherScreensAndItsHiddenTimeIsCountedAndPaid) {
    // The counted time is static, so it is cleared before the half second below is measured.
    game::DungeonHideRewardModel::Reset();
    std::vector<std::string> heard;
    // Declared after the list its lambdas write into, and so destroyed before it.
    framework::HookHandles installed;
    installed += ScreenChanger::Views().villageHerosActive.Install(
        [&](bool active) { heard.push_back(active ? "village on" : "village off"); });
    installed += ScreenChanger::Views().showHiddenReward.Install([&] { heard.push_back("banner"); });

    ScreenChanger::SetDungeonActive(false);
    EXPECT_FALSE(game::HeroGenerator::Active);
    EXPECT_FALSE(game::BuffModel::IsActive());
    EXPECT_FALSE(game::DungeonDecoModel::IsActive);
    EXPECT_FALSE(game::BattleModel::Dungeon().IsActive());
    EXPECT_TRUE(ScreenChanger::IsDungeonHiding());
    EXPECT_TRUE(game::DungeonHideRewardModel::IsActivated) << "the time away is counted";
    // Thirty frames of a sixtieth of a second make the 0.5 seconds expected next.
    Frames(30);
    EXPECT_NEAR(game::DungeonHideRewardModel::TotalSpendTime, 0.5, 1e-3);

    // Reserved before the dungeon returns. Turning it on adds the banner behind this action, which
    // gives the count of two and the order checked below. Nothing is heard from either until the
    // reservation is run.
    ScreenChanger::Reserve([&] { heard.push_back("boss reward"); });
    ScreenChanger::SetDungeonActive(true);
    EXPECT_TRUE(game::HeroGenerator::Active);
    EXPECT_TRUE(game::BuffModel::IsActive());
    EXPECT_TRUE(game::DungeonDecoModel::IsActive);
    EXPECT_TRUE(game::BattleModel::Dungeon().IsActive());
    EXPECT_FALSE(ScreenChanger::IsDungeonHiding());
    EXPECT_FALSE(game::DungeonHideRewardModel::IsActivated) << "finished and paid";
    // The total is kept after the payout, so an exact comparison shows whether counting really
    // stopped.
    const double counted = game::DungeonHideRewardModel::TotalSpendTime;
    Frames(10);
    EXPECT_EQ(game::DungeonHideRewardModel::TotalSpendTime, counted)
        << "nothing counted once the dungeon shows";
    EXPECT_EQ(ScreenChanger::ReservationCount(), 2u);
    ScreenChanger::RunDungeonReservation();
    EXPECT_EQ(heard, (std::vector<std::string>{"village off", "village on", "boss reward", "banner"}))
        << "the banner after the reservation's earlier actions";
    EXPECT_EQ(ScreenChanger::ReservationCount(), 0u);

    changer->NeedActiveFunction = false;
    ScreenChanger::SetDungeonActive(false);
    EXPECT_TRUE(game::HeroGenerator::Active) << "without the switch the dungeon keeps running";
}

TEST_F(ScreenChangerTest, AStagesInstantObjectsAreDestroyedWhenItIsCleanedUp) {
    auto* kept = engine::GameObject::Create("Kept");
    auto* gone = engine::GameObject::Create("Gone");
    auto* other = engine::GameObject::Create("Other");
    ScreenChanger::AddInstantObject(ScreenStage::ChallengeTower, kept);
    ScreenChanger::AddInstantObject(ScreenStage::ChallengeTower, gone);
    ScreenChanger::AddInstantObject(ScreenStage::WorldRaid, other);
    // Destroyed while still registered, so the clean-up meets an entry whose object is already
    // gone. The frame after it lets the destruction take effect first.
    engine::Destroy(gone);
    Frame();
    ScreenChanger::CleanUpInstantObjects(ScreenStage::ChallengeTower);
    // A stage that never registered an object must be accepted and change nothing.
    ScreenChanger::CleanUpInstantObjects(ScreenStage::WarTower);
    Frame();
    EXPECT_EQ(engine::GameObject::Find("Kept"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Other"), nullptr);
    EXPECT_EQ(ScreenChanger::InstantObjectCount(ScreenStage::ChallengeTower), 0u);
    // Objects are kept per stage, so cleaning the tower leaves the raid's entry and its object
    // alone.
    EXPECT_EQ(ScreenChanger::InstantObjectCount(ScreenStage::WorldRaid), 1u);
}

}  // namespace
