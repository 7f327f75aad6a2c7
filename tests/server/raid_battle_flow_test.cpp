// The raid's lobby and battle screen in the main scene against the server on loopback: with five
// heroes opened and 15 raid tickets, the menu's raid button opens the lobby on the open dragon;
// the raid entered at x2 shows its screen with the full 60.00 s, the
// timer runs down without going below zero and keeps its last value, the result posts the score
// and shows the server's score, rank and tries with the soul stones it paid; the repeat switch
// enters the next raid by itself at x1; that raid's post, refused once the raid is over, shows "-"
// and "ScorePostFailed" and neither pays nor spends; the close button leads back to the lobby;
// in again after the raid's rewards were counted, its reward is claimed once, and a challenge
// from the lobby left by the exit question posts nothing. The exit question comes one at a time.
// A rival then beats the player's score: the next raid's post ranks the player second, the lobby
// shows the fall in its rank banner, and its rankers button lists the rival first and shows the
// rival's heroes from the server.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "battleview/raid/world_raid_battle_view.h"
#include "battleview/raid/world_raid_result.h"
#include "framework/native/zr_util.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/common/hero_serializer.h"
#include "game/battle/common/ranking_type.h"
#include "game/battle/hero.h"
#include "game/battle/raid/world_raid_battle_model.h"
#include "game/battle/raid/world_raid_model.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/items/equipment_status.h"
#include "game/progression/guide_mission_model.h"
#include "game/progression/guide_mission_status.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/session/director.h"
#include "game/units/hero_store_status.h"
#include "screens/changer/screen_changer.h"
#include "screens/loading/main_scene_loading.h"
#include "screens/menu/main_menu.h"
#include "screens/raid/world_raid_entrance_button.h"
#include "screens/raid/world_raid_view_controller.h"
#include "screens/ranking/lobby_rank_banner.h"
#include "tests/game/session/known_save_state.h"
#include "tests/server/harness/clicks.h"
#include "tests/server/harness/client_under_ui.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/raid_player.h"
#include "tests/server/harness/raid_settings.h"
#include "tests/server/harness/signed_in_flow_state.h"
#include "tests/server/harness/test_server.h"
#include "tests/support/save_test_env.h"
#include "tests/support/starting_state.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/popups/raid_reward_claim_popup.h"
#include "ui/popups/raid_reward_info_popup.h"
#include "ui/popups/ranker_stat_view.h"
#include "ui/popups/ranking_popup.h"
#include "ui/widgets/loading_notification.h"

namespace {

using battleview::WorldRaidBattleViewController;
using game::ZrResource;
using R = game::ZrResourceTypes;
using testing_support::FramesUntil;

constexpr float kStep = 0.05f;
constexpr int64_t kLength = 3600;
constexpr int64_t kCalculation = 600;
constexpr int64_t kRaid = 100000;
constexpr int64_t kStart = kRaid * kLength + 1000;
constexpr int32_t kStore = 0;
constexpr int32_t kTiers = 5;
constexpr int32_t kFloorPastEveryMode = 1000;
// A rival on the same server: its score in the purple raid and its heroes, three of tier B.
const std::string kRival = "1c7a8d4b-2e3f-4a61-9bac-1d2e3f4a5b6c";
constexpr int64_t kRivalScore = 20'000'000'000;
constexpr int32_t kRivalTier = 1;
constexpr size_t kRivalHeroes = 3;
// The raid's requests go no more often than this, on the device's own clock.
constexpr auto kRequestInterval = std::chrono::milliseconds(5100);

// The rival's hero summary: its first three heroes of tier B.
std::string RivalSummary() {
    game::HeroSummaryInput input;
    for (int32_t index = 0;
         index < game::HeroSerializer::kHeroCount && input.openedHeroes.size() < kRivalHeroes; ++index) {
        if (auto hero = game::Hero::MakeByIndex(index); hero != nullptr && hero->Tier() == kRivalTier) {
            input.openedHeroes.push_back(index);
            input.stats.push_back({kRivalTier, 1000, 20000, 1.0, 12, std::nullopt});
        }
    }
    return game::HeroSerializer::Serialize(input);
}

class RaidBattleFlowTest : public ::testing::Test {
protected:
    ~RaidBattleFlowTest() override {
        game::WorldRaidBattleModel& raid = game::BattleModel::Raid();
        raid.StopBattle();
        raid.CleanUp();
        raid.RepeatMode = false;
    }

