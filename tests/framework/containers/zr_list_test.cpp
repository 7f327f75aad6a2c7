/*
 * Checks ZrList, a growable array whose size and capacity are both visible to callers: growth,
 * insertion and removal, buffer sharing, copying and random choice. Item is bounded by the
 * capacity and not by the size, so many checks read a slot past the last item to see that it was
 * reset. ListOf builds the lists through Add, and Contents reads back only the items within the
 * size. The random test scripts the shared number source and has to clear it afterwards.
 */
#include "framework/containers/zr_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

namespace {

using framework::ZrList;

std::vector<int> Contents(const ZrList<int>& list) {
    std::vector<int> out;
    // Stops at the size, because Item would go on returning defaulted slots up to the capacity.
    for (int32_t i = 0; i < list.size(); ++i) {
        out.push_back(list.Item(i));
    }
    return out;
}

// Fills through Add, so a short list that is not empty has a capacity of 32, not its item count.
ZrList<int> ListOf(std::initializer_list<int> items) {
    ZrList<int> list;
    for (int item : items) {
        list.Add(item);
    }
    return list;
}

TEST(ZrList, GrowsGeometricallyFromAFloorOf32) {
    ZrList<int> list;
    EXPECT_EQ(list.Capacity(), 0);
    for (int i = 0; i < 33; ++i) {
        list.Add(i);
    }
    // The first Add takes the capacity from 0 to 32 and the 33rd doubles it.
    EXPECT_EQ(list.Capacity(), 64);
    EXPECT_EQ(list.size(), 33);
    EXPECT_EQ(list.Item(32), 32);

    ZrList<int> small(10, false);
    EXPECT_EQ(small.Capacity(), 10);
    EXPECT_EQ(small.size(), 0);
    for (int i = 0; i < 11; ++i) {
        small.Add(i);
    }
    // Doubling 10 would give 20, so the floor of 32 wins.
    EXPECT_EQ(small.Capacity(), 32);

    // The flag decides the size: true makes the 5 slots count as default items, false only
    // reserves them.
    ZrList<int> filled(5, true);
    EXPECT_EQ(Contents(filled), (std::vector<int>{0, 0, 0, 0, 0}));

    ZrList<int> empty(0, false);
    empty.Add(1);
    EXPECT_EQ(empty.Capacity(), 32);
}

TEST(ZrList, ClearKeepsTheBufferReleaseDropsIt) {
    ZrList<int> list = ListOf({1, 2, 3});
    list.Clear();
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.Capacity(), 32);
    EXPECT_EQ(list.Item(2), 0);  // slots past the size are readable and defaulted
    list.Release();
    EXPECT_EQ(list.Capacity(), 0);
    EXPECT_THROW(list.Item(0), std::out_of_range);
    list.Add(4);
    EXPECT_EQ(list.Capacity(), 32);
    // With one item and 32 slots, index 31 is the last that may be read.
    EXPECT_THROW(list.Item(32), std::out_of_range);
    EXPECT_THROW(list.Item(-1), std::out_of_range);
}

TEST(ZrList, InsertRemoveAndPop) {
    struct Case {
        std::vector<int> start;
        int32_t index;
        std::vector<int> expected;
    };
    // An index below 0 or past the end appends instead of failing, and an index equal to the size
    // does the same.
    const Case inserts[] = {
        {{1, 2, 3}, 7, {1, 2, 3, 9}}, {{1, 2, 3}, -1, {1, 2, 3, 9}}, {{1, 2, 3}, 3, {1, 2, 3, 9}},
        {{1, 2, 3}, 0, {9, 1, 2, 3}}, {{1, 2, 3}, 2, {1, 2, 9, 3}},  {{}, 0, {9}},
    };
    for (const Case& c : inserts) {
        ZrList<int> list;
        for (int item : c.start) {
            list.Add(item);
        }
        list.Insert(c.index, 9);
        EXPECT_EQ(Contents(list), c.expected) << "insert at " << c.index;
    }

    ZrList<int> list = ListOf({1, 2, 3, 4, 5});
    // Unlike Insert, RemoveAt ignores an index outside the items; 5 is just past the last one.
    list.RemoveAt(5);
    list.RemoveAt(-1);
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 2, 3, 4, 5}));
    list.RemoveAt(1);
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 3, 4, 5}));
    // Four items are left, so slot 4 is the vacated one; it must be reset and not keep the old 5.
    EXPECT_EQ(list.Item(4), 0);
    EXPECT_TRUE(list.Remove(4));
    EXPECT_FALSE(list.Remove(42));
    // Removing the value 4 left 1, 3, 5.
    EXPECT_EQ(list.IndexOf(5), 2);
    EXPECT_FALSE(list.Contains(4));
    EXPECT_EQ(list.PopBack(), 5);
    EXPECT_EQ(list.Item(2), 0);
    EXPECT_EQ(list.PopFront(), 1);
    EXPECT_EQ(Contents(list), (std::vector<int>{3}));

    ZrList<int> none;
    // An empty list pops the default, which a caller cannot tell from a stored 0 without checking
    // the size.
    EXPECT_EQ(none.PopBack(), 0);
    EXPECT_EQ(none.PopFront(), 0);
    EXPECT_EQ(none.IndexOf(0), -1);
    none.RemoveAt(0);
    EXPECT_EQ(none.size(), 0);
}

