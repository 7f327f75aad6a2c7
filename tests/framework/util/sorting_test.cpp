/*
 * Checks two Algorithm sorts and Util::SafeSort against std::sort, then shows how the comparison
 * decides the order of equal elements. The callbacks differ in meaning: Sort and MergeSort ask
 * whether a may stand before b, while SafeSort asks whether x must move behind y. Ascending order
 * therefore needs <= for the first two and > for the last.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/util/algorithm.h"
#include "framework/util/util.h"

namespace {

using framework::Algorithm;
using framework::Util;

using Tagged = std::pair<int, char>;  // a key and a tag showing the original order

// Covers empty, single, repeated, reversed and already sorted input.
const std::vector<std::vector<int>> kLists = {
    {}, {1}, {2, 1}, {5, 3, 9, 1, 3, 7, 0}, {4, 4, 4}, {9, 8, 7, 6, 5, 4, 3, 2, 1}, {1, 2, 3, 4},
};

TEST(Sorting, AllThreeSortAscending) {
    for (const auto& list : kLists) {
        std::vector<int> expected = list;
        std::sort(expected.begin(), expected.end());

        std::vector<int> selection = list;
        Algorithm::Sort(selection, [](int a, int b) { return a <= b; });
        EXPECT_EQ(selection, expected);

        std::vector<int> from = list;
        // Starts with an unrelated element to show that MergeSort replaces the output's contents
        // instead of appending.
        std::vector<int> to{42};
        Algorithm::MergeSort(from, to, [](int a, int b) { return a <= b; });
        EXPECT_EQ(to, expected);

        std::vector<int> bubble = list;
        Util::SafeSort(bubble, [](int x, int y) { return x > y; });
        EXPECT_EQ(bubble, expected);
    }
}

TEST(Sorting, StabilityFollowsTheComparison) {
    const std::vector<Tagged> items{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};

    std::vector<Tagged> bubble = items;
    // Equal keys give false and are not swapped, so 'a' stays before 'c'.
    Util::SafeSort(bubble, [](const Tagged& x, const Tagged& y) { return x.first > y.first; });
    EXPECT_EQ(bubble, (std::vector<Tagged>{{1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));

    std::vector<Tagged> from = items;
    std::vector<Tagged> stable;
    // On a tie <= accepts the left element first, which keeps the original order.
    Algorithm::MergeSort(from, stable, [](const Tagged& a, const Tagged& b) { return a.first <= b.first; });
    EXPECT_EQ(stable, (std::vector<Tagged>{{1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));

    // With a strict comparison, equal elements of the two halves come right run first.
    std::vector<Tagged> pair{{1, 'a'}, {1, 'b'}};
    std::vector<Tagged> strict;
    Algorithm::MergeSort(pair, strict, [](const Tagged& a, const Tagged& b) { return a.first < b.first; });
    EXPECT_EQ(strict, (std::vector<Tagged>{{1, 'b'}, {1, 'a'}}));
}

}  // namespace
