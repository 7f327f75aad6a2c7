/*
 * Exercises the Util helpers: number and text formatting, hashing, the device ID, ticks, list
 * operations and random picks. Most are plain input and output checks. The device ID and the
 * random source are shared static state, so those tests put them back at the end. The shuffle
 * tests script the random draws, which fixes the result and shows how many draws were used.
 */
#include "framework/util/util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace {

using framework::Util;

TEST(Util, AmountTexts) {
    struct Case {
        int64_t amount;
        const char* text;
    };
    // Only positive amounts are grouped; negative ones are written as plain digits.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {12345678, "12,345,678"},
        {-1234, "-1234"},
        {-5000, "-5000"},
        {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::ToAmountString(c.amount), c.text);
        // The 32-bit overload is tried only with amounts that fit it, since the cast would change
        // the others.
        if (c.amount >= std::numeric_limits<int32_t>::min() &&
            c.amount <= std::numeric_limits<int32_t>::max()) {
            EXPECT_EQ(Util::ToAmountString(static_cast<int32_t>(c.amount)), c.text);
        }
    }
    EXPECT_EQ(Util::ToAmountString(std::numeric_limits<int32_t>::max()), "2,147,483,647");
}

TEST(Util, Md5HexDigest) {
    EXPECT_EQ(Util::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Util::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // MD5 works on bytes, so this digest also depends on the encoding of the literal.
    EXPECT_EQ(Util::MD5("한글"), "52b8c54ab4ea672ee6cdfdfef0a31db4");
}

TEST(Util, DeviceId) {
    // The text "unknown" is the marker for having no ID.
    Util::SetUUID("unknown");
    EXPECT_FALSE(Util::HasUniqueID());
    Util::SetUUID("device-1");
    EXPECT_TRUE(Util::HasUniqueID());
    EXPECT_EQ(Util::GetUniqueID(), "device-1");
    Util::SetUUID("unknown");
}

TEST(Util, TickCountIsLocalMillisecondsSinceYearOne) {
    // 2020-01-01 and 2200-01-01 in seconds from 0001-01-01.
    const int64_t seconds = Util::GetTickCount() / 1000;
    // The wide window checks the unit and the epoch, not the exact time. A count from 1970 would
    // be near two billion seconds, far below it.
    EXPECT_GT(seconds, 63'713'433'600);
    EXPECT_LT(seconds, 69'393'715'200);
}

TEST(Util, RangesAndTexts) {
    // The end is exclusive, and a start at or beyond it gives an empty list.
    EXPECT_TRUE(Util::Range(3, 3).empty());
    EXPECT_TRUE(Util::Range(5, 3).empty());
    EXPECT_EQ(Util::Range(-2, 1), (std::vector<int32_t>{-2, -1, 0}));

    EXPECT_EQ(Util::Join(", ", std::vector<int>{7}), "7");
    EXPECT_EQ(Util::Join(", ", std::vector<int>{1, 2, 3}), "1, 2, 3");
    EXPECT_EQ(Util::Join(", ", std::vector<std::string>{}), "");
    // Empty optionals add nothing to the text, and a bool is written as True.
    EXPECT_EQ(Util::CombineString("Lv.", 3, std::nullopt, " x", 2.5, std::optional<int>{}, true),
              "Lv.3 x2.5True");
    EXPECT_EQ(Util::ToSecValue(int64_t{7}).Value(), 7);
    EXPECT_EQ(Util::ToSecValue(1.5f).Deploys(), 1);
}

TEST(Util, ListOperations) {
    std::vector<int> list{1, 2, 3, 4, 5};
    Util::MakeReverse(list);
    EXPECT_EQ(list, (std::vector<int>{5, 4, 3, 2, 1}));
    Util::Append(list, std::vector<int>{9});
    EXPECT_EQ(list.back(), 9);
    // The list is now {5, 4, 3, 2, 1, 9}, with odd values at 0, 2, 4 and 5 and a sum of 24.
    EXPECT_EQ(Util::Select(list, [](int v) { return v > 3; }), (std::vector<int>{5, 4, 9}));
    EXPECT_EQ(Util::SelectIndices(list, [](int v) { return v % 2 == 1; }),
              (std::vector<int32_t>{0, 2, 4, 5}));
    int sum = 0;
    Util::Do(list, [&](int& v) { sum += v; });
    EXPECT_EQ(sum, 24);

    // "apple" and "avocado" share the key 'a'; the later one replaces the earlier.
    auto dict = Util::ToDict(std::vector<std::string>{"apple", "avocado", "banana"},
                             [](const std::string& s) { return s[0]; });
    EXPECT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict.at('a'), "avocado");
}

TEST(Util, RandomChoicesAndShuffles) {
    // With nothing to choose from, the result is the value 0, not an error.
    EXPECT_EQ(Util::RandomChoose(std::vector<int>{}), 0);
    EXPECT_EQ(Util::RandomChoose(std::vector<int>{}, 3).size(), 0u);
    EXPECT_TRUE(Util::RandomChoose(std::vector<int>{1, 2}, 0).empty());

    engine::Random::Seed(3);
    // Asking for more than the list holds gives each element once. The order is random, hence the
    // sort.
    std::vector<int> picked = Util::RandomChoose(std::vector<int>{1, 2, 3, 4}, 10);
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, (std::vector<int>{1, 2, 3, 4}));

    // The everyday shuffle draws 5 x size swaps, the lighter one size swaps.
    std::vector<int> two{1, 2};
    // Each swap takes two draws, so 5 x 2 swaps use these 20. The extra 1 added below is left for
    // RandomChoose and picks index 1.
    std::deque<int32_t> draws(20, 0);
    draws[0] = 1;  // first swap exchanges 1 and 0, the rest swap 0 with 0
    draws.push_back(1);
    engine::Random::ScriptInts(draws);
    Util::Shuffle(two);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
    EXPECT_EQ(Util::RandomChoose(two), 1);

    // Two swaps use four draws. If ShuffleOnce used fewer, RandomChoose would get a 0 and return 1
    // instead of 2.
    engine::Random::ScriptInts({1, 0, 0, 0, 1});
    Util::ShuffleOnce(two);
    EXPECT_EQ(two, (std::vector<int>{1, 2}));
    EXPECT_EQ(Util::RandomChoose(two), 2);
    // The script outlives this test unless it is cleared.
    engine::Random::ClearScript();
}

}  // namespace
