// The live-ops popups over the main screen against the server on loopback, with the desktop
// stand-in store and ad services, played by injected taps: each popup opens from its menu
// button; an achievement, the day's attendance, the battle pass's rewards and a daily mission
// are taken; the premium attendance and the pass are bought; a watched video pays its generator
// and a skipped one does not; the free-reward notice lights and goes out; and after a restart
// the page holds what was paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/input.h"
#include "engine/ui/ui_camera.h"
#include "framework/native/desktop_ad_stand_ins.h"
#include "framework/native/zr_util.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/util/util.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/achievement_model.h"
#include "game/progression/achievement_status.h"
#include "game/progression/ads/ads_manager.h"
#include "game/progression/attendance_model.h"
#include "game/progression/daily_mission_model.h"
#include "game/progression/economy/battle_pass_model.h"
#include "game/progression/package_status.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "screens/loading/main_scene_loading.h"
#include "screens/menu/main_menu.h"
#include "tests/game/session/known_save_state.h"
#include "tests/server/harness/client_under_ui.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/signed_in_flow_state.h"
#include "tests/server/harness/test_server.h"
#include "tests/support/save_test_env.h"
#include "tests/ui/list_cells.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/popups/achievement_popup.h"
#include "ui/popups/attendance_popup.h"
#include "ui/popups/battle_pass_guide_popup.h"
#include "ui/popups/battle_pass_popup.h"
#include "ui/popups/daily_mission_popup.h"
#include "ui/popups/free_generator_popup.h"

namespace {

using framework::DesktopAdStandIns;
using framework::SubServer;
using game::ProductTypes;
using game::ZrResource;
using game::ZrResourceTypes;
using testing_support::FramesUntil;

// Frame length, in seconds, for waits and polling. Taps use shorter frames of their own.
constexpr float kStep = 0.05f;

// What the first run paid, read again after the restart.
struct Paid {
    int64_t gems = 0;
    int64_t soulStones = 0;
    int32_t pieceUpgradeLevel = 0;
    bool normalDay = false;
    bool premiumDay = false;
    bool premiumAttendance = false;
    // Index of the last free reward taken, not a count: the test expects 0 once the first level's
    // reward is taken.
    int32_t passFree = 0;
    int32_t passPremium = 0;
    bool passBought = false;
    bool missionTaken = false;
    int32_t gemVideoTakes = 0;

