// The raid's ways in wait for the raid server on the real clock, here a stand-in advanced 10 ms a
// frame while the entrance runs: the lobby keeps the screen black until the raid's state comes or
// 15 s have passed, and an answer after that is ignored; the battle's entry has 5 s in all for
// the last score's confirmation and its challenge, and builds nothing on an answer that comes
// later.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battleview/raid/world_raid_battle_view.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/dungeon/dungeon_hide_reward_model.h"
#include "game/core/sound_manager.h"
#include "game/progression/buff_model.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/hero_generator.h"
#include "screens/changer/mode_screens.h"
#include "screens/changer/raid_transitions.h"
#include "screens/changer/screen_changer_layout.h"
#include "screens/raid/raid_screen_links.h"
#include "screens/raid/world_raid_view_controller.h"
#include "screens/scene/scene_root.h"
#include "tests/screens/screens_fixture.h"

namespace {

using game::RaidServerResponse;
using game::ScreenStage;
using screens::ScreenChanger;

// At this step the lobby's 15 s take about 1500 frames and the battle entry's 5 s about 500, both
// well below PlayChange's limit of 5000.
constexpr double kClockStep = 0.01;

// Builds the changer on a bare scene root and plays the raid server itself. A test sets answerAt,
// response and confirmUntil, starts a change and lets PlayChange move the clock.
class RaidChangesTest : public screenstest::ScreensFixture {
protected:
    RaidChangesTest() {
        sceneRoot = screens::MakeSceneRoot("MainScene");
        changer = screens::BuildScreenChanger(*sceneRoot);
        screens::ModeScreens& modes = screens::ModeScreens::Instance();
        installed += modes.showRaidLobby.Install([this](auto) { steps.push_back("lobby"); });
        installed += modes.prepareRaidBattle.Install([this](int32_t) {
            steps.push_back("battle built");
            return true;
        });
        installed += modes.startRaidBattle.Install([this] { steps.push_back("battle starts"); });
        // Both ways in share one clock and one server, and both kinds of request end in Ask, so
        // pending and asked serve either of them.
        for (screens::RaidExchange* exchange :
             {&changer->transitions.villageToRaid->exchange, &changer->transitions.raidEnter->exchange}) {
            exchange->realClock = [this] { return now; };
            exchange->requestInfo = [this](game::WorldRaidModel::ContextCallback cb) { Ask(std::move(cb)); };
            exchange->tryChallenge = [this](game::WorldRaidModel::ContextCallback cb) { Ask(std::move(cb)); };
            // The confirmation counts as running until the clock reaches confirmUntil; with 0.0 it
            // is over from the start.
            exchange->confirmRequesting = [this] { return now < confirmUntil; };
        }
        game::CommonStatus::SetBGM(true);
        game::SoundManager::Instance().PlayMainBGM();
        Frame();
    }
    // These switches are static and a test can end with the raid still entered, so they are set
    // back for whichever test runs next.
    ~RaidChangesTest() override {
        game::HeroGenerator::Active = true;
        game::BuffModel::SetActive(true);
        game::DungeonDecoModel::IsActive = true;
        game::BattleModel::Dungeon().SetActive(true);
        game::DungeonHideRewardModel::Reset();
    }

    void Ask(game::WorldRaidModel::ContextCallback cb) {
        ++asked;
        pending = std::move(cb);
        // With answerAt already reached, the callback runs inside the request, as from a cache. It
        // has to be stored first, because Answer takes it from pending.
        if (answerAt && now >= *answerAt) {
            Answer();
        }
    }
    void Answer() {
        // The exchange empties pending before the callback runs, so one request is answered at
        // most once and a further call does nothing. PlayChange can therefore call this on each
        // frame past answerAt.
        if (auto cb = std::exchange(pending, nullptr)) {
            cb(response, std::make_shared<game::WorldRaidContext>());
        }
    }
    // Frames until the change has ended; the stand-in clock runs while its entrance does, and
    // the server answers once it reads answerAt.
    void PlayChange() {
        // The limit ends the loop if a change never finishes, leaving the checks after it to fail
        // instead of hanging the run.
        for (int frame = 0; frame < 5000 && changer->IsChanging(); ++frame) {
            // Time stands still during the fades and the work behind the black, so after the
            // change now reads how long the entrance waited.
            if (changer->IsEntrance() && !changer->IsWorking()) {
                now += kClockStep;
                if (answerAt && now >= *answerAt) {
                    Answer();
                }
            }
            Frame();
        }
    }

