// The main menu over a loaded game: its locks follow the tutorial and the guide missions, its
// notices light and clear with the models, folding moves the achievement notice, and the
// automatic-reward button never leaves its overlay up for good; the ranking button opens the
// rankings.

#include <gtest/gtest.h>

#include "framework/json/zr_json.h"
#include "framework/text/text_manager.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_game_modes.h"
#include "game/battle/common/ranking_model.h"
#include "game/battle/store_upgrade_status.h"
#include "game/battle/storeupgrade/store_upgrade_model.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/guide_mission_status.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/units/hero_store_status.h"
#include "screens/menu/guide_mission_view.h"
#include "screens/menu/main_menu_layout.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "ui/popup/toast_popup.h"
#include "ui/popups/ranking_popup.h"
#include "ui/popups/shop_popup.h"
#include "ui/widgets/loading_notification.h"

namespace {

using game::ZrResourceTypes;
using screens::MainMenu;

class MainMenuTest : public screenstest::MainScreenFixture {
protected:
    static engine::GameObject* Button(const char* path) {
        engine::Transform* found = Menu()->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // The text of the toast a tap on the button showed, or "" when none showed.
    std::string ToastAfterTapping(const char* path) {
        ui::ToastPopup::ForceClose();
        Frames(30);
        engine::GameObject* button = Button(path);
        EXPECT_NE(button, nullptr) << path;
        if (button == nullptr) {
            return {};
        }
        Tap(button);
        return ui::ToastPopup::LastToast() != nullptr ? ui::ToastPopup::LastMessage() : "";
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveSelf();
    }
};

TEST_F(MainMenuTest, DuringTheTutorialOnlyTheWorldButtonAnswersAndAfterItTheLocksFollowTheGuideMissions) {
    Start(false);
    game::TutorialModel::SetState(game::TutorialState::Start);
    EXPECT_EQ(ToastAfterTapping("Buttons/Tower"), "");
    EXPECT_EQ(ToastAfterTapping("Shop"), "");
    EXPECT_EQ(ToastAfterTapping("Buttons/World"), framework::TextManager::Get("LimitedByDungeonFloor", 150));

    game::TutorialModel::SetState(game::TutorialState::NumberOfStates);
    // The tutorial hid the top row while it ran; its end shows it again.
    Menu()->SetVisibleTopMenus(true);
    game::GuideMissionStatus::Instance().CurrentMission.SetValue(0);
    Menu()->UpdateInfo();
    EXPECT_TRUE(Shown(Menu()->ChallengeTowerLimit));
    EXPECT_TRUE(Shown(Menu()->RaidLimit));
    EXPECT_FALSE(Shown(Menu()->RaidTicketPanel));
    EXPECT_EQ(Menu()->RaidTickets->Text(), "");
    EXPECT_EQ(ToastAfterTapping("Buttons/Tower"), framework::TextManager::Get("TowerOpenCondition"));
    // The shop opens without a word; the hero battle, below its dungeon floor, says where it opens.
    EXPECT_EQ(ToastAfterTapping("Shop"), "");
    Seconds(0.4f);
    ASSERT_NE(ui::ShopPopup::Instance(), nullptr);
    ui::ShopPopup::Instance()->ClosePopup();
    Seconds(0.5f);
    EXPECT_EQ(ToastAfterTapping("Buttons/HeroBattle"),
              framework::TextManager::Get("HeroBattleConditionMessage"));

    // The twelfth guide mission opens the towers, the twenty-third the raid, with 0 tickets.
    game::GuideMissionStatus::Instance().CurrentMission.SetValue(12);
    Menu()->UpdateInfo();
    EXPECT_FALSE(Shown(Menu()->ChallengeTowerLimit));
    EXPECT_TRUE(Shown(Menu()->RaidLimit));
    game::GuideMissionStatus::Instance().CurrentMission.SetValue(23);
    Menu()->UpdateInfo();
    EXPECT_FALSE(Shown(Menu()->RaidLimit));
    EXPECT_TRUE(Shown(Menu()->RaidTicketPanel));
    EXPECT_EQ(Menu()->RaidTickets->Text(), "0");
    // The raid waits for the session's switch; the war tower for its dungeon floor.
    EXPECT_EQ(ToastAfterTapping("Buttons/Raid"), framework::TextManager::Get("Preparing"));
    EXPECT_EQ(ToastAfterTapping("Buttons/WarTower"), framework::TextManager::Get("WarTowerCondition"));
    // The towers' lobbies are in the game: the button has no lock and enters the lobby.
    EXPECT_FALSE(Button("Buttons/Tower/NotYet")->ActiveSelf());
    EXPECT_EQ(ToastAfterTapping("Buttons/Tower"), "");
    Seconds(1.0f);
    EXPECT_EQ(screens::ScreenChanger::Current(), screens::ScreenStage::ChallengeTower);
    EXPECT_EQ(Button("Cheat") != nullptr, screens::IsDeveloperBuild())
        << "the cheat popup is a developer tool";
}

TEST_F(MainMenuTest, NoticesLightWithTheModelsAndClearAgain) {
    Start();
    // Draw tickets light the draw notice through the ledger; skill-book tickets do not.
    game::ZrResource::Earn(ZrResourceTypes::SkillBookTicketNormal, 3);
    EXPECT_FALSE(Shown(Menu()->GotchaNoti));
    game::ZrResource::Earn(ZrResourceTypes::PetTicketPremiumX10, 1);
    EXPECT_TRUE(Shown(Menu()->GotchaNoti));
    game::ZrResource::Consume(ZrResourceTypes::PetTicketPremiumX10, 1);
    EXPECT_FALSE(Shown(Menu()->GotchaNoti));

    // Tower keys at capacity light the key notice once the towers are open.
    game::GuideMissionStatus::Instance().CurrentMission.SetValue(12);
    game::ZrResource::Earn(ZrResourceTypes::TowerKey, 1000);
    Frames(2);
    EXPECT_TRUE(Shown(Menu()->TowerKeyMaxNoti));
    game::ZrResource::Consume(ZrResourceTypes::TowerKey, game::ZrResource::Value(ZrResourceTypes::TowerKey));
    Frames(2);
    EXPECT_FALSE(Shown(Menu()->TowerKeyMaxNoti));

    // The daily missions' notice follows the model's count; the store-skin notice until both tabs
    // were seen.
    Menu()->SetDailyMissionNoti(true);
    EXPECT_TRUE(Shown(Menu()->DailyMissionNoti));
    Menu()->SetDailyMissionNoti(false);
    EXPECT_FALSE(Shown(Menu()->DailyMissionNoti));
    EXPECT_TRUE(Shown(Menu()->HeroSkinNoti));
    game::CommonStatus::SetHeroSkinNotiC(true);
    game::CommonStatus::SetHeroSkinNotiB(true);
    Frames(2);
    EXPECT_FALSE(Shown(Menu()->HeroSkinNoti));

    // The buttons waiting for the server clock show when it arrives.
    EXPECT_FALSE(Shown(Menu()->AttendanceButton));
    Menu()->ShowServerTimeButtons();
    EXPECT_TRUE(Shown(Menu()->AttendanceButton));
    EXPECT_TRUE(Shown(Menu()->FreeGenerateButton));
}

TEST_F(MainMenuTest, TheFreeHeroBattleNoticeCountsOnlyBoughtStoresBelowTheirLastLevel) {
    Start();
    const int32_t lastLevel = game::StoreUpgradeModel::MaxLevel();
    ASSERT_GT(lastLevel, 0);
    game::CommonStatus::Instance().DungeonFloor.SetValue(
        game::CommonHeader::StoreUpgrade().Condition.Value());
    for (int32_t type = 0; type < game::StoreUpgradeStatus::NumberOfStores; ++type) {
        game::store_upgrade::Get(type)->Level.SetValue(lastLevel);
        game::store_upgrade::Get(type)->TryCount.SetValue(0);
    }
    game::HeroStoreStatus::Instance().Get(0, 0)->m_isOpened.SetValue(1);
    const auto notice = [] {
        Menu()->CheckHeroBattleNoti();
        return Shown(Menu()->HeroBattleMessagePanel) ? Menu()->HeroBattleMessage->Text() : std::string();
    };
    // Every store at its last level: no free try waits anywhere.
    EXPECT_EQ(notice(), "");
    game::store_upgrade::Get(0)->Level.SetValue(lastLevel - 1);
    EXPECT_EQ(notice(), framework::TextManager::Get("HeroBattleFreeAvailable"));
    game::store_upgrade::Get(0)->TryCount.SetValue(1);
    EXPECT_EQ(notice(), "");
}

TEST_F(MainMenuTest, FoldingSlidesTheRowAwayAndHidesTheTopRowUntilUnfolded) {
    Start();
    // Switched off (a popup took the screen), the flip button does nothing.
    game::MainMenuPort::Current().SetEnabled(false);
    Tap(Button("FlipButton"));
    EXPECT_TRUE(Menu()->IsShowing);
    game::MainMenuPort::Current().SetEnabled(true);
    ASSERT_TRUE(Menu()->IsShowing);
    Tap(Button("FlipButton"));
    EXPECT_FALSE(Menu()->IsShowing);
    EXPECT_FALSE(Button("Option")->ActiveSelf());
    Seconds(0.5f);
    EXPECT_LT(Button("Buttons")->transform()->LocalPosition().x, -1000.0f);
    Tap(Button("FlipButton"));
    EXPECT_TRUE(Menu()->IsShowing);
    EXPECT_TRUE(Button("Option")->ActiveSelf());
    Seconds(0.5f);
    EXPECT_NEAR(Button("Buttons")->transform()->LocalPosition().x, 0.0f, 1.0f);
}

TEST_F(MainMenuTest, ASecondTapOnTheAutomaticRewardWhileItRunsAddsNothingAndTheOverlayGoes) {
    Start();
    Menu()->SetAutoRewardVisible(true);
    ASSERT_TRUE(Shown(Menu()->AutoRewardButton));
    Menu()->OnTouchAutoReward();
    EXPECT_TRUE(Menu()->AutoRewardBusy());
    const int32_t shows = ui::LoadingNotification::ShowingStack();
    Menu()->OnTouchAutoReward();
    EXPECT_EQ(ui::LoadingNotification::ShowingStack(), shows) << "no second overlay for a second tap";
    // The closed port fails the request (with its retry); its end closes the overlay.
    ASSERT_TRUE(Until([] { return !Menu()->AutoRewardBusy(); }, 30.0f, 0.1f));
    EXPECT_EQ(ui::LoadingNotification::ShowingStack(), 0);
    EXPECT_FALSE(Shown(Menu()->AutoRewardButton));
}

}  // namespace

namespace {

TEST_F(MainMenuTest, TheRankingButtonOpensTheRankingsOnTheDungeonTab) {
    Start();
    game::RankingModel::ResetRun();
    EXPECT_FALSE(Button("Ranking")->ActiveSelf()) << "hidden until the player has a rank";
    game::RankingModel::HandleScoreResult(
        framework::ZrJson::ParseJson(R"({"result":0,"ranking":{"dungeon":{"rank":40}}})").get(), nullptr);
    Seconds(1.0f);
    ASSERT_TRUE(Button("Ranking")->ActiveSelf());
    TapAndSettle(Button("Ranking"));
    ui::RankingPopup* rankings = ui::RankingPopup::Instance();
    ASSERT_NE(rankings, nullptr);
    EXPECT_EQ(rankings->CurrentTab(), game::RankingType::Dungeon);
    rankings->ClosePopup();
    game::RankingModel::ResetRun();
}

}  // namespace
