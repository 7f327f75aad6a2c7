// The raid's battle screen and result panel on their own: the time and next-phase texts, the aim
// points on the dragon, the equipment won in lines of two, the time left until the raid ends and
// the repeat switch's countdown caption, and the dragons' attacks breathing while they show.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battleview/formations/formation_guide.h"
#include "battleview/raid/world_raid_battle_layout.h"
#include "battleview/raid/world_raid_battle_view.h"
#include "battleview/raid/world_raid_result.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/particle_system.h"
#include "framework/hooks/hook_handle.h"
#include "framework/text/text_manager.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/raid/world_raid_battle_model.h"
#include "game/core/common_status.h"
#include "game/core/resource_types.h"
#include "game/items/equipment_status.h"
#include "game/ports/raid_battle_view_port.h"
#include "tests/support/scoped_random.h"
#include "tests/support/starting_state.h"
#include "tests/support/text_fixture.h"
#include "ui/root/screen_changes.h"

namespace {

using battleview::WorldRaidBattleViewController;
using battleview::WorldRaidResult;

TEST(WorldRaidBattleTextsTest, TheTimerShowsHundredthsAndTheNextPhaseAnAmount) {
    EXPECT_EQ(WorldRaidBattleViewController::TimeText(60.0f), "60.00");
    EXPECT_EQ(WorldRaidBattleViewController::TimeText(0.0f), "0.00");
    // The nearest float to 12.345 lies slightly above it, at about 12.3450003, so two decimals
    // round up to 12.35.
    EXPECT_EQ(WorldRaidBattleViewController::TimeText(12.345f), "12.35");
    EXPECT_EQ(WorldRaidBattleViewController::NextPhaseText(1'500'000), "Next : 1,500,000");
}

TEST(WorldRaidAimTest, MeleeHeroesAimAtTheLeftEdgeAndOthersAcrossTheZone) {
    // Declared first, so it is destroyed last, after everything else the test declares.
    engine::Runtime runtime;
    auto* screen = engine::GameObject::Create("Screen");
    auto* view = screen->AddComponent<WorldRaidBattleViewController>();
    auto* zone = engine::GameObject::Create("HitZone", screen);
    // The zone is 200 wide and 100 high with its origin at (0, 40). The expected points show it
    // reaching from -100 sideways, centred on the origin, but from 40 upwards, so the origin lies
    // on its bottom edge.
    zone->transform()->SetLocalPosition({0.0f, 40.0f, 0.0f});
    auto* widget = zone->AddComponent<battleview::GuideWidget>();
    widget->SetDimensions(200, 100);
    view->HitZone = widget;

    struct Case {
        int32_t range;
        int32_t drawnX, drawnY;
        float x, y;
    };
    // Range 2 with 150 and 30 drawn gives x = -100 + 150 = 50 and y = 40 + 30 = 70. At range 1 the
    // drawn x makes no difference and the aim stays at -100. The highest draws, 199 and 99, end at
    // 99 and 139, one short of the far edges.
    for (const Case& c :
         {Case{1, 150, 30, -100.0f, 70.0f}, Case{1, 0, 99, -100.0f, 139.0f}, Case{2, 150, 30, 50.0f, 70.0f},
          Case{2, 0, 0, -100.0f, 40.0f}, Case{3, 199, 99, 99.0f, 139.0f}}) {
        // Made anew for each case, so that the case starts from its own two numbers: the first is
        // for x, the second for y.
        testing_support::ScopedRandom random({c.drawnX, c.drawnY});
        const engine::Vector3 aim = view->MonsterHitZoneRandomOffset(c.range);
        EXPECT_FLOAT_EQ(aim.x, c.x) << "range " << c.range << " drawn " << c.drawnX;
        EXPECT_FLOAT_EQ(aim.y, c.y) << "range " << c.range << " drawn " << c.drawnY;
        EXPECT_FLOAT_EQ(aim.z, 0.0f);
    }
}

TEST(WorldRaidResultTest, EquipmentWonFillsLinesOfTwoWithTheRestOnTheLast) {
    struct Case {
        size_t pieces;
        std::vector<size_t> lines;
    };
    for (const Case& c : {Case{0, {}}, Case{1, {1}}, Case{2, {2}}, Case{4, {2, 2}}, Case{5, {2, 2, 1}}}) {
        std::vector<std::shared_ptr<game::Equipment>> won;
        for (size_t i = 0; i < c.pieces; ++i) {
            won.push_back(std::make_shared<game::Equipment>(static_cast<int32_t>(i), 0, 0, 0,
                                                            framework::SecValueRatio(0, 1),
                                                            framework::SecValueRatio(0, 1)));
        }
        const auto lines = WorldRaidResult::EquipmentLines(won);
        std::vector<size_t> sizes;
        // Runs on across the lines without being reset, so the pieces must keep their order over
        // the whole list and not just within a line.
        size_t next = 0;
        for (const battleview::WorldRaidResultEquipmentCellData& line : lines) {
            sizes.push_back(line.size());
            for (size_t slot = 0; slot < line.size(); ++slot) {
                EXPECT_EQ(line.Get(slot), won[next++]) << "in order";
            }
            // Asks for the slot just past the last piece: slot 1 on a line of one, slot 2 on a
            // full line. Both must give null, so a line can be asked for a slot it does not fill.
            EXPECT_EQ(line.Get(line.size()), nullptr) << "nothing past the pieces";
        }
        EXPECT_EQ(sizes, c.lines) << c.pieces << " pieces";
    }
}

class WorldRaidResultTextTest : public testsupport::TextFixture {
protected:
    void SetUp() override {
        // The rows must be in place before LoadScript reads them. Each row is a key with one text
        // per language; English is the second, the one with the letters d, h, m and s that the
        // test expects.
        UseRows({{"RaidRemainTime", {"{0}:{1}:{2}:{3}", "{0}d {1}h {2}m {3}s", "", "", ""}}},
                framework::SupportedLanguages::English);
        framework::TextManager::LoadScript(1.0f);
    }
};

TEST_F(WorldRaidResultTextTest, TheTimeLeftSplitsIntoDaysHoursMinutesAndSeconds) {
    EXPECT_EQ(WorldRaidResult::RemainTimeText(90061), "1d 1h 1m 1s");
    // 93,784 = 86,400 + 2 x 3,600 + 3 x 60 + 4. Units that come to 0 are still written out, as the
    // last two cases show.
    EXPECT_EQ(WorldRaidResult::RemainTimeText(93784), "1d 2h 3m 4s");
    EXPECT_EQ(WorldRaidResult::RemainTimeText(59), "0d 0h 0m 59s");
    EXPECT_EQ(WorldRaidResult::RemainTimeText(0), "0d 0h 0m 0s");
}

TEST(WorldRaidRepeatTextTest, TheCaptionCountsDownFiveSecondsWhileRepeatIsOn) {
    struct Case {
        bool on;
        float counter;
        const char* shown;
    };
    for (const Case& c :
         {Case{false, 0.0f, "Repeat (-)"}, Case{false, 7.0f, "Repeat (-)"}, Case{true, 0.0f, "Repeat (5)"},
          Case{true, 0.99f, "Repeat (5)"}, Case{true, 4.5f, "Repeat (1)"}, Case{true, 5.0f, "Repeat (0)"},
          Case{true, 9.0f, "Repeat (0)"}}) {
        EXPECT_EQ(WorldRaidResult::RepeatText("Repeat", c.on, c.counter), c.shown)
            << c.on << " " << c.counter;
    }
}

// Sets up the state a finished raid leaves behind, with repeat on and tickets in hand, and catches
// the request for the next battle in a hook, so the panel's countdown can be followed without a
// battle starting.
class WorldRaidRepeatTest : public ::testing::Test {
protected:
    WorldRaidRepeatTest() {
        // The text manager is shared by the whole process, so texts another test put in are
        // cleared and the regular ones loaded.
        framework::TextManager::Instance().Reset();
        framework::TextManager::LoadScript(1.0f);
        game::CommonStatus::Instance().Initialize();
        testing_support::SetHeld(game::ZrResourceTypes::RaidTicket, 5);
        game::BattleModel::Raid().RepeatMode = true;
        // Stands in for entering the raid: it notes the multiplier asked for and answers true. The
        // handle is a member, so the hook stays in place for the whole test.
        installed = ui::ScreenChanges::Instance().enterWorldRaidBattle.Install([this](int32_t multiplier) {
            multipliers.push_back(multiplier);
            return true;
        });
        result = engine::GameObject::Create("Result")->AddComponent<WorldRaidResult>();
    }
    // The raid model outlives the test, and a switch left on would reach the tests that follow.
    ~WorldRaidRepeatTest() override { game::BattleModel::Raid().RepeatMode = false; }