    engine::GameObject* sceneRoot = nullptr;
    ScreenChanger* changer = nullptr;
    framework::HookHandles installed;
    std::vector<std::string> steps;
    double now = 0.0;
    double confirmUntil = 0.0;
    // Empty means that the server never answers by itself; the request then stays in pending until
    // a test calls Answer.
    std::optional<double> answerAt;
    RaidServerResponse response = RaidServerResponse::Success;
    game::WorldRaidModel::ContextCallback pending;
    int asked = 0;
};

TEST_F(RaidChangesTest, TheLobbyWaitsUpTo15SecondsThenShowsTheMainScreenAndIgnoresALateAnswer) {
    struct Case {
        const char* name;
        std::optional<double> answerAt;
        RaidServerResponse response;
        bool shown;
        double blackUntil;  // the clock when the fade-out began
    };
    // The case without an answer has to stay last: its request is still pending after the loop and
    // becomes the late answer below.
    const Case cases[] = {
        {"at once from the cache", 0.0, RaidServerResponse::Success, true, 0.0},
        {"after 3 s", 3.0, RaidServerResponse::Success, true, 3.0},
        {"a failure after 2 s", 2.0, RaidServerResponse::NetworkError, false, 2.0},
        {"no answer", std::nullopt, RaidServerResponse::Success, false, 15.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now = 0.0;
        answerAt = c.answerAt;
        response = c.response;
        steps.clear();
        ASSERT_TRUE(ScreenChanger::EnterWorldRaidLoby());
        EXPECT_EQ(ScreenChanger::Current(), ScreenStage::WorldRaid);
        EXPECT_FALSE(ScreenChanger::IsDungeonHiding()) << "until the lobby shows";
        PlayChange();
        // The clock moves in steps of 0.01 and the change notices on a frame, so the end of the
        // wait may be off by up to two steps, 0.02 s.
        EXPECT_NEAR(now, c.blackUntil, 2 * kClockStep);
        EXPECT_EQ(steps, c.shown ? std::vector<std::string>{"lobby"} : std::vector<std::string>{});
        EXPECT_EQ(ScreenChanger::Current(), c.shown ? ScreenStage::WorldRaid : ScreenStage::Dungeon);
        EXPECT_EQ(ScreenChanger::IsDungeonHiding(), c.shown);
        // A shown lobby must be left again, since the next case starts from the main screen. A
        // failed one is already back there.
        if (c.shown) {
            ASSERT_TRUE(ScreenChanger::ExitWorldRaidToLoby());
            PlayChange();
            EXPECT_FALSE(ScreenChanger::IsDungeonHiding());
        }
    }
    // The answer that came too late.
    response = RaidServerResponse::Success;
    // Delivers the request that ran out at 15 s. The response is a success, so the lobby staying
    // away can only come from the lateness.
    Answer();
    EXPECT_TRUE(steps.empty()) << "no lobby over the main screen";
    EXPECT_FALSE(ScreenChanger::IsDungeonHiding());
    EXPECT_EQ(ScreenChanger::Current(), ScreenStage::Dungeon);
}

// One budget covers both waits. Confirmed at 4.9 s, the challenge has 0.1 s left: an answer at
// 4.95 builds the battle and one at 5.05 does not, though it took just 0.15 s. With a confirmation
// lasting until 6.0 the budget ends first, so no challenge is sent and asked stays 0.
TEST_F(RaidChangesTest, TheBattleEntryHasFiveSecondsInAllForTheConfirmationAndItsChallenge) {
    struct Case {
        const char* name;
        double confirmUntil;
        std::optional<double> answerAt;
        RaidServerResponse response;
        int challenges;
        bool built;
    };
    const Case cases[] = {
        {"leave at once", 0.0, 0.0, RaidServerResponse::Success, 1, true},
        {"confirmed at 4.9 s, answered within 0.1 s", 4.9, 4.95, RaidServerResponse::Success, 1, true},
        {"confirmed at 4.9 s, answered after the budget", 4.9, 5.05, RaidServerResponse::Success, 1, false},
        {"a confirmation over 5 s", 6.0, 0.0, RaidServerResponse::Success, 0, false},
        {"a refusal", 0.0, 1.0, RaidServerResponse::InvalidRaid, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now = 0.0;
        confirmUntil = c.confirmUntil;
        answerAt = c.answerAt;
        response = c.response;
        asked = 0;
        steps.clear();
        ASSERT_TRUE(ScreenChanger::EnterWorldRaidBattle(2));
        PlayChange();
        // In the case answered at 5.05 the request is still pending here, so the checks below run
        // after the late answer has really arrived.
        Answer();  // a late answer, if any, changes nothing
        EXPECT_EQ(asked, c.challenges);
        EXPECT_EQ(changer->transitions.raidEnter->SucceedToEnter(), c.built);
        EXPECT_EQ(steps, c.built ? (std::vector<std::string>{"battle built", "battle starts"})
                                 : std::vector<std::string>{});
        EXPECT_EQ(game::SoundManager::Instance().CurrentBGM(),
                  c.built ? game::SoundType::RaidBGM : game::SoundType::GameBGM1);
        // A built battle leaves RaidBGM playing, which would fail the next case if that one
        // expects the main music.
        game::SoundManager::Instance().PlayMainBGM();
    }
}

TEST_F(RaidChangesTest, ARefusedChallengeLeavesTheLobbyShown) {
    screens::RaidScreenLinks* links = screens::RaidScreenLinks::Build(sceneRoot);
    // Opens the lobby through its hook without a change, so the links built above are tested with
    // the real screen in place.
    screens::ModeScreens::Instance().showRaidLobby(std::make_shared<game::WorldRaidContext>());
    screens::WorldRaidViewController* lobby = links->Lobby();
    ASSERT_TRUE(lobby->gameObject()->ActiveInHierarchy());
    // Remembered instead of written out, since no change led here: a refused entry must put back
    // whatever stage it found.
    const ScreenStage stage = ScreenChanger::Current();
    for (const RaidServerResponse refusal :
         {RaidServerResponse::InvalidRaid, RaidServerResponse::NetworkError}) {
        SCOPED_TRACE(static_cast<int>(refusal));
        response = refusal;
        // The clock is not set back between the two refusals. The first comes after waiting 0.5 s;
        // by the second the clock is already past that, so the refusal arrives inside the request
        // itself.
        answerAt = 0.5;
        ASSERT_TRUE(ScreenChanger::EnterWorldRaidBattle(1));
        PlayChange();
        EXPECT_FALSE(changer->transitions.raidEnter->SucceedToEnter());
        EXPECT_TRUE(lobby->gameObject()->ActiveInHierarchy());
        EXPECT_TRUE(lobby->Loby->ActiveInHierarchy()) << "the lobby's panel still shows";
        EXPECT_FALSE(links->BattleScreen()->gameObject()->ActiveSelf());
        EXPECT_EQ(ScreenChanger::Current(), stage);
        EXPECT_EQ(game::SoundManager::Instance().CurrentBGM(), game::SoundType::GameBGM1);
    }
}

}  // namespace
