/*
 * Runs the dungeon decorations against a small hand-built level table and a battle that records
 * what is done to it. Open writes a level straight into the decoration record without paying,
 * Update moves the timers on by the given seconds, and the tests then read the recorded calls, the
 * progress or the resources held. DungeonDecoModel keeps its battle, timers and captain damage in
 * static state, so SetUp installs replacements and TearDown has to take them out again.
 */
#include <gtest/gtest.h>

#include "game/core/common_status.h"
#include "game/town/dungeon_deco_model.h"
#include "tests/game/town/recording_dungeon_battle.h"
#include "tests/game/town/town_fixture.h"

namespace game::testing_town {
namespace {

using Calls = std::vector<std::string>;
using D = DungeonDecoTypes;

// Three levels. Level 1 of every type has the value 1000 x (type + 1) (the heal every 8 s, the
// stun 2.5 s); level 2 exists for all but the stun hammer. Leaving level L costs 10 x (L + 1) gems.
std::vector<uint8_t> SmallDungeonTable() {
    // Each of the three rows is a level followed by 13 pairs of value and gem cost. The order of
    // these writes is the layout the model reads.
    testsupport::TableBytes table(3);
    for (int32_t level = 0; level < 3; ++level) {
        table.Int(level);
        for (int32_t type = 0; type < 13; ++type) {
            // Turret2 is type 2, so its level 2 value is 1000 x 3 x 2 = 6000, which is 6 % as a
            // ratio over 100000.
            int32_t value = level == 0 ? 0 : 1000 * (type + 1) * level;
            if (type == ToInt(D::HealOne)) {
                value = level == 0 ? 0 : 8000;
            } else if (type == ToInt(D::StunHammer)) {
                // The -1 marks a level that does not exist, so the hammer stops at level 1
                // although the table has a row for level 2.
                value = level == 0 ? 0 : (level == 1 ? 2500 : -1);
            }
            table.Int(value).Int(10 * (level + 1));
        }
    }
    return table.Bytes();
}

class DungeonDecorationsTest : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        CommonStatus::Instance().Initialize();
        const std::vector<uint8_t> bytes = SmallDungeonTable();
        // The loader ignores the name it is asked for and holds its own copy of the bytes, so it
        // does not depend on the local vector.
        DungeonDecoModel::PrepareData(
            [bytes](const std::string&) -> std::optional<std::vector<uint8_t>> { return bytes; });
        DungeonDecoModel::Reset();
        DungeonDecoModel::SetBattle(&battle);
        // Saved before the replacement below. That one captures this fixture, so it must not stay
        // installed once the test object is gone.
        realCaptainDamage = DungeonDecoModel::CaptainDamage;
        DungeonDecoModel::CaptainDamage = [this] {
            ++captainDamages;
            return int64_t{50000};
        };
    }
    void TearDown() override {
        // The battle is a member of the fixture, so the model has to let go of the pointer before
        // it is destroyed.
        DungeonDecoModel::SetBattle(nullptr);
        DungeonDecoModel::Reset();
        DungeonDecoModel::CaptainDamage = realCaptainDamage;
        TownFixture::TearDown();
    }

    static void Open(D type, int32_t level = 1) {
        DecorationStatus::DungeonDecoLevel(ToInt(type))->SetValue(level);
    }

    RecordingDungeonBattle battle;
    int32_t captainDamages = 0;
    std::function<int64_t()> realCaptainDamage;
};

TEST_F(DungeonDecorationsTest, LevelsArePaidInGemsAndStopAtAMissingValue) {
    std::unique_ptr<Upgradable> hammer = DungeonDecoModel::Upgradable(D::StunHammer);
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(DungeonDecoModel::Upgradable(D::SoulShrine), nullptr);
    // The maximum counts the table rows, not the levels this decoration can reach; HasMoreLevel
    // gives the real end.
    EXPECT_EQ(hammer->MaxLevel(), 3);
    EXPECT_FALSE(hammer->LevelUp(false));
    ZrResource::Earn(ZrResourceTypes::Gem, 100);
    EXPECT_TRUE(hammer->LevelUp(false));
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gem), 90);
    EXPECT_TRUE(DungeonDecoModel::IsOpened(D::StunHammer));
    // Level 2 of the hammer has the value -1.
    EXPECT_FALSE(hammer->HasMoreLevel());
    EXPECT_FALSE(hammer->LevelUp(false));
    EXPECT_EQ(hammer->Level(), 1);

    std::unique_ptr<Upgradable> turret = DungeonDecoModel::Upgradable(D::Turret2);
    EXPECT_TRUE(turret->LevelUp(false));
    EXPECT_TRUE(turret->LevelUp(false));
    EXPECT_FALSE(turret->HasMoreLevel());
    // The turret's two steps cost 10 and 20 gems, so 90 falls to 60.
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gem), 60);
    EXPECT_EQ(turret->EffectRatio().Get(int64_t{100000}), 6000);
}