    engine::Runtime runtime;
    framework::HookHandle installed;
    std::vector<int32_t> multipliers;
    WorldRaidResult* result = nullptr;
};

TEST_F(WorldRaidRepeatTest, TheCountdownAsksForOneRaidAtX1AndTheNextBattleTakesThePanel) {
    result->ShowScorePosted(game::RaidScorePosted{});
    // Read before a tick runs: posting the score must not have turned repeat off, and with it off
    // there would be no countdown to follow.
    ASSERT_TRUE(game::BattleModel::Raid().RepeatMode) << "the ticket price held";
    // 200 ticks of 0.05 s make 10 s, twice the five-second countdown, so a panel that asked again
    // after the first request would leave a second entry in the list.
    for (int frame = 0; frame < 200; ++frame) {
        runtime.Tick(0.05f);
    }
    EXPECT_EQ(multipliers, std::vector<int32_t>{1}) << "once, at x1";
    EXPECT_TRUE(result->gameObject()->ActiveSelf())
        << "until the next battle enters, so a refused challenge leaves the close button";
}
}  // namespace

namespace {

TEST(WorldRaidDragonAttackTest, EachDragonsAttackBreathesAfreshWhileItShows) {
    engine::Runtime runtime;
    framework::TextManager::Instance().Reset();
    framework::TextManager::LoadScript(1.0f);
    WorldRaidBattleViewController* view =
        battleview::BuildWorldRaidBattleScreen(engine::GameObject::Create("Holder"));
    // The attacks are all started together, and the loop further down then stops them one at a
    // time. A later dragon must still be showing when its turn comes, so stopping one may not stop
    // the others.
    for (const std::shared_ptr<game::RaidAttackEffect>& attack : view->DragonAttackEffect) {
        ASSERT_NE(attack, nullptr);
        attack->Play();
    }
    // One short tick lets the particle systems start before they are asked whether they play.
    runtime.Tick(0.2f);
    for (int32_t kind = 0; kind < WorldRaidBattleViewController::kDragonKinds; ++kind) {
        engine::Transform* shown =
            view->transform()->Find("BattleArea/DragonAttackEffect" + std::to_string(kind));
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->gameObject()->ActiveSelf());
        // Passing true also gathers systems on objects that are switched off, so a breath left
        // inactive is found and fails the check instead of being missed.
        const auto breath = shown->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
        ASSERT_FALSE(breath.empty()) << "dragon " << kind;
        for (const engine::ParticleSystem* particles : breath) {
            EXPECT_TRUE(particles->IsPlaying()) << "dragon " << kind;
            EXPECT_TRUE(particles->Loop()) << "as long as the attack shows";
        }
        // Stopping must switch the whole object off; the breath loops, so it would not end by
        // itself.
        view->DragonAttackEffect[static_cast<size_t>(kind)]->Stop();
        EXPECT_FALSE(shown->gameObject()->ActiveSelf());
    }
}

}  // namespace