    bool Until(const std::function<bool()>& done) { return FramesUntil(*runtime, done, kStep); }
    // The popup of the type open on top, or none.
    template <typename T>
    static T* Shown() {
        ui::PopupManager* popups = ui::PopupManager::Instance();
        if (popups == nullptr || popups->Popups().empty()) {
            return nullptr;
        }
        return popups->Popups().back()->GetComponent<T>();
    }
    static bool Settled() {
        screens::ScreenChanger* changer = screens::ScreenChanger::Instance();
        return changer != nullptr && !changer->IsChanging();
    }
    float ShownTime() const { return std::stof(view->RemainTime->Text()); }
    // Plays the battle to its end, the timer read every frame; false when it never ended.
    bool PlayToEnd(std::vector<float>& shown) {
        game::WorldRaidBattleModel& raid = game::BattleModel::Raid();
        return Until([&] {
            shown.push_back(ShownTime());
            return !raid.IsFighting;
        });
    }
    static bool LobbyShown() {
        screens::WorldRaidViewController* lobby = screens::WorldRaidViewController::Instance();
        return lobby != nullptr && lobby->gameObject()->ActiveInHierarchy() && lobby->Loby->ActiveSelf();
    }
    static engine::GameObject* Child(engine::GameObject* object, const std::string& path) {
        engine::Transform* found = object != nullptr ? object->transform()->Find(path) : nullptr;
        return found != nullptr ? found->gameObject() : nullptr;
    }
    void TapMenu(const std::string& path) {
        testing_support::ClickOn(*runtime, Child(screens::MainMenu::Instance()->gameObject(), path), kStep);
    }
    static void WaitOutRequestInterval(std::chrono::steady_clock::time_point since) {
        std::this_thread::sleep_until(since + kRequestInterval);
    }