TEST_F(DungeonDecorationsTest, TurretsShareTheCaptainDamageOfAFrame) {
    Open(D::Turret1);
    Open(D::Turret2);
    // Opened decorations act on their first frame. The turrets take 2 % and 3 % of 50000, which
    // gives 1000 and 1500.
    DungeonDecoModel::Update(0.01f);
    EXPECT_EQ(battle.calls, (Calls{"attack 1000", "attack 1500"}));
    EXPECT_EQ(captainDamages, 1);
    // No turret is due within these 9 seconds, so the captain damage is not asked for. The next
    // second completes the interval, and one question serves both shots.
    DungeonDecoModel::Update(9.0f);
    EXPECT_EQ(captainDamages, 1);
    DungeonDecoModel::Update(1.0f);
    EXPECT_EQ(captainDamages, 2);
    EXPECT_EQ(battle.calls.size(), 4u);
}

TEST_F(DungeonDecorationsTest, TimedDecorationsActAndWaitTheirInterval) {
    Open(D::StunHammer);
    Open(D::HealOne);
    Open(D::AngelicBless);
    Open(D::RescueAll);
    testing_views::RecordingViews views;
    DungeonDecoModel::Update(0.02f);
    EXPECT_EQ(battle.calls, (Calls{"stun 2.5", "heal one", "hp rate 9000", "rescue 10000"}));
    EXPECT_EQ(views.told, (std::vector<std::string>{"stun " + std::to_string(2.5)}));
    EXPECT_FLOAT_EQ(DungeonDecoModel::Progress(D::HealOne), 1.0f);

    battle.calls.clear();
    // Progress is the share of the wait still left: 2 of 8 seconds for the heal, 24 of 30 for the
    // bless.
    DungeonDecoModel::Update(6.0f);
    EXPECT_FLOAT_EQ(DungeonDecoModel::Progress(D::HealOne), 0.25f);
    EXPECT_FLOAT_EQ(DungeonDecoModel::Progress(D::AngelicBless), 24.0f / 30.0f);
    DungeonDecoModel::Update(2.0f);
    EXPECT_EQ(battle.calls, (Calls{"heal one"}));
    for (D other : {D::GoldFountain, D::CopyTower, D::GoldShrine, D::SoulShrine, D::Turret1}) {
        EXPECT_EQ(DungeonDecoModel::Progress(other), 0.0f) << ToInt(other);
    }
}

TEST_F(DungeonDecorationsTest, AHiddenDungeonFreezesEveryTimer) {
    Open(D::HealOne);
    // Ten seconds are kept as 10000 ms. The visible frame of 0.02 s takes 20 of them, and the 20
    // hidden seconds take none, which leaves 9980.
    DecorationStatus::AddAutoCollectTime(10);
    DungeonDecoModel::Update(0.02f);
    battle.calls.clear();
    DungeonDecoModel::IsActive = false;
    for (int i = 0; i < 20; ++i) {
        DungeonDecoModel::Update(1.0f);
    }
    EXPECT_TRUE(battle.calls.empty());
    EXPECT_EQ(DecorationStatus::Instance().AutoCollectTimems.Value(), 9980);
    EXPECT_FLOAT_EQ(DungeonDecoModel::DungeonDecoTimers[ToInt(D::HealOne)].Value(), 8.0f);
    EXPECT_TRUE(DungeonDecoModel::IsOpened(D::SoulShrine));
}

TEST_F(DungeonDecorationsTest, FountainPaysEveryTenthTapAfterOpening) {
    framework::HookHandle tapGold =
        DecorationModel::Instance().Links().CurrentTouchGold.Install([] { return 1234.0; });
    // Were these five taps counted, the first payment would come at the fifth tap after opening
    // instead of the tenth.
    for (int i = 0; i < 5; ++i) {
        DungeonDecoModel::TouchGold();  // not open yet: not counted
    }
    Open(D::GoldFountain);  // value 1000: 1 % of the tap gold
    // Indexed by the tap number from 1, so entry 0 stays unused.
    int64_t paid[21] = {};
    for (int tap = 1; tap <= 20; ++tap) {
        DungeonDecoModel::TouchGold();
        paid[tap] = ZrResource::Value(ZrResourceTypes::Gold);
    }
    EXPECT_EQ(paid[9], 0);
    // 1 % of 1234 is 12.34, paid as 12 whole gold.
    EXPECT_EQ(paid[10], 12);
    EXPECT_EQ(paid[19], 12);
    EXPECT_EQ(paid[20], 24);
}

TEST_F(DungeonDecorationsTest, SpriteNames) {
    EXPECT_EQ(DungeonDecoModel::SpriteName(D::GoldFountain), "deco_dungeon_0");
    // Sprite numbers are not type numbers: Turret2 has type 2, yet sprite 2 belongs to the hammer.
    EXPECT_EQ(DungeonDecoModel::SpriteName(D::Turret3), "deco_dungeon_1");
    EXPECT_EQ(DungeonDecoModel::SpriteName(D::StunHammer), "deco_dungeon_2");
    EXPECT_EQ(DungeonDecoModel::SpriteName(D::SoulShrine), "deco_dungeon_11");
}

}  // namespace
}  // namespace game::testing_town
