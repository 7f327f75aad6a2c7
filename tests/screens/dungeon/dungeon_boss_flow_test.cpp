// A boss played through the dungeon screen by clicks: the booking button books it, the heroes
// fight and win, the reward popup opens over the dungeon, the back key leaves it open and a
// click on a reward pays it once and closes it.

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/achievement_status.h"
#include "screens/dungeon/dungeon_boss_book_button.h"
#include "tests/screens/dungeon/dungeon_screen_fixture.h"
#include "ui/dungeon/dungeon_boss_reward_popup.h"
#include "ui/popup/popup_manager.h"

namespace screenstest {
namespace {

TEST_F(DungeonScreenTest, ABossBookedByAClickIsFoughtWonAndItsPickedRewardPaidOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    game::CommonStatus& status = game::CommonStatus::Instance();
    game::DungeonBattleModel& dungeon = game::BattleModel::Dungeon();
    game::AchievementStatus& achievements = game::AchievementStatus::Instance();

    // The boss floor reached: the button offers the booking, and a click books.
    status.DungeonFloor.SetValue(99);
    Frames(5);
    Tap(screen.bookButton->Collider->gameObject());
    ASSERT_TRUE(dungeon.BossBooked);
    // The fresh heroes fight the boss of the second floor.
    status.DungeonFloor.SetValue(1);

    ASSERT_TRUE(Until([&] { return dungeon.IsBossBattle(); }, 300.0f, 1.0f / 30.0f));
    EXPECT_TRUE(screen.view->BossBattleEffect->ActiveSelf());
    EXPECT_FALSE(screen.bookButton->Collider->Enabled()) << "no booking during the boss stage";
    ASSERT_TRUE(Until([&] { return achievements.BossMonsterKill.Value() == 1; }, 600.0f, 1.0f / 30.0f));
    EXPECT_FALSE(screen.view->BossBattleEffect->ActiveSelf());
    EXPECT_TRUE(screen.bookButton->Collider->Enabled());

    ASSERT_TRUE(Until([] { return ui::DungeonBossRewardPopup::Instance() != nullptr; }, 2.0f));
    ui::DungeonBossRewardPopup* popup = ui::DungeonBossRewardPopup::Instance();
    Frames(30);
    ui::PopupManager::Instance()->AndroidBackKeyPopupCheck();
    Frames(30);
    ASSERT_EQ(ui::DungeonBossRewardPopup::Instance(), popup) << "the back key does not close it";

    const std::optional<game::ZrResource> offered = popup->Rewards[0]->Reward().GetReward();
    ASSERT_TRUE(offered);
    const int64_t before = game::ZrResource::Value(offered->Type());
    engine::GameObject* take =
        popup->gameObject()->transform()->Find("Window/Reward0/TakeButton")->gameObject();
    Tap(take);
    EXPECT_GE(game::ZrResource::Value(offered->Type()), before + offered->Amount());
    const int64_t paid = game::ZrResource::Value(offered->Type());
    ui::DungeonBossRewardPopup::RewardTaken(0);
    EXPECT_EQ(game::DungeonBossRewardOffer::WaitingOffers(), 0);
    ASSERT_TRUE(Until([] { return ui::DungeonBossRewardPopup::Instance() == nullptr; }, 2.0f));
    Frames(30);
    EXPECT_TRUE(ui::PopupManager::Instance()->Popups().empty());
    if (offered->Type() != game::ZrResourceTypes::Gold) {
        EXPECT_EQ(game::ZrResource::Value(offered->Type()), paid) << "paid once";
    }
}

}  // namespace
}  // namespace screenstest