    // Reads the models and the stored status rather than the popups, so the same call serves
    // before the restart, after the reset and in the second run.
    static Paid Now() {
        Paid paid;
        paid.gems = ZrResource::Value(ZrResourceTypes::Gem);
        paid.soulStones = ZrResource::Value(ZrResourceTypes::SoulStone);
        paid.pieceUpgradeLevel = game::AchievementModel::Level(game::AchievementType::PieceUpgrade);
        // The first argument picks the track, true for the free one and false for the premium one;
        // the second is the day, counted from 0.
        paid.normalDay = game::AttendanceModel::GetRewardStatus(true, 0);
        paid.premiumDay = game::AttendanceModel::GetRewardStatus(false, 0);
        paid.premiumAttendance = game::AttendanceModel::PremiumPurchased();
        paid.passFree = game::BattlePassModel::FreeRewardTakenIndex(ProductTypes::BattlePass1)->Value();
        paid.passPremium = game::BattlePassModel::PremiumRewardTakenIndex(ProductTypes::BattlePass1)->Value();
        paid.passBought = game::PackageStatus::Instance().ConsumeMarker(ProductTypes::BattlePass1)->IsSet();
        paid.missionTaken = game::DailyMission(game::DailyMissionType::MonsterTouch, true).RewardTaken();
        // Generator 4 is the one the test plays through the first video cell, so this count
        // records the watched video.
        paid.gemVideoTakes = game::CommonStatus::Instance().FreeGenerateDatas[4].GeneratedCount.Value();
        return paid;
    }
    // Compares every field, so a new one joins the check by itself, but it must also be filled in
    // by Now and printed below.
    bool operator==(const Paid&) const = default;
};

// GoogleTest prints both sides of a failed comparison with this. It has to stay in the namespace
// of Paid to be found.
std::ostream& operator<<(std::ostream& out, const Paid& p) {
    return out << "gems " << p.gems << ", soul " << p.soulStones << ", achievement " << p.pieceUpgradeLevel
               << ", days " << p.normalDay << p.premiumDay << p.premiumAttendance << ", pass " << p.passFree
               << "/" << p.passPremium << " bought " << p.passBought << ", mission " << p.missionTaken
               << ", videos " << p.gemVideoTakes;
}

class LiveOpsFlowTest : public ::testing::Test {
protected:
    // Fails on a null, hidden or off-camera object, so callers can pass a lookup's result straight
    // in. A fatal failure returns from Tap only; the calling test stops only if it wraps the call
    // in ASSERT_NO_FATAL_FAILURE.
    void Tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->ActiveInHierarchy()) << object->Name();
        const auto point = engine::UICamera::ScreenPointOf(object);
        ASSERT_TRUE(point.has_value()) << object->Name();
        // Press and release each get a frame of their own, so one tap takes two frames, about a
        // thirtieth of a second of game time.
        for (engine::TouchPhase phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
            engine::Input::InjectTouch(0, *point, phase);
            testing_support::Frame(*runtime, 1.0f / 60.0f);
            engine::Input::EndFrame();
        }
    }
    // Advances game time in whole steps, rounding up: 0.01 still runs one frame, and zero runs
    // none.
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += kStep) {
            testing_support::Frame(*runtime, kStep);
        }
    }
    // Gives null for a null parent as well as for an unknown path, which Tap then reports as a
    // failure.
    static engine::GameObject* Child(engine::GameObject* object, const std::string& path) {
        engine::Transform* found = object != nullptr ? object->transform()->Find(path) : nullptr;
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // The path is relative to the main menu's object, so the menu must already exist.
    static engine::GameObject* MenuButton(const std::string& path) {
        return Child(screens::MainMenu::Instance()->gameObject(), path);
    }
    // Null means either that no popup is open or that the last one in the list has no T, so this
    // also tells which kind of popup is on top.
    template <typename T>
    static T* Topmost() {
        const auto popups = ui::PopupManager::Instance()->Popups();
        return popups.empty() ? nullptr : popups.back()->GetComponent<T>();
    }
    // Taps the menu button and waits for its popup.
    template <typename T>
    T* OpenFromMenu(const std::string& button) {
        // A failed tap cannot end the test from here, since this function returns a value. Callers
        // therefore check the returned pointer before using it.
        Tap(MenuButton(button));
        Wait(0.5f);
        return Topmost<T>();
    }
    // Closes through the popup's own method instead of a tap, then gives it half a second, so the
    // next look at the list finds what lay beneath.
    void CloseTopmost() {
        const auto popups = ui::PopupManager::Instance()->Popups();
        ASSERT_FALSE(popups.empty());
        popups.back()->GetComponent<ui::PopupBase>()->ClosePopup();
        Wait(0.5f);
    }
    // Closes what opened over the popup (a purchase's result, when the shop shows one).
    template <typename T>
    void CloseAbove() {
        // Does nothing when T is already on top. The check for an empty list ends the loop if T is
        // gone altogether, and the assertion leaves it if a popup fails to close.
        while (Topmost<T>() == nullptr && !ui::PopupManager::Instance()->Popups().empty()) {
            ASSERT_NO_FATAL_FAILURE(CloseTopmost());
        }
    }
    // The yes of the question now on top.
    void AnswerYes() {
        auto* question = Topmost<ui::YesOrNoPopup>();
        ASSERT_NE(question, nullptr);
        Tap(Child(question->gameObject(), "Window/YesButton"));
    }
    // The signed-in main screen shown, the tutorial counted as done.
    void ShowMainScreen(testing_support::SignedInMainScreen& screen) {
        ASSERT_TRUE(screen.Build(*runtime));
        game::TutorialModel::SetState(game::TutorialState::NumberOfStates);
        // A reference, not a copy: the wait below watches the screen's own handle until it turns
        // empty, which is how the end of loading shows.
        engine::Ref<screens::MainSceneLoading>& loading = screen.loading;
        ASSERT_TRUE(FramesUntil(
            *runtime, [&] { return !loading; }, kStep));
        ASSERT_TRUE(framework::SocialManager::SignedIn.load());
        // The attendance button depends on the server clock, so the test must not go on before the
        // clock has a value.
        ASSERT_TRUE(FramesUntil(
            *runtime, [] { return framework::SessionClock::Current()->CurrentSecond().has_value(); }, kStep))
            << "the sign-in brought the server clock";
    }

    // The save folder and the server belong to the fixture and so outlive both runs; the second
    // run finds in them what the first one left.
    testing_support::SaveTestEnv env;
    testing_support::TestServer server;
    // Points at the Runtime local to the current run's block. Tap and Wait use it, so they may be
    // called only inside such a block.
    engine::Runtime* runtime = nullptr;
    testing_support::SignedInFlowState flowState;
};