    std::atomic<int64_t> now{kStart};
    testing_support::SaveTestEnv env;
    testing_support::TestServer server{testing_support::RaidSettings(kLength, kCalculation, now)};
    engine::Runtime* runtime = nullptr;
    testing_support::SignedInFlowState flowState;
    WorldRaidBattleViewController* view = nullptr;
};

TEST_F(RaidBattleFlowTest, ARaidIsFoughtPostedRepeatedAtX1AndARefusedPostPaysNothing) {
    engine::Runtime engineRun;
    runtime = &engineRun;
    testing_support::SignedInMainScreen screen(env.folder.Path(), server.BaseUrl());
    ASSERT_TRUE(screen.Build(*runtime));
    game::TutorialModel::SetState(game::TutorialState::NumberOfStates);
    engine::Ref<screens::MainSceneLoading>& loading = screen.loading;
    ASSERT_TRUE(Until([&] { return !loading; }));
    for (int32_t tier = 0; tier < kTiers; ++tier) {
        game::HeroStoreStatus::Instance().Get(kStore)->Open(tier);
    }
    testing_support::SetHeld(R::RaidTicket, 15);
    game::WorldRaidBattleModel& raid = game::BattleModel::Raid();

    game::CommonStatus::Instance().DungeonFloor.SetValue(kFloorPastEveryMode);
    // The raid opens with the guide missions done.
    game::GuideMissionStatus::Instance().CurrentMission.SetValue(game::GuideMissionModel::NumberOfMissions());

    // The menu's raid button: the lobby with the open red dragon, next week's purple one.
    TapMenu("Buttons/Raid");
    ASSERT_TRUE(Until([] { return Settled() && LobbyShown(); }));
    screens::WorldRaidViewController& lobby = *screens::WorldRaidViewController::Instance();
    EXPECT_EQ(lobby.SelectedType(), 0);
    EXPECT_TRUE(lobby.EnabledButton->ActiveSelf());
    EXPECT_TRUE(lobby.RaidButtons[0]->Enabled->ActiveSelf());
    EXPECT_TRUE(lobby.RaidButtons[1]->NextWeekLabel->ActiveSelf());
    EXPECT_EQ(lobby.RemainTickets->Text().substr(0, 3), "15/");
    EXPECT_FALSE(screens::MainMenu::Instance()->gameObject()->ActiveInHierarchy())
        << "no menu over the lobby";
    // The reward information opens over the lobby and closes back to it.
    testing_support::ClickOn(*runtime, lobby.Loby->transform()->Find("RewardInfoButton")->gameObject(),
                             kStep);
    ASSERT_TRUE(Until([] {
        const ui::RaidRewardInfoPopup* shown = Shown<ui::RaidRewardInfoPopup>();
        return shown != nullptr && shown->IsShowInit();
    }));
    ui::RaidRewardInfoPopup* info = Shown<ui::RaidRewardInfoPopup>();
    EXPECT_EQ(info->RankingRewards->Count(), 16);
    testing_support::ClickOn(*runtime, info->transform()->Find("Window/CloseButton")->gameObject(), kStep);
    ASSERT_TRUE(Until([] { return Shown<ui::RaidRewardInfoPopup>() == nullptr; }));
    view = WorldRaidBattleViewController::Instance();
    ASSERT_EQ(view, nullptr) << "no battle screen woken before the first raid";

    // The raid at x2: the screen shows the whole time before the fight starts.
    const auto challenged = std::chrono::steady_clock::now();
    ASSERT_TRUE(screens::ScreenChanger::EnterWorldRaidBattle(2));
    std::vector<std::string> before;
    ASSERT_TRUE(Until([&] {
        view = WorldRaidBattleViewController::Instance();
        if (view != nullptr && view->gameObject()->ActiveInHierarchy() && !raid.IsFighting) {
            before.push_back(view->RemainTime->Text());
        }
        return raid.IsFighting;
    }));
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.back(), "60.00");
    EXPECT_EQ(raid.Multiplier(), 2);
    EXPECT_TRUE(view->ExitButton->ActiveSelf());
    EXPECT_FALSE(view->Result->gameObject()->ActiveSelf());
    view->RepeatMode->Touch();
    ASSERT_TRUE(raid.RepeatMode) << "the battle's switch writes the model's flag";

    // The exit question stops time, one at a time; no plays on.
    testing_support::ClickOn(*runtime, view->ExitButton.Get(), kStep);
    ui::YesOrNoPopup* question = ui::YesOrNoPopup::Instance();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    view->ExitBattle();
    EXPECT_EQ(ui::YesOrNoPopup::Instance(), question) << "one question at a time";
    question->ClosePopup();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(raid.IsFighting);
    EXPECT_TRUE(raid.RepeatMode);

    const int64_t souls = ZrResource::Value(R::SoulStone);
    std::vector<float> shown;
    ASSERT_TRUE(PlayToEnd(shown));
    for (size_t i = 1; i < shown.size(); ++i) {
        ASSERT_LE(shown[i], shown[i - 1]) << "frame " << i;
    }
    EXPECT_GE(shown.back(), 0.0f);
    EXPECT_LT(shown.back(), 1.0f);
    const std::string last = view->RemainTime->Text();
    EXPECT_FALSE(view->ExitButton->ActiveSelf());
    EXPECT_FALSE(view->RepeatMode->gameObject()->ActiveSelf());

