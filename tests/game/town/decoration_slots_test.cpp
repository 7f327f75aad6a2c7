#include <gtest/gtest.h>

#include "framework/save/memory_stream.h"
#include "tests/game/town/town_fixture.h"

namespace game::testing_town {
namespace {

using Slots = std::vector<int32_t>;

class DecorationSlotsTest : public TownFixture {};

TEST_F(DecorationSlotsTest, PlacementFollowsTheFreeSlots) {
    struct Case {
        int32_t idx;
        int32_t size;
        bool placed;
    };
    // Six slots with a 2-slot decoration already over slots 1 and 2.
    const Case cases[] = {
        {5, 2, false}, {4, 2, true}, {0, 1, true},  {2, 1, false},  {1, 1, false},
        {0, 2, false}, {3, 3, true}, {4, 3, false}, {-1, 1, false}, {6, 1, false},
    };
    for (const Case& c : cases) {
        DecorationStatus::Instance().Initialize();
        DecoIndexWrapper& layer = Layer(6);
        layer.Place(1, Row(2));
        EXPECT_EQ(layer.CanPlace(c.idx, Row(c.size)), c.placed) << c.idx << " size " << c.size;
        layer.Place(c.idx, Row(c.size));
        if (c.placed) {
            EXPECT_EQ(layer.m_data[static_cast<size_t>(c.idx)], c.size - 1);
            for (int32_t i = c.idx; i < c.idx + c.size; ++i) {
                EXPECT_EQ(layer.getStartIndex(i), c.idx);
            }
        } else {
            EXPECT_EQ(layer.m_data, (Slots{-1, 1, -1, -1, -1, -1})) << c.idx << " size " << c.size;
        }
    }
}

TEST_F(DecorationSlotsTest, RemovingTakesTheFirstSlotOnly) {
    DecoIndexWrapper& layer = Layer(4);
    layer.Place(0, Row(3));
    layer.Remove(2);
    layer.Remove(7);
    EXPECT_EQ(layer.m_data, (Slots{2, -1, -1, -1}));
    EXPECT_TRUE(layer.IsFilled(2));
    views.told.clear();

    layer.Remove(0);
    EXPECT_EQ(layer.m_data, (Slots{-1, -1, -1, -1}));
    EXPECT_FALSE(layer.IsFilled(0) || layer.IsFilled(1) || layer.IsFilled(2));
    EXPECT_EQ(layer.DecorationPoint(), 0);
    EXPECT_EQ(BarUpdates(), 1);
    // The best total reached stays.
    EXPECT_EQ(AchievementStatus::Instance().MaxDecopoint.Value(), 50);
}

TEST_F(DecorationSlotsTest, MovesAndSwaps) {
    struct Case {
        int32_t lh;
        int32_t rh;
        bool done;
        Slots after;
    };
    // Nine slots: a 3-slot decoration at 0, a 2-slot one at 4, 1-slot ones at 6 and 7.
    const Slots start{2, -1, -1, -1, 1, -1, 0, 3, -1};
    const Case cases[] = {
        {0, 1, true, {-1, 2, -1, -1, 1, -1, 0, 3, -1}},  // one slot right inside its own cells
        {0, 2, false, start},                            // would run over the 2-slot one
        {0, 5, false, start},                            // a slot covered by another size
        {0, 0, false, start},
        {4, 3, true, {2, -1, -1, 1, -1, -1, 0, 3, -1}},  // one slot left onto a free slot
        {4, 5, false, start},                            // its last slot would cover the one at 6
        {4, 8, false, start},                            // past the last slot
        {6, 7, true, {2, -1, -1, -1, 1, -1, 3, 0, -1}},  // swap of equal sizes
        {6, 4, false, start},                            // swap of different sizes
        {6, 8, true, {2, -1, -1, -1, 1, -1, -1, 3, 0}},  // onto a free slot
        {6, 5, false, start},
    };
    for (const Case& c : cases) {
        DecorationStatus::Instance().Initialize();
        DecoIndexWrapper& layer = Layer(9);
        layer.Place(0, Row(3));
        layer.Place(4, Row(2));
        layer.Place(6, Row(1));
        layer.Place(7, *DecorationModel::Instance().FrontData().Get(3));
        const int32_t points = layer.DecorationPoint();
        EXPECT_EQ(layer.CanSwitch(c.lh, c.rh), c.done) << c.lh << " to " << c.rh;
        layer.Switch(c.lh, c.rh);
        EXPECT_EQ(layer.m_data, c.after) << c.lh << " to " << c.rh;
        EXPECT_EQ(layer.DecorationPoint(), points);
        // The fill follows the indices.
        for (int32_t i = 0; i < layer.size(); ++i) {
            if (const DecorationDataRow* row = layer.Get(i)) {
                for (int32_t j = i; j < i + row->Size; ++j) {
                    EXPECT_EQ(layer.m_fillState[static_cast<size_t>(j)], row) << c.lh << " to " << c.rh;
                }
                i += row->Size - 1;
            } else {
                EXPECT_FALSE(layer.IsFilled(i)) << c.lh << " to " << c.rh << " slot " << i;
            }
        }
    }
}

TEST_F(DecorationSlotsTest, PlacingRaisesTheBestTotalAndCountsTheBuild) {
    DecoIndexWrapper& layer = Layer(6);
    DecorationStatus::Sky().Add(-1);
    layer.Place(0, Row(2));
    DecorationStatus::Sky().Place(0, Row(1));
    EXPECT_EQ(DecorationStatus::GetDecorationPoint(), 25);
    EXPECT_EQ(AchievementStatus::Instance().MaxDecopoint.Value(), 25);
    EXPECT_EQ(builtCount, 2);
    EXPECT_EQ(BarUpdates(), 2);

    layer.Remove(0);
    layer.Place(0, Row(1));  // 10 now, below the best of 25
    EXPECT_EQ(AchievementStatus::Instance().MaxDecopoint.Value(), 25);
    EXPECT_EQ(builtCount, 3);
}

TEST_F(DecorationSlotsTest, FillRebuildsFromIndicesAndSkipsDamagedSlots) {
    DecoIndexWrapper& layer = Layer(0);
    // A 3-slot decoration, a free slot, an index the table lacks, a 2-slot one cut by the end.
    for (int32_t index : {2, -1, -1, -1, 9, 1}) {
        layer.Add(index);
    }
    layer.Fill(DecorationModel::Instance().FrontData());
    EXPECT_EQ(layer.DecorationPoint(), 50);
    EXPECT_EQ(layer.getStartIndex(2), 0);
    EXPECT_FALSE(layer.IsFilled(3));
    EXPECT_FALSE(layer.IsFilled(4));
    EXPECT_FALSE(layer.IsFilled(5));
    EXPECT_EQ(layer.Get(4), nullptr);
}

TEST_F(DecorationSlotsTest, LoadedSlotsAreFilledFromTheTables) {
    DecoIndexWrapper& layer = Layer(4);
    layer.Place(1, Row(3));
    framework::MemoryStream stream;
    DecorationStatus::Instance().Save(stream);
    DecorationStatus::Instance().Initialize();
    stream.SetPosition(0);
    ASSERT_TRUE(DecorationStatus::Instance().Load(stream));
    EXPECT_EQ(DecorationStatus::Front().DecorationPoint(), 50);
    EXPECT_TRUE(DecorationStatus::Front().IsFilled(3));
}

}  // namespace
}  // namespace game::testing_town