TEST_F(LiveOpsFlowTest, EachPopupFromTheMenuPaysAndBuysAndThePageKeepsItAfterARestart) {
    // Declared outside the blocks so that the snapshot survives the end of the first run.
    Paid paid;
    {
        // The block is the app's lifetime. At its end the screen is destroyed before the engine,
        // because it was declared later.
        engine::Runtime engineRun;
        runtime = &engineRun;
        testing_support::SignedInMainScreen screen(env.folder.Path(), server.BaseUrl());
        ASSERT_NO_FATAL_FAILURE(ShowMainScreen(screen));
        screens::MainMenu* menu = screens::MainMenu::Instance();
        ASSERT_TRUE(menu != nullptr && menu->IsPrepared());
        auto& ads = dynamic_cast<DesktopAdStandIns&>(screen.game.Ads());

        // An achievement: the first goal of the piece upgrades reached.
        const game::AchievementDataRow* goal =
            game::AchievementModel::Instance().Get(game::AchievementType::PieceUpgrade, 0);
        ASSERT_NE(goal, nullptr);
        // Sets the progress to exactly the first goal's condition, in place of playing the
        // upgrades.
        game::AchievementStatus::Instance().PieceUpgrade.SetValue(goal->Condition());
        auto* achievements = OpenFromMenu<ui::AchievementPopup>("Buttons/Achievement");
        ASSERT_NE(achievements, nullptr);
        auto* row = uitest::CellOf<ui::AchievementPopupCell>(
            achievements->Grid.Get(), static_cast<int>(game::AchievementType::PieceUpgrade));
        ASSERT_NE(row, nullptr);
        // Reward and balance are read before the tap, so the check is on the difference: with 30
        // held and a reward of 20, the balance must become 50.
        const ZrResource reward = goal->Reward();
        const int64_t before = ZrResource::Value(reward.Type());
        Tap(row->EnabledButton.Get());
        EXPECT_EQ(ZrResource::Value(reward.Type()) - before, reward.Amount());
        EXPECT_EQ(game::AchievementModel::Level(game::AchievementType::PieceUpgrade), 1);
        ASSERT_NO_FATAL_FAILURE(CloseTopmost());

        // The day's attendance, then the premium bought in the store and its day taken.
        ASSERT_TRUE(MenuButton("Attendance")->ActiveSelf()) << "the server clock shows the button";
        EXPECT_TRUE(menu->AttendanceNoti->ActiveSelf());
        auto* attendance = OpenFromMenu<ui::AttendancePopup>("Attendance");
        ASSERT_NE(attendance, nullptr);
        Tap(Child(attendance->gameObject(), "Window/FreeButton"));
        EXPECT_TRUE(game::AttendanceModel::GetRewardStatus(true, 0));
        // The same button has two roles: this tap buys the premium attendance, and the later one,
        // once it is owned, takes the day's premium reward.
        Tap(Child(attendance->gameObject(), "Window/PremiumButton"));
        ASSERT_TRUE(FramesUntil(
            *runtime, [] { return game::AttendanceModel::PremiumPurchased(); }, kStep));
        Wait(0.5f);
        ASSERT_NO_FATAL_FAILURE(CloseAbove<ui::AttendancePopup>());
        attendance = ui::AttendancePopup::Instance();
        ASSERT_NE(attendance, nullptr);
        Tap(Child(attendance->gameObject(), "Window/PremiumButton"));
        EXPECT_TRUE(game::AttendanceModel::GetRewardStatus(false, 0));
        ASSERT_NO_FATAL_FAILURE(CloseTopmost());
        EXPECT_FALSE(menu->AttendanceNoti->ActiveSelf()) << "nothing more to take today";

        // The battle pass: the free reward of the first level, then the pass bought and its
        // premium rewards taken.
        game::BattlePassModel::ConditionTarget(ProductTypes::BattlePass1)
            ->SetValue((*game::BattlePassModel::Conditions(ProductTypes::BattlePass1))[0].Value());
        // The pass's progress was written straight into the model, so the menu is refreshed before
        // its notice is read.
        menu->UpdateInfo();
        EXPECT_TRUE(menu->BattlePassNoti->ActiveSelf());
        auto* pass = OpenFromMenu<ui::BattlePassPopup>("BattlePass");
        ASSERT_NE(pass, nullptr);
        Tap(Child(pass->gameObject(), "Window/TakeButton"));
        Wait(0.5f);
        // The reward popup lies over the pass and has to be closed before the pass's other buttons
        // are tapped.
        ASSERT_NE(Topmost<ui::BattlePassRewardTakenPopup>(), nullptr);
        ASSERT_NO_FATAL_FAILURE(CloseTopmost());
        EXPECT_EQ(game::BattlePassModel::FreeRewardTakenIndex(ProductTypes::BattlePass1)->Value(), 0);
        Tap(Child(pass->gameObject(), "Window/PremiumButton"));
        Wait(0.5f);
        ui::BattlePassGuidePopup* guide = ui::BattlePassGuidePopup::Instance();
        ASSERT_NE(guide, nullptr);
        Tap(Child(guide->gameObject(), "Window/BuyButton"));
        ASSERT_TRUE(FramesUntil(
            *runtime, [] { return ui::BattlePassGuidePopup::Instance() == nullptr; }, kStep))
            << "the grant closes the guide";
        Wait(0.5f);
        ASSERT_NO_FATAL_FAILURE(CloseAbove<ui::BattlePassPopup>());
        // The free reward is already taken, so this second tap on the same button is for the
        // premium one.
        Tap(Child(pass->gameObject(), "Window/TakeButton"));
        Wait(0.5f);
        EXPECT_EQ(game::BattlePassModel::PremiumRewardTakenIndex(ProductTypes::BattlePass1)->Value(), 0);
        // Two closes: first the popup of the reward just taken, then the pass itself.
        ASSERT_NO_FATAL_FAILURE(CloseTopmost());
        ASSERT_NO_FATAL_FAILURE(CloseTopmost());
        EXPECT_FALSE(menu->BattlePassNoti->ActiveSelf());

        // A daily mission: the easy dungeon taps reached.
        const int32_t taps =
            game::DailyMissionModel::GetCondition(game::DailyMissionType::MonsterTouch, true);
        // The progress array and the popup's cells are both indexed by the mission type's number.
        game::CommonStatus::Instance()
            .DailyMissionProgress[static_cast<size_t>(game::DailyMissionType::MonsterTouch)]
            .SetValue(taps);
        auto* missions = OpenFromMenu<ui::DailyMissionPopup>("DailyMission");
        ASSERT_NE(missions, nullptr);
        auto* mission = uitest::CellOf<ui::DailyMissionPopupCell>(
            missions->Grid.Get(), static_cast<int>(game::DailyMissionType::MonsterTouch));
        ASSERT_NE(mission, nullptr);
        Tap(mission->CanTake.Get());
        EXPECT_TRUE(mission->Taken->ActiveSelf());
        ASSERT_NO_FATAL_FAILURE(CloseTopmost());

        // The free-reward notice with a video ready; a watched video pays, a skipped one not.
        ASSERT_TRUE(FramesUntil(
            *runtime, [] { return game::AdsManager::Instance()->CanShowAd(); }, kStep));
        Wait(0.1f);
        EXPECT_TRUE(menu->FreeChargeNoti->ActiveSelf()) << "a video generator waits";
        auto* generators = OpenFromMenu<ui::FreeGeneratorPopup>("FreeGenerate");
        ASSERT_NE(generators, nullptr);
        // Both video checks measure from this one balance. With an amount of 10, the difference is
        // 10 after the watched video and must still be 10, not 20, after the skipped one.
        const int64_t gems = ZrResource::Value(ZrResourceTypes::Gem);
        const int64_t amount = game::FreeGenerateModel::Get(4)->Reward().Amount();
        Tap(generators->VideoCells[0]->EnabledButton.Get());
        Wait(0.5f);
        ASSERT_NO_FATAL_FAILURE(AnswerYes());
        // Runs past the video's full length by a second, leaving time for its result to arrive.
        Wait(static_cast<float>(DesktopAdStandIns::kVideoSeconds) + 1.0f);
        EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gem) - gems, amount) << "a watched video pays";
        // Every source is set to skip, so it does not matter which of them plays the next video.
        for (auto source : {DesktopAdStandIns::Source::Primary, DesktopAdStandIns::Source::Secondary,
                            DesktopAdStandIns::Source::Engine}) {
            ads.SetMode(source, DesktopAdStandIns::Mode::Skip);
        }
        // Moves the last take into the past so that the generator can be used again at once; Tap
        // needs its button active.
        game::CommonStatus::Instance().FreeGenerateDatas[4].LastTime.Sub(600);
        Wait(0.5f);
        Tap(generators->VideoCells[0]->EnabledButton.Get());
        Wait(0.5f);
        ASSERT_NO_FATAL_FAILURE(AnswerYes());
        Wait(static_cast<float>(DesktopAdStandIns::kVideoSeconds) + 1.0f);
        EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gem) - gems, amount) << "a skipped video pays nothing";
        ASSERT_NO_FATAL_FAILURE(CloseTopmost());

        // Every video generator waiting: the notice goes out.
        for (int32_t kind = game::FreeGenerateModel::VideoStart; kind < game::FreeGenerateModel::VideoEnd;
             ++kind) {
            game::FreeGenerateDataSet& set =
                game::CommonStatus::Instance().FreeGenerateDatas[static_cast<size_t>(kind)];
            set.Mark();
            // Raises an unused generator's count from 0 to 1 but leaves a higher one alone, so the
            // count from the watched video stays as it was for the snapshot.
            set.GeneratedCount.SetValue(std::max(1, set.GeneratedCount.Value()));
        }
        Wait(0.1f);
        EXPECT_FALSE(menu->FreeChargeNoti->ActiveSelf());

        // Taken after the last change and before the save, so what is compared later is exactly
        // what was saved.
        paid = Paid::Now();
        ASSERT_TRUE(screen.game.Data()->SaveData(true));
        runtime->SetApplicationPause(true);
    }
    // Both runs share one process, so static state has to be cleared by hand. A sign-in flag left
    // true would let the second run's sign-in check pass without a new sign-in.
    framework::ZrUtil::UseBridge(nullptr);
    framework::SocialManager::SignedIn = false;
    framework::SocialManager::SignInRequestFinished = false;
    known_save_state::ResetAll();
    // Proves that the reset worked; otherwise the final comparison could pass on values still in
    // memory.
    ASSERT_NE(Paid::Now(), paid) << "the records were forgotten";
    {
        engine::Runtime engineRun;
        runtime = &engineRun;
        // The same folder and server address as before, with a new engine and client.
        testing_support::SignedInMainScreen screen(env.folder.Path(), server.BaseUrl());
        ASSERT_NO_FATAL_FAILURE(ShowMainScreen(screen));
        EXPECT_EQ(Paid::Now(), paid) << "the page holds what the popups paid";
        runtime->SetApplicationPause(true);
    }
}

}  // namespace