    // The result: recorded by the server, the souls paid.
    battleview::WorldRaidResult& result = *view->Result;
    WaitOutRequestInterval(challenged);
    ASSERT_TRUE(Until([&] { return result.PostFinished(); }));
    EXPECT_EQ(view->RemainTime->Text(), last) << "the timer keeps its last value";
    const int64_t score = raid.Logger()->GetTotalScore();
    ASSERT_GT(score, 0);
    EXPECT_EQ(result.Score->Text(),
              framework::TextManager::Get("ScorePoint", framework::Util::ToAmountString(score * 2)))
        << "the server counts the score times the multiplier";
    EXPECT_EQ(ZrResource::Value(R::RaidTicket), 5) << "ten tickets for x2";
    EXPECT_EQ(result.Ranking->Text(), "1");
    EXPECT_EQ(result.TryCount->Text(), "1");
    const int64_t paid = ZrResource::Value(R::SoulStone) - souls;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(result.RewardCoin->Text(), framework::Util::ToAmountString(paid));
    EXPECT_EQ(result.BestCats->transform()->ChildCount(),
              static_cast<int>(raid.Logger()->GetSortedScores().size()));
    EXPECT_TRUE(result.CloseButton->ActiveSelf());
    EXPECT_TRUE(result.RepeatMode->Value()) << "5 tickets left for x1";
    EXPECT_FALSE(result.RemainTime->Text().empty()) << "the time left until the raid ends";

    // The countdown enters the next raid at x1 whatever the last multiplier.
    const auto repeated = std::chrono::steady_clock::now();
    ASSERT_TRUE(Until([&] { return raid.IsFighting; }));
    EXPECT_EQ(raid.Multiplier(), 1);
    EXPECT_FALSE(result.gameObject()->ActiveSelf());
    view->RepeatMode->Touch();
    ASSERT_FALSE(raid.RepeatMode);

