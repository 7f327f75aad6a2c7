// The rank banners on their hosts: the rank line with its coloured change, the dungeon's banner
// shown at once with its 3 s stay, the lobbies' banners kept for the lobby's next Show and shown
// once, and changes for a lobby never made dropped.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/game_object.h"
#include "framework/json/zr_json.h"
#include "framework/session/social_manager.h"
#include "game/battle/common/ranking_model.h"
#include "game/battle/raid/world_raid_context.h"
#include "game/ports/ranking_port.h"
#include "screens/raid/world_raid_lobby_layout.h"
#include "screens/raid/world_raid_view_controller.h"
#include "screens/ranking/dungeon_rank_banner.h"
#include "screens/ranking/lobby_rank_banner.h"
#include "screens/ranking/rank_banner_line.h"
#include "screens/ranking/ranking_banners.h"
#include "tests/screens/towers/tower_lobby_fixture.h"

namespace screenstest {
namespace {

using screens::DungeonRankBanner;
using screens::LobbyRankBanner;
using State = DungeonRankBanner::State;

// A ranking reply of the periodic score post with the player's entry of one ranking.
void RankingReply(const char* type, int32_t rank) {
    const std::string text =
        std::string(R"({"result":0,"ranking":{")") + type + R"(":{"rank":)" + std::to_string(rank) + "}}}";
    game::RankingModel::HandleScoreResult(framework::ZrJson::ParseJson(text).get(), nullptr);
}

// Signed in to the game services, the rankings as a new run has them.
class SignedInRankings {
public:
    SignedInRankings() {
        game::RankingModel::ResetRun();
        framework::SocialManager::SignedIn = true;
    }
    ~SignedInRankings() {
        framework::SocialManager::SignedIn = false;
        game::RankingModel::ResetRun();
    }
};

class RankLineTest : public ScreensFixture {};

TEST_F(RankLineTest, AClimbIsRedWithAnUpArrowAndAFallBlueWithADownArrow) {
    struct Case {
        int32_t rank;
        int32_t diff;
        const char* line;
    };
    const Case cases[] = {
        {5, 3, "Rank 5 [FF0000]3▲[-]"},
        {12, -2, "Rank 12 [00A2FF]2▼[-]"},
        {4, 0, "Rank 4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screens::RankBannerLine(c.rank, c.diff), c.line) << c.rank << " " << c.diff;
    }
}

class DungeonRankBannerTest : public MainScreenFixture {
protected:
    static DungeonRankBanner* Banner() { return DungeonRankBanner::Instance(); }
    static std::string Line() { return Banner()->Rank->Text(); }

    SignedInRankings rankings;
};

TEST_F(DungeonRankBannerTest, AFallShowsAtOnceAndAChangeDuringTheStayRestartsTheThreeSeconds) {
    Start();
    ASSERT_NE(Banner(), nullptr);
    RankingReply("dungeon", 100);
    Frame();
    EXPECT_EQ(Banner()->CurrentState(), State::Hidden) << "the first entry has nothing to compare";
    EXPECT_FALSE(Banner()->BGPanel->ActiveSelf());

    RankingReply("dungeon", 102);
    EXPECT_EQ(Banner()->CurrentState(), State::Appearing);
    EXPECT_TRUE(Banner()->BGPanel->ActiveSelf());
    EXPECT_EQ(Line(), "Rank 102 [00A2FF]2▼[-]");
    Seconds(1.0f);
    ASSERT_EQ(Banner()->CurrentState(), State::Waiting);

    // Two seconds after the pulse began, a climb: the line changes and the stay starts over.
    Seconds(1.0f);
    RankingReply("dungeon", 99);
    EXPECT_EQ(Banner()->CurrentState(), State::RankingTween);
    EXPECT_EQ(Line(), "Rank 99 [FF0000]3▲[-]");
    Seconds(2.5f);
    EXPECT_EQ(Banner()->CurrentState(), State::Waiting) << "4.5 s after the first pulse it still stays";
    Seconds(0.7f);
    EXPECT_EQ(Banner()->CurrentState(), State::Hiding);

    // A change while it slides out slides it in again from its start.
    RankingReply("dungeon", 98);
    EXPECT_EQ(Banner()->CurrentState(), State::Appearing);
    EXPECT_EQ(Banner()->BGPanel->transform()->LocalPosition().x, Banner()->AppearTween->from.x);
    Seconds(5.0f);
    EXPECT_EQ(Banner()->CurrentState(), State::Hidden);
    EXPECT_FALSE(Banner()->BGPanel->ActiveSelf());
}

TEST_F(DungeonRankBannerTest, NoBannerWithoutTheServicesSignInOrOnAnotherScreen) {
    Start();
    RankingReply("dungeon", 100);
    framework::SocialManager::SignedIn = false;
    RankingReply("dungeon", 90);
    EXPECT_EQ(Banner()->CurrentState(), State::Hidden);
    framework::SocialManager::SignedIn = true;
    ASSERT_TRUE(screens::ScreenChanger::EnterTower());
    Seconds(1.0f);
    RankingReply("dungeon", 80);
    EXPECT_EQ(Banner()->CurrentState(), State::Hidden);
}

class TowerRankBannerTest : public TowerLobbyFixture {
protected:
    SignedInRankings rankings;
};

TEST_F(TowerRankBannerTest, AChangeInTheTowerShowsOnceAtTheLobbysNextShow) {
    Start();
    // Before the lobby was ever shown the change has nowhere to wait.
    RankingReply("top", 20);
    game::RankingPort::Current().KeepTowerRankingUpdate(15, 5);
    Change(&screens::ScreenChanger::EnterTower);
    screens::TrainingTowerViewController* lobby = Training();
    ASSERT_NE(lobby, nullptr);
    LobbyRankBanner* banner = lobby->RankingUpdate.Get();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->gameObject()->ActiveSelf()) << "a change for a lobby not yet made is dropped";

    RankingReply("top", 23);
    EXPECT_FALSE(banner->gameObject()->ActiveSelf()) << "kept for the next Show";
    ASSERT_TRUE(lobby->RankingUpdateAction);
    Change(&screens::ScreenChanger::ExitTower);
    Change(&screens::ScreenChanger::EnterTower);
    EXPECT_TRUE(banner->gameObject()->ActiveSelf());
    EXPECT_EQ(banner->Rank->Text(), "Rank 23 [00A2FF]3▼[-]");
    EXPECT_FALSE(lobby->RankingUpdateAction);
    EXPECT_TRUE(Until([banner] { return !banner->gameObject()->ActiveSelf(); }, 3.0f))
        << "the banner leaves once its run ends";
    EXPECT_EQ(banner->BGPanel->transform()->LocalScale().x, banner->AppearTween->from.x)
        << "put back for the next run";

    Change(&screens::ScreenChanger::ExitTower);
    Change(&screens::ScreenChanger::EnterTower);
    EXPECT_FALSE(banner->gameObject()->ActiveSelf()) << "shown once";
}

class RaidRankBannerTest : public ScreensFixture {
protected:
    RaidRankBannerTest() {
        holder = engine::GameObject::Create("Holder");
        holder->AddComponent<screens::RankingBanners>();
        lobby = screens::BuildWorldRaidLobby(holder, nullptr);
    }

    static std::shared_ptr<game::WorldRaidContext> Context() {
        auto context = std::make_shared<game::WorldRaidContext>();
        context->Update(*framework::ZrJson::ParseJson(R"({"raid_type": 0, "ranking": 4})"));
        return context;
    }

    engine::GameObject* holder = nullptr;
    screens::WorldRaidViewController* lobby = nullptr;
};

TEST_F(RaidRankBannerTest, TheRaidLobbyShowsTheKeptClimbAtItsNextShowAndANewerOneWins) {
    game::RankingPort::Current().KeepRaidRankingUpdate(9, 1);
    lobby->Show(Context());
    LobbyRankBanner* banner = lobby->RankingUpdate.Get();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->gameObject()->ActiveSelf()) << "a change for a lobby not yet made is dropped";

    game::RankingPort::Current().KeepRaidRankingUpdate(8, 1);
    game::RankingPort::Current().KeepRaidRankingUpdate(4, 3);
    lobby->Show(Context());
    EXPECT_TRUE(banner->gameObject()->ActiveSelf());
    EXPECT_EQ(banner->Rank->Text(), "Rank 4 [FF0000]3▲[-]");
    EXPECT_EQ(banner->ShownDiff(), 3);
    // A second Show during the run only grows it in again.
    Seconds(0.3f);
    lobby->Show(Context());
    EXPECT_TRUE(banner->gameObject()->ActiveSelf());
    EXPECT_TRUE(Until([banner] { return !banner->gameObject()->ActiveSelf(); }, 3.0f));

    // Leaving the lobby while a banner runs puts it away: the next visit shows none.
    game::RankingPort::Current().KeepRaidRankingUpdate(3, 1);
    lobby->Show(Context());
    ASSERT_TRUE(banner->gameObject()->ActiveSelf());
    lobby->CleanUp();
    EXPECT_FALSE(banner->gameObject()->ActiveSelf());
    lobby->Show(Context());
    EXPECT_FALSE(banner->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace screenstest
