// The battles' formations on a 900 x 500 guide standing at (10, 20) in a battle area, with the
// random jitter scripted to 0 unless a test scripts it.

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "battleview/formations/raid_hero_grid.h"
#include "battleview/formations/store_upgrade_positions.h"
#include "battleview/formations/tower_formations.h"
#include "battleview/formations/world_formations.h"
#include "engine/core/random.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/sprite.h"
#include "tests/support/expected_errors.h"

namespace {

using battleview::RankRowSlot;
using engine::Vector3;

// Checks where the formation helpers place units, on one guide whose round size keeps the expected
// numbers easy to follow. Guide builds a helper on a sized widget, a test asks it for positions,
// and ExpectAt compares them after adding the guide's own offset, because the helpers answer in
// the battle area's space. Units mostly stand at negative x and y, as the guide's pivot is the
// zero point. Random jitter is added to the plain positions, so the draws are scripted before a
// position is asked for.
constexpr float W = 900.0f;
constexpr float H = 500.0f;
constexpr Vector3 kGuideAt{10.0f, 20.0f, 0.0f};

class FormationsTest : public ::testing::Test {
protected:
    FormationsTest() { area = engine::GameObject::Create("BattleArea"); }
    // Scripted draws are static and would otherwise carry over into the next test.
    ~FormationsTest() override { engine::Random::ClearScript(); }

    // A helper on a fresh guide widget of W x H under the battle area.
    template <typename T>
    T& Guide() {
        auto* guide = engine::GameObject::Create("Guide", area);
        guide->transform()->SetLocalPosition(kGuideAt);
        // The widget gets its size before the helper is added, since the cells are fractions of
        // that size.
        guide->AddComponent<engine::Sprite>()->SetDimensions(static_cast<int>(W), static_cast<int>(H));
        return *guide->AddComponent<T>();
    }
    // No jitter for the next draws.
    static void StillDraws(int count) {
        // Fills both queues with zeros, as some formations draw floats and others integers too.
        // The count covers draws, not positions: one position takes an x and a y.
        engine::Random::ScriptFloats(std::deque<float>(static_cast<size_t>(count), 0.0f));
        engine::Random::ScriptInts(std::deque<int32_t>(static_cast<size_t>(count), 0));
    }
    // x and y are relative to the guide; the result must also contain its (10, 20).
    static void ExpectAt(const Vector3& at, float x, float y) {
        EXPECT_FLOAT_EQ(at.x, kGuideAt.x + x);
        EXPECT_FLOAT_EQ(at.y, kGuideAt.y + y);
    }

