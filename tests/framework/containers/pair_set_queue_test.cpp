/*
 * Pins down the lookup rules of PairSet, a list of pairs searched from either side, and the limits
 * of Queue, a ring of fixed capacity that either overwrites or refuses when full. Missing keys and
 * bad positions throw in PairSet, while Queue answers them with a default value.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/containers/pair_set.h"
#include "framework/containers/queue.h"

namespace {

using framework::KeyNotFoundError;
using framework::PairSet;
using framework::Queue;

// Its default is all zeros, which is what Queue returns when it has no item. The tests number
// their points from 1, so a stored point never equals that default.
struct Point {
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const Point&) const = default;
};

TEST(PairSet, FindsTheEarliestPairFromEitherSide) {
    PairSet<std::string, int> rewards;
    rewards.Add("gem", 1);
    rewards.Add("gold", 7);
    // Repeats both an earlier key and an earlier value. The pair is still stored, but Find("gem")
    // stays at 1 and Find(7) at "gold", the first matches.
    rewards.Add("gem", 7);
    EXPECT_EQ(rewards.size(), 3);
    EXPECT_EQ(rewards.Find("gem"), 1);
    EXPECT_EQ(rewards.Find(7), "gold");
    EXPECT_TRUE(rewards.Contains("gold"));
    EXPECT_FALSE(rewards.Contains(3));
    EXPECT_EQ(rewards.Get(2).second, 7);
    try {
        rewards.Find("soul");
        FAIL() << "found an absent key";
    } catch (const KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "soul");
    }
    EXPECT_THROW(rewards.Find(99), KeyNotFoundError);
    EXPECT_THROW(rewards.Get(3), std::out_of_range);

    PairSet<std::string, int> clone = rewards.Clone();
    // Get hands out a reference, and Find must see a value written through it. The original keeps
    // its 1, so the clone owns its pairs.
    clone.Get(0).second = 5;
    EXPECT_EQ(rewards.Find("gem"), 1);
    EXPECT_EQ(clone.Find("gem"), 5);

    // With the same type on both sides an argument cannot tell which side is meant, so the side is
    // named in the call.
    PairSet<int, int> same;
    same.Add(1, 2);
    EXPECT_EQ(same.FindByFirst(1), 2);
    EXPECT_EQ(same.FindBySecond(2), 1);
    EXPECT_FALSE(same.ContainsSecond(1));
}

TEST(Queue, OverwritingQueueDropsTheOldest) {
    Queue<Point> touches(200, true);
    for (int i = 1; i <= 201; ++i) {
        touches.PutBack(Point{static_cast<float>(i), 0, 0});
    }
    EXPECT_EQ(touches.Size(), 200);
    EXPECT_TRUE(touches.IsFull());
    // The 201st put pushed out point 1, so positions 0 to 199 hold points 2 to 201.
    EXPECT_EQ(touches.Item(0).x, 2.0f);
    EXPECT_EQ(touches.Item(199).x, 201.0f);
    EXPECT_EQ(touches.Item(200), Point{});
    EXPECT_EQ(touches.Item(201).x, 2.0f);  // index 201 (the slot count) reads the oldest
    EXPECT_EQ(touches.Item(-1), Point{});
}

TEST(Queue, PlainQueueIgnoresPutsWhenFull) {
    Queue<Point> touches(200, false);
    for (int i = 1; i <= 201; ++i) {
        touches.PutBack(Point{static_cast<float>(i), 0, 0});
    }
    EXPECT_EQ(touches.Size(), 200);
    // Here the 201st put is the one lost, and point 1 stays at the front.
    EXPECT_EQ(touches.Item(0).x, 1.0f);
    EXPECT_EQ(touches.Item(199).x, 200.0f);
    EXPECT_EQ(touches.PopFront().x, 1.0f);
    EXPECT_EQ(touches.Size(), 199);
    EXPECT_FALSE(touches.IsFull());
    touches.Clear();
    EXPECT_TRUE(touches.IsEmpty());
    // Popping an empty queue gives the default and must not take the size below 0.
    EXPECT_EQ(touches.PopFront(), Point{});
    EXPECT_EQ(touches.Size(), 0);
}

TEST(Queue, WrapsAroundItsSlots) {
    Queue<int> queue(2, false);
    // Ten puts through a queue of two pass the end of its slots several times, so order must
    // survive the wrap.
    for (int round = 0; round < 5; ++round) {
        queue.PutBack(round * 2);
        queue.PutBack(round * 2 + 1);
        EXPECT_EQ(queue.Item(1), round * 2 + 1);
        EXPECT_EQ(queue.PopFront(), round * 2);
        EXPECT_EQ(queue.PopFront(), round * 2 + 1);
    }
    EXPECT_TRUE(queue.IsEmpty());
}

}  // namespace
