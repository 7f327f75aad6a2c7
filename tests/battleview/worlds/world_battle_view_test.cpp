// The world battle screens' draws and captions: each map's roads, and the repeat switch's
// countdown caption the towers and the second world share.

#include "battleview/worlds/world_battle_view.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battleview/towers/tower_battle_result.h"

namespace {

using battleview::WorldBattleViewController;
using game::WorldMap;

TEST(WorldBattleViewTest, EachMapDrawsItsRoadsOnly) {
    struct Case {
        WorldMap map;
        int32_t first, last;
    };
    for (const Case& c : {Case{WorldMap::First, 0, 20}, Case{WorldMap::Second, 21, 23}}) {
        std::set<int32_t> drawn;
        // If the draws are even, the chance of missing a given road out of 21 in 2000 draws is
        // (20/21)^2000, below 1e-40, so the test is steady although it is random.
        for (int i = 0; i < 2000; ++i) {
            drawn.insert(WorldBattleViewController::DrawRoad(c.map));
        }
        EXPECT_EQ(*drawn.begin(), c.first);
        EXPECT_EQ(*drawn.rbegin(), c.last);
        // With both ends right, the count rules out gaps: 21 to 23 needs three different roads.
        EXPECT_EQ(drawn.size(), static_cast<size_t>(c.last - c.first + 1));
    }
    EXPECT_EQ(WorldBattleViewController::RoadSprite(WorldMap::Second, 23), "road_23");
}

TEST(WorldBattleViewTest, TheCountdownCaptionCountsWholeSecondsDownToZero) {
    struct Case {
        bool counting;
        float counted;
        const char* shown;
    };
    // The number is 5 less the whole seconds counted: 0.99 still shows 5, 4.99 shows 1, and 7.5
    // stays at 0. When not counting, the time is ignored.
    for (const Case& c :
         {Case{false, 0.0f, "Auto (-)"}, Case{false, 6.0f, "Auto (-)"}, Case{true, 0.0f, "Auto (5)"},
          Case{true, 0.99f, "Auto (5)"}, Case{true, 1.0f, "Auto (4)"}, Case{true, 4.99f, "Auto (1)"},
          Case{true, 5.0f, "Auto (0)"}, Case{true, 7.5f, "Auto (0)"}}) {
        EXPECT_EQ(battleview::CountdownCaption("Auto", c.counting, c.counted, 5.0f), c.shown)
            << c.counting << " " << c.counted;
    }
}

}  // namespace