    engine::Runtime runtime;
    engine::GameObject* area = nullptr;
};

TEST(RankRowSlotTest, FillsFromTheMiddleOutwardAlternatelyAboveAndBelow) {
    // The first unit takes slot count / 2, then come one lower, one higher, two lower and so on.
    // With 4 units that is 2, 1, 3, 0, and the even count leaves no slot 4.
    const std::vector<std::tuple<int32_t, std::vector<int32_t>>> cases = {
        {5, {2, 1, 3, 0, 4}}, {4, {2, 1, 3, 0}}, {2, {1, 0}}, {1, {0}}};
    for (const auto& [count, slots] : cases) {
        for (int32_t i = 0; i < count; ++i) {
            EXPECT_EQ(RankRowSlot(count, i), slots[static_cast<size_t>(i)]) << count << " units, unit " << i;
        }
    }
}

TEST_F(FormationsTest, TowerHeroesStandLeftwardByRangeAndEnemiesTowardThePivot) {
    auto& heroes = Guide<battleview::TrainingTowerBattleCatPositions>();
    auto& enemies = Guide<battleview::TrainingTowerBattleFishPositions>();
    EXPECT_EQ(heroes.Parent(), area->transform());
    StillDraws(8);
    ExpectAt(heroes.GetPosition(0, 1, 0), -W / 18.0f, -H / 2.0f);
    // Column 2 of 9 has its centre at -2.5 x 100 = -250. Of two units the first takes slot 1, so y
    // is -1.5 / 2 x 500 = -375.
    ExpectAt(heroes.GetPosition(2, 2, 0), -2.5f * W / 9.0f, -0.75f * H);
    // Enemies count their columns from the far side: column 0 is centred at -850 and column 8 at
    // -50, next to the pivot.
    ExpectAt(enemies.GetPosition(0, 1, 0), -8.5f * W / 9.0f, -H / 2.0f);
    ExpectAt(enemies.GetPosition(8, 5, 4), -W / 18.0f, -4.5f * H / 5.0f);
    // The ranges are the class's, set at the first request: W / columns by H / rows.
    EXPECT_FLOAT_EQ(battleview::TrainingTowerBattleCatPositions::Ranges().x, W / 6.0f);
    EXPECT_FLOAT_EQ(battleview::TrainingTowerBattleFishPositions::Ranges().y, H / 5.0f);
}

TEST_F(FormationsTest, JitterIsDrawnXFirstWithinTheClassRanges) {
    auto& heroes = Guide<battleview::TrainingTowerBattleCatPositions>();
    // The script goes far beyond the range on purpose: the x draw is held to the range's end, W /
    // 6 = 150, giving -50 + 150 = 100. The -7 lies within the y range and is used as it is.
    engine::Random::ScriptFloats({1e9f, -7.0f});
    ExpectAt(heroes.GetPosition(0, 1, 0), -W / 18.0f + W / 6.0f, -H / 2.0f - 7.0f);
}

TEST_F(FormationsTest, WarTowerMonstersStandInColumnsOfThreeTheLastOneColumnFurther) {
    auto& enemies = Guide<battleview::TrainingTowerBattleFishPositions>();
    const float a = W / 2.0f;
    // Row spacing is cut to a whole number: 500 / -3 = -166.67 becomes -166, so the third row
    // stands at -332.
    const float third = std::trunc(H / -3.0f);
    // Seven monsters give 7 / 3 = 2 columns, each 450 wide. Monster 6 would stand in column 2 at
    // 900, but as the last one it moves a column on, to 1350.
    const std::vector<std::tuple<int32_t, float, float>> seven = {
        {0, 0.0f, 0.0f}, {2, 0.0f, 2 * third}, {3, a, 0.0f}, {5, a, 2 * third}, {6, 3 * a, 0.0f}};
    StillDraws(20);
    for (const auto& [index, x, y] : seven) {
        ExpectAt(enemies.GetZombiePosition(7, index), x, y);
    }
    // Three monsters or fewer: one column the guide's width, no division by zero.
    for (int32_t i = 0; i < 3; ++i) {
        const Vector3 at = enemies.GetZombiePosition(3, i);
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << i;
    }
    // The last of three also moves on by one column, here the full width of 900.
    ExpectAt(enemies.GetZombiePosition(3, 2), W, 2 * third);
    // This formation draws its x jitter as an integer and its y jitter as a float, so each queue
    // gets one value.
    engine::Random::ScriptInts({-60});
    engine::Random::ScriptFloats({0.0f});
    ExpectAt(enemies.GetZombiePosition(7, 0), -60.0f, 0.0f);
}

TEST_F(FormationsTest, WorldEnemiesFillColumnsTopToBottom) {
    auto& enemies = Guide<battleview::WorldBattleEnemyPositions>();
    StillDraws(200);
    // 50 enemies: 16 columns of 4 rows, so 13 columns are used, the last holding 2.
    float mostX = -1e9f;
    for (int32_t i = 0; i < 50; ++i) {
        mostX = std::max(mostX, enemies.GetPosition(i, 50).x);
    }
    EXPECT_FLOAT_EQ(mostX, kGuideAt.x + 12 * W / 16.0f - W / 32.0f);
    // Index 49 is column 12, row 1: x = 12 x 56.25 - 28.125 = 646.875 and y = -125 - 62.5 =
    // -187.5. Column 0 thus has its centre half a cell left of the guide's zero.
    ExpectAt(enemies.GetPosition(49, 50), 12 * W / 16.0f - W / 32.0f, -(H / 4.0f) - H / 8.0f);
    EXPECT_FLOAT_EQ(battleview::WorldBattleEnemyPositions::Ranges().x, W / 32.0f);
    // 10 enemies: 3 columns of 4.
    ExpectAt(enemies.GetPosition(9, 10), 2 * W / 3.0f - W / 6.0f, -(H / 4.0f) - H / 8.0f);
    // Two enemies still place, in one column.
    ExpectAt(enemies.GetPosition(1, 2), -W / 2.0f, -H / 2.0f - H / 4.0f);
}

TEST_F(FormationsTest, WorldHeroesUseTheRankFormationWithTheirOwnRanges) {
    auto& heroes = Guide<battleview::WorldBattleHeroPositions>();
    StillDraws(2);
    // The first of three takes the middle slot 1, so y is -1.5 / 3 x 500 = -250, while column 1
    // puts x at -150.
    ExpectAt(heroes.GetPosition(1, 3, 0), -1.5f * W / 9.0f, -1.5f * H / 3.0f);
    EXPECT_FLOAT_EQ(battleview::WorldBattleHeroPositions::Ranges().y, H / 13.0f);
}

TEST_F(FormationsTest, RaidHeroesFillColumnsOfFiveLeftwardAndAnIndexPastTheGridTakesTheLast) {
    auto& heroes = Guide<battleview::WorldRaidBattleCatPositions>();
    const float cellW = W / 14.0f;
    const float cellH = H / 5.0f;
    StillDraws(6);
    // Index 7 is column 7 / 5 = 1 and row 7 % 5 = 2. The 14 columns of 5 hold indexes 0 to 69.
    ExpectAt(heroes.GetPosition(7), -1.5f * cellW, -2.5f * cellH);
    ExpectAt(heroes.GetPosition(69), -13.5f * cellW, -4.5f * cellH);
    EXPECT_FLOAT_EQ(heroes.Ranges().x, cellW);
    // Has to be in place before the call below, which reports the error and still returns the
    // position of index 69.
    testing_support::ExpectedErrors errors{"Raid hero 70 has no place"};
    ExpectAt(heroes.GetPosition(70), -13.5f * cellW, -4.5f * cellH);
}

TEST_F(FormationsTest, StoreUpgradeHeroesStandAtTheirTiersAnchorInTheBattleAreasSpace) {
    auto* holder = engine::GameObject::Create("Anchors", area);
    holder->transform()->SetLocalPosition({100.0f, 0.0f, 0.0f});
    // Offset and scale on the holder make the anchors' local positions differ from those in the
    // battle area. Tier 0 is at 100 + 2 x -50 = 0 and tier 4 at 100 + 2 x 50 = 200, both at y = 2
    // x 10 = 20.
    holder->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    std::array<engine::Transform*, battleview::StoreUpgradeBattlePositionHelper::Tiers> anchors{};
    for (size_t tier = 0; tier < anchors.size(); ++tier) {
        anchors[tier] = engine::GameObject::Create("Tier", holder)->transform();
        anchors[tier]->SetLocalPosition({-50.0f + 25.0f * static_cast<float>(tier), 10.0f, 0.0f});
    }
    auto& places = *area->AddComponent<battleview::StoreUpgradeBattlePositionHelper>();
    places.Set(area->transform(), anchors);
    EXPECT_EQ(places.BattleArea(), area->transform());
    EXPECT_EQ(places.PositionOfTier(0), (Vector3{0.0f, 20.0f, 0.0f}));
    EXPECT_EQ(places.PositionOfTier(4), (Vector3{200.0f, 20.0f, 0.0f}));
    testing_support::ExpectedErrors errors{"No store-upgrade place for hero tier 5"};
    // A tier past the last anchor gives the zero vector along with the error, and not the nearest
    // anchor as the raid grid does.
    EXPECT_EQ(places.PositionOfTier(5), Vector3{});
}

}  // namespace
