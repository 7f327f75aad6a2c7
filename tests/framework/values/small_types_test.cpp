/*
 * Checks at compile time that both constructors store their arguments in declared order, so a swap
 * breaks the build.
 */
#include <gtest/gtest.h>

#include "framework/values/min_max_range_attribute.h"
#include "framework/values/point.h"

namespace {

TEST(SmallTypes, PointAndRangeKeepTheirArgumentsInOrder) {
    constexpr framework::Point p(2, 5);
    static_assert(p.Row == 2 && p.Col == 5);
    constexpr framework::MinMaxRangeAttribute range(0.5f, 3.0f);
    static_assert(range.minLimit == 0.5f && range.maxLimit == 3.0f);
}

}  // namespace
