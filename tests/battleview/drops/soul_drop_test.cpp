// Soul drops: the first test after the start never drops; before 120 s both dice must win, from
// then on the drop dice alone decides, and only a drop restarts the clock; no test is made while
// 15 drops lie; the holy shrine's chance drops a second soul at the same unit; a drop being
// collected pays once, and collecting them all pays each lying drop once and empties the dungeon.

#include <gtest/gtest.h>

#include <deque>

#include "battleview/drops/soul_drop.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/town/decoration_status.h"
#include "game/town/dungeon_deco_types.h"
#include "tests/battleview/effects/effects_fixture.h"
#include "tests/game/battle/stand_in_unit_view.h"

namespace battleview {
namespace {

class SoulDropTest : public testing::EffectsFixture {
protected:
    SoulDropTest() {
        game::CommonStatus::Instance().Initialize();
        game::DecorationStatus::Instance().Initialize();
        SoulDrop::ResetClassState();
    }
    ~SoulDropTest() override {
        engine::Random::ClearScript();
        SoulDrop::ResetClassState();
        game::DecorationStatus::Instance().Initialize();
    }

    static int64_t Souls() { return game::ZrResource::Value(game::ZrResourceTypes::SoulStone); }

    // The clock at a round 1000 s, the last drop the given seconds before it.
    static void LastDropSecondsAgo(double seconds) {
        engine::detail::CurrentTimeState()->realtime = kNow;
        SoulDrop::LastSoulDropTime = kNow - seconds;
    }
    // The next face the dice would draw: tells how many scripted faces a test used.
    static int32_t NextFace() { return engine::Random::Range(0, 10000); }

    static constexpr double kNow = 1000.0;
};

TEST_F(SoulDropTest, TheFirstTestAfterTheStartNeverDropsAndStampsTheTime) {
    EXPECT_FALSE(SoulDrop::Check());
    EXPECT_GT(SoulDrop::LastSoulDropTime, 0.0);
}

TEST_F(SoulDropTest, BeforeTheTimeLimitBothDiceMustWinFromItTheDropDiceAloneAndOnlyADropRestarts) {
    // Faces of 10000: the drop dice wins up to 180 (1.8 %), the bonus dice up to 300 (3 %). The
    // bonus dice is thrown first, and only before the limit.
    struct Case {
        const char* name;
        double since;
        std::deque<int32_t> faces;
        size_t thrown;
        bool drops;
    };
    const Case cases[] = {
        {"119 s, both dice win", 119.0, {300, 180, 7}, 2, true},
        {"119 s, the drop dice loses", 119.0, {300, 181, 7}, 2, false},
        {"119 s, the bonus dice loses: no drop dice", 119.0, {301, 0, 7}, 1, false},
        {"120 s, the drop dice alone wins", 120.0, {180, 9999, 7}, 1, true},
        {"120 s, the drop dice alone loses", 120.0, {181, 0, 7}, 1, false},
    };
    for (const Case& c : cases) {
        LastDropSecondsAgo(c.since);
        engine::Random::ScriptInts(c.faces);
        EXPECT_EQ(SoulDrop::Check(), c.drops) << c.name;
        EXPECT_EQ(NextFace(), c.faces[c.thrown]) << c.name << ": dice thrown";
        EXPECT_EQ(SoulDrop::LastSoulDropTime, c.drops ? kNow : kNow - c.since) << c.name << ": stamp";
        engine::Random::ClearScript();
    }
}

TEST_F(SoulDropTest, WithTheMostDropsLyingNoTestIsMadeUntilOneIsCollected) {
    for (int i = 0; i < 15; ++i) {
        SoulDrop::MakeSoulDrop();
    }
    ASSERT_TRUE(SoulDrop::MaxExceeded());
    LastDropSecondsAgo(300.0);
    engine::Random::ScriptInts({0, 7});
    EXPECT_FALSE(SoulDrop::Check());
    EXPECT_EQ(NextFace(), 0) << "no dice thrown";
    EXPECT_EQ(SoulDrop::LastSoulDropTime, kNow - 300.0);

    SoulDrop::ActiveDrops().front()->OnTouchTake();
    EXPECT_FALSE(SoulDrop::MaxExceeded());
    engine::Random::ScriptInts({0, 7});
    EXPECT_TRUE(SoulDrop::Check());
}

TEST_F(SoulDropTest, TheHolyShrinesChanceDropsASecondSoulAtTheSameUnitAndAutoCollectTakesBoth) {
    // The shrine's first level gives 2 %: a percent test over 10000 faces wins up to 200.
    struct Case {
        const char* name;
        int32_t shrineLevel;
        int32_t face;
        bool autoCollect;
        size_t lying;
        int64_t souls;
    };
    const Case cases[] = {
        {"closed shrine", 0, 0, false, 1, 0},
        {"shrine's chance won", 1, 200, false, 2, 0},
        {"shrine's chance lost", 1, 201, false, 1, 0},
        {"won, with auto-collect", 1, 200, true, 0, 2},
    };
    for (const Case& c : cases) {
        SoulDrop::TakeAll();
        game::DecorationStatus::Instance().Initialize();
        game::DecorationStatus::DungeonDecoLevel(game::ToInt(game::DungeonDecoTypes::HolyShrine))
            ->SetValue(c.shrineLevel);
        game::DecorationStatus::Instance().AutoCollectTimems.SetValue(c.autoCollect ? 60000 : 0);
        game::testing::StandInView<game::UnitViewPort> hero;
        hero.SetParent(panel);
        hero.SetPosition({100.0f, 40.0f, 0.0f});
        const int64_t souls = Souls();
        engine::Random::ScriptInts({c.face});
        // The offsets of each drop: x within 25 either side, y 25 to 75 above.
        engine::Random::ScriptFloats({0.0f, 0.0f, 50.0f, 50.0f});

        SoulDrop* last = SoulDrop::Set(&hero);
        ASSERT_NE(last, nullptr) << c.name;
        EXPECT_EQ(SoulDrop::ActiveCount(), c.lying) << c.name;
        EXPECT_EQ(Souls() - souls, c.souls) << c.name;
        if (c.lying == 2) {
            EXPECT_EQ(SoulDrop::ActiveDrops()[0]->transform()->LocalPosition(), engine::Vector3(75, 65, 0));
            EXPECT_EQ(last->transform()->LocalPosition(), engine::Vector3(125, 115, 0));
        }
        engine::Random::ClearScript();
    }

    // The hidden dungeon's drops wait for the return even with auto-collect.
    SoulDrop::MakeSoulDrop();
    EXPECT_EQ(SoulDrop::ActiveCount(), 1u);
}

TEST_F(SoulDropTest, ADropBeingCollectedPaysOnceAndTakingAllPaysEachLyingDropOnce) {
    SoulDrop* first = SoulDrop::MakeSoulDrop();
    SoulDrop::MakeSoulDrop();
    SoulDrop::MakeSoulDrop();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SoulDrop::ActiveCount(), 3u);
    const int64_t souls = Souls();

    first->OnTouchTake();
    first->OnTouchTake();
    EXPECT_EQ(Souls(), souls + 1) << "a second touch while it rises pays nothing";
    SoulDrop::TakeAll();
    EXPECT_EQ(Souls(), souls + 3);
    EXPECT_EQ(SoulDrop::ActiveCount(), 0u);
    first->OnTouchTake();
    SoulDrop::TakeAll();
    EXPECT_EQ(Souls(), souls + 3);

    Steps(60);
    EXPECT_EQ(SoulDrop::IdleCount(), 3u) << "collected drops go back to their pool";
}

}  // namespace
}  // namespace battleview