TEST(ZrList, ToArraySharesTheTrimmedBuffer) {
    ZrList<int> empty;
    EXPECT_EQ(empty.ToArray(), nullptr);
    EXPECT_EQ(empty.Capacity(), 0);

    ZrList<int> list = ListOf({1, 2, 3});
    auto array = list.ToArray();
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(*array, (std::vector<int>{1, 2, 3}));
    // ToArray cuts the capacity from 32 to the 3 items, and list and array then use the same
    // buffer, so the write of 7 shows in both.
    EXPECT_EQ(list.Capacity(), 3);
    list.Item(0) = 7;
    EXPECT_EQ((*array)[0], 7);
    list.Add(4);  // full: grows into a new buffer, leaving the handed-out array alone
    list.Item(1) = 8;
    EXPECT_EQ(*array, (std::vector<int>{7, 2, 3}));
    EXPECT_EQ(Contents(list), (std::vector<int>{7, 8, 3, 4}));
}

TEST(ZrList, CopiesReverseSelectAndAppend) {
    ZrList<int> list = ListOf({1, 2, 3, 4, 5});
    ZrList<int> clone = list.Clone();
    // The clone gets only as much room as it has items, not the source's 32.
    EXPECT_EQ(clone.Capacity(), 5);
    clone.Item(0) = 9;
    EXPECT_EQ(list.Item(0), 1);

    list.MakeReverse();
    EXPECT_EQ(Contents(list), (std::vector<int>{5, 4, 3, 2, 1}));
    ZrList<int> even = list.Select([](const int& v) { return v % 2 == 0; });
    EXPECT_EQ(Contents(even), (std::vector<int>{4, 2}));
    // Appending a list to itself must add only the items it had at the start, and must survive its
    // own buffer growing.
    even.Append(even);
    EXPECT_EQ(Contents(even), (std::vector<int>{4, 2, 4, 2}));
    int sum = 0;
    even.Do([&](int& v) { sum += v; });
    EXPECT_EQ(sum, 12);
}

TEST(ZrList, RandomChoicesUseTheSharedSource) {
    engine::Random::Seed(5);
    ZrList<int> list = ListOf({1, 2, 3, 4});
    // Asking for more than there are gives every item once. The result is sorted before comparing
    // because its order is random.
    ZrList<int> all = list.RandomChoose(10);
    std::vector<int> picked = Contents(all);
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list.RandomChoose(0).size(), 0);
    EXPECT_EQ(list.RandomChoose(-3).size(), 0);
    // With nothing to choose from, the single choice returns the default.
    EXPECT_EQ(ZrList<int>().RandomChoose(), 0);

    // Shuffle makes 5 x size swaps of two drawn positions: swap 0<->1 once, then no-ops.
    ZrList<int> three = ListOf({1, 2, 3});
    std::deque<int32_t> draws{0, 1};
    // 15 swaps take 30 draws: the 0 and 1 above, then 28 twos that swap position 2 with itself 14
    // times.
    for (int i = 0; i < 28; ++i) {
        draws.push_back(2);
    }
    draws.push_back(1);  // the single RandomChoose position after the 15 swaps
    engine::Random::ScriptInts(draws);
    three.Shuffle();
    EXPECT_EQ(Contents(three), (std::vector<int>{2, 1, 3}));
    // Takes the 31st draw, position 1 of {2, 1, 3}, which holds 1.
    EXPECT_EQ(three.RandomChoose(), 1);
    // The script belongs to the shared source, so leaving it in place would reach later users of
    // Random.
    engine::Random::ClearScript();
}

}  // namespace