    // The raid ends and its rewards are counted while this battle runs: the post is refused.
    now = (kRaid + 1) * kLength + kCalculation + 5;
    const int64_t soulsBefore = ZrResource::Value(R::SoulStone);
    shown.clear();
    ASSERT_TRUE(PlayToEnd(shown));
    WaitOutRequestInterval(repeated);
    ASSERT_TRUE(Until([&] { return result.PostFinished(); }));
    for (const engine::Ref<engine::Label>& line : {result.Score, result.Ranking, result.TryCount}) {
        EXPECT_EQ(line->Text(), "-");
    }
    EXPECT_EQ(result.RewardCoin->Text(), "-");
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("ScorePostFailed"));
    EXPECT_EQ(ZrResource::Value(R::SoulStone), soulsBefore) << "nothing paid";
    EXPECT_EQ(ZrResource::Value(R::RaidTicket), 5) << "nor spent";
    EXPECT_TRUE(result.RepeatMode->gameObject()->ActiveSelf());
    EXPECT_FALSE(result.RepeatMode->Value());

    testing_support::ClickOn(*runtime, result.CloseButton.Get(), kStep);
    ASSERT_TRUE(Until([&] { return Settled() && !view->gameObject()->ActiveSelf(); }));
    EXPECT_TRUE(LobbyShown()) << "back in the lobby";

    // Back in the village and in again: the ended red raid's reward is claimed once.
    testing_support::ClickOn(*runtime, Child(lobby.gameObject(), "Loby/ExitButton"), kStep);
    ASSERT_TRUE(Until([] { return Settled() && !LobbyShown(); }));
    EXPECT_TRUE(screens::MainMenu::Instance()->gameObject()->ActiveInHierarchy()) << "the menu back";
    // The raid's state is asked anew (within its interval the last answer is kept).
    game::WorldRaidModel::ForgetInfoStamp();
    TapMenu("Buttons/Raid");
    ASSERT_TRUE(Until([] { return Settled() && LobbyShown(); }));
    EXPECT_EQ(lobby.SelectedType(), 1) << "the purple dragon's week";
    screens::WorldRaidEntranceButton& red = *lobby.RaidButtons[0];
    ASSERT_TRUE(red.TakeRewardButton->ActiveSelf());
    const int64_t gems = ZrResource::Value(R::Gem);
    const int32_t overlays = ui::LoadingNotification::ShowingStack();
    testing_support::ClickOn(*runtime, red.TakeRewardButton.Get(), kStep);
    red.OnTouchTakeReward();
    EXPECT_LE(ui::LoadingNotification::ShowingStack(), overlays + 1) << "one claim at a time";
    ASSERT_TRUE(Until([&] { return !red.IsRequesting(); }));
    EXPECT_GT(ZrResource::Value(R::Gem), gems) << "the rank's gems";
    const int64_t gemsPaid = ZrResource::Value(R::Gem);
    EXPECT_FALSE(red.Enabled->ActiveSelf());
    red.OnTouchTakeReward();
    EXPECT_FALSE(red.IsRequesting()) << "nothing left to claim";
    EXPECT_EQ(ZrResource::Value(R::Gem), gemsPaid);
    // The claim's popup shows what was paid; closing it pays nothing more.
    ASSERT_TRUE(Until([] {
        const ui::RaidRewardClaimPopup* shown = ui::RaidRewardClaimPopup::Showing();
        return Settled() && shown != nullptr && shown->IsShowInit();
    }));
    ui::RaidRewardClaimPopup* claimed = ui::RaidRewardClaimPopup::Showing();
    EXPECT_EQ(claimed->RaidTypeImage->SpriteName(), "ui_raid_button_0");
    EXPECT_EQ(claimed->RankingGem->Text(), framework::Util::ToAmountString(gemsPaid - gems));
    testing_support::ClickOn(
        *runtime, claimed->gameObject()->transform()->Find("Window/OkButton")->gameObject(), kStep);
    ASSERT_TRUE(Until([] { return Settled() && ui::RaidRewardClaimPopup::Showing() == nullptr; }));
    EXPECT_EQ(ZrResource::Value(R::Gem), gemsPaid);

    // The lobby's challenge at x1; leaving it by the exit question posts nothing.
    const int32_t tries = game::WorldRaidModel::Context()->TryCount;
    WaitOutRequestInterval(repeated);
    // Counted from here: the dungeon, running in the village meanwhile, may have dropped a ticket.
    const int64_t tickets = ZrResource::Value(R::RaidTicket);
    ASSERT_TRUE(lobby.EnabledButton->ActiveSelf());
    const auto left = std::chrono::steady_clock::now();
    testing_support::ClickOn(*runtime, lobby.EnabledButton.Get(), kStep);
    ASSERT_TRUE(Until([&] { return raid.IsFighting; }))
        << "last toast \"" << ui::ToastPopup::LastMessage() << "\", tickets "
        << ZrResource::Value(R::RaidTicket) << ", equipment bag full "
        << game::EquipmentStatus::InventoryIsFull() << ", changing " << !Settled();
    EXPECT_EQ(raid.Multiplier(), 1);
    EXPECT_FALSE(lobby.Loby->ActiveSelf()) << "the battle over the lobby's group";
    view->ExitBattle();
    ASSERT_NE(ui::YesOrNoPopup::Instance(), nullptr);
    ui::YesOrNoPopup::Instance()->OnTouchYes();
    EXPECT_FALSE(raid.IsFighting);
    ASSERT_TRUE(Until([] { return Settled() && LobbyShown(); }));
    EXPECT_FALSE(view->gameObject()->ActiveSelf());
    EXPECT_FALSE(result.gameObject()->ActiveSelf()) << "no result";
    EXPECT_EQ(ZrResource::Value(R::RaidTicket), tickets) << "nothing posted, nothing spent";
    EXPECT_EQ(game::WorldRaidModel::Context()->TryCount, tries);

    // A rival beats the player in this raid and has its heroes on the boards.
    testing_support::OtherPlayer rival(server, kRival);
    ASSERT_TRUE(rival.SignIn());
    ASSERT_EQ(rival.UploadSummary(RivalSummary()), 0);
    ASSERT_EQ(rival.PostRaidScore(kRivalScore), 0);
    ASSERT_TRUE(framework::SocialManager::SignedIn) << "rank banners need the game services";

    // The player's next raid is ranked second: the fall shows at the lobby's next Show.
    WaitOutRequestInterval(left);
    testing_support::ClickOn(*runtime, lobby.EnabledButton.Get(), kStep);
    ASSERT_TRUE(Until([&] { return raid.IsFighting; }));
    const auto fought = std::chrono::steady_clock::now();
    shown.clear();
    ASSERT_TRUE(PlayToEnd(shown));
    WaitOutRequestInterval(fought);
    ASSERT_TRUE(Until([&] { return result.PostFinished(); }));
    EXPECT_EQ(result.Ranking->Text(), "2");
    screens::LobbyRankBanner& banner = *lobby.RankingUpdate;
    EXPECT_FALSE(banner.gameObject()->ActiveInHierarchy()) << "kept for the lobby";
    testing_support::ClickOn(*runtime, result.CloseButton.Get(), kStep);
    ASSERT_TRUE(Until([&] { return Settled() && LobbyShown(); }));
    EXPECT_TRUE(banner.gameObject()->ActiveInHierarchy());
    EXPECT_EQ(banner.Rank->Text(), framework::TextManager::Get("Rank", 2) + " [00A2FF]1▼[-]");
    ASSERT_TRUE(Until([&] { return !banner.gameObject()->ActiveSelf(); })) << "and leaves";

    // The rankers button: the raid's rankers, the rival first; its heroes fetched and shown.
    testing_support::ClickOn(*runtime, Child(lobby.gameObject(), "Loby/RankersButton"), kStep);
    ASSERT_TRUE(Until([] { return ui::RankingPopup::Instance() != nullptr; }));
    ui::RankingPopup& rankings = *ui::RankingPopup::Instance();
    EXPECT_EQ(rankings.CurrentTab(), game::RankingType::Raid);
    ui::RankingPopupCell* first = nullptr;
    rankings.Grid->IterateAction<ui::RankingPopupCell>([&first](ui::RankingPopupCell& cell) {
        const auto* data = dynamic_cast<const ui::RankingPopupCellData*>(cell.Data());
        if (data != nullptr && data->Rank() == 1) {
            first = &cell;
        }
    });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Score->Text(),
              framework::TextManager::Get("ScorePoint", framework::Util::ToAmountString(kRivalScore)));
    testing_support::ClickOn(*runtime, Child(first->gameObject(), "Content/DetailButton"), kStep);
    ui::RankerStatView& heroes = *rankings.StatView;
    ASSERT_TRUE(Until([&] { return heroes.gameObject()->ActiveSelf(); }));
    ui::RankerStatPopupCell* tierB = nullptr;
    heroes.Grid->IterateAction<ui::RankerStatPopupCell>([&tierB](ui::RankerStatPopupCell& row) {
        if (row.ShownTier() == kRivalTier) {
            tierB = &row;
        }
    });
    ASSERT_NE(tierB, nullptr);
    ASSERT_EQ(tierB->FigureCount(), kRivalHeroes);
    for (game::HeroUnitViewPort* figure : tierB->Figures()) {
        ASSERT_NE(figure, nullptr) << "a figure on a pooled skeleton";
        EXPECT_EQ(figure->Parent(), tierB->Area->transform());
    }
    testing_support::ClickOn(*runtime, Child(rankings.gameObject(), "Window/CloseButton"), kStep);
    EXPECT_TRUE(Until([] { return ui::RankingPopup::Instance() == nullptr; }));
}

}  // namespace
