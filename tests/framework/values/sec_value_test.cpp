/*
 * Fixes the contract of the wrapped numbers: they compute like plain two's complement or floating
 * values while their memory does not show the number, and they can report changes through
 * callbacks. The arithmetic tests run tables of cases through one helper that builds a wrapper,
 * applies one operation and reads it back. The later tests cover what copies carry along and how a
 * bit view writes through to the integer it was built on.
 */
#include "framework/values/sec_value.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

namespace {

using framework::SecValueBitwise;
using framework::SecValueDouble;
using framework::SecValueFloat;
using framework::SecValueInt32;
using framework::SecValueInt64;

constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

enum class Op { Add, Sub, Mul, Div };

// G is named by the caller while T is deduced from both operands, so start and rhs must have
// exactly the same type.
template <typename G, typename T>
T Apply(T start, Op op, T rhs) {
    G value(start);
    switch (op) {
        case Op::Add:
            value.Add(rhs);
            break;
        case Op::Sub:
            value.Sub(rhs);
            break;
        case Op::Mul:
            value.Mul(rhs);
            break;
        case Op::Div:
            value.Div(rhs);
            break;
    }
    return value.Value();
}

TEST(SecValueInt32, ArithmeticWrapsAndTruncates) {
    struct Case {
        int32_t start;
        Op op;
        int32_t rhs;
        int32_t expected;
    };
    // Results keep the low 32 bits: 0x10000 * 0x10000 is 2^32, which leaves 0, and the maximum
    // doubled is 2^32 - 2, read as -2. Division truncates toward zero, so -7 / 2 is -3. The
    // minimum divided by -1 wraps back to itself, and dividing by 0 leaves the 5 unchanged.
    const Case cases[] = {
        {kMax32, Op::Add, 1, kMin32},  {kMin32, Op::Sub, 1, kMax32}, {0x10000, Op::Mul, 0x10000, 0},
        {kMax32, Op::Mul, 2, -2},      {-7, Op::Div, 2, -3},         {7, Op::Div, -2, -3},
        {kMin32, Op::Div, -1, kMin32}, {5, Op::Div, 0, 5},
    };
    // Must exist before the loop, since the division by zero in the last case is what logs the
    // expected error.
    engine::LogCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(Apply<SecValueInt32>(c.start, c.op, c.rhs), c.expected)
            << c.start << " op " << static_cast<int>(c.op) << " " << c.rhs;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "divided by zero"));
}

TEST(SecValueInt64, ArithmeticWrapsAndTruncates) {
    struct Case {
        int64_t start;
        Op op;
        int64_t rhs;
        int64_t expected;
    };
    const Case cases[] = {
        {kMax64, Op::Add, 1, kMin64},
        {kMin64, Op::Sub, 1, kMax64},
        {int64_t{1} << 32, Op::Mul, int64_t{1} << 32, 0},
        {-7, Op::Div, 2, -3},
        {kMin64, Op::Div, -1, kMin64},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Apply<SecValueInt64>(c.start, c.op, c.rhs), c.expected)
            << c.start << " op " << static_cast<int>(c.op) << " " << c.rhs;
    }
}

TEST(SecValueFloating, PlainFloatingArithmetic) {
    EXPECT_EQ(Apply<SecValueFloat>(7.0f, Op::Div, 2.0f), 3.5f);
    // Exact comparison works because the expected side is the same float sum, rounding included.
    EXPECT_EQ(Apply<SecValueFloat>(0.1f, Op::Add, 0.2f), 0.1f + 0.2f);
    EXPECT_EQ(Apply<SecValueDouble>(-7.0, Op::Div, 2.0), -3.5);
    EXPECT_EQ(Apply<SecValueDouble>(1.5, Op::Mul, -2.0), -3.0);
}

TEST(SecValue, ConstructionFormsAndReads) {
    EXPECT_EQ(SecValueInt32().Value(), 0);
    EXPECT_EQ(SecValueInt64().Value(), 0);
    EXPECT_EQ(SecValueFloat().Value(), 0.0f);
    EXPECT_EQ(SecValueDouble().Value(), 0.0);
    EXPECT_EQ(SecValueInt32().Deploys(), 4);
    // The second constructor argument is the deploy count, 4 by default; Single uses 1, and Clone
    // keeps the count of its source.
    EXPECT_EQ(SecValueInt32(9, 7).Deploys(), 7);

    SecValueInt32 light = SecValueInt32::Single(42);
    EXPECT_EQ(light.Value(), 42);
    EXPECT_EQ(light.Deploys(), 1);
    SecValueInt32 clone = SecValueInt32(9, 7).Clone();
    EXPECT_EQ(clone.Value(), 9);
    EXPECT_EQ(clone.Deploys(), 7);

    EXPECT_TRUE(SecValueInt64::SingleArr(std::vector<int64_t>{}).empty());
    std::vector<SecValueFloat> floats = SecValueFloat::SingleArr({1.5f, -2.0f});
    ASSERT_EQ(floats.size(), 2u);
    EXPECT_EQ(floats[1].Value(), -2.0f);
    EXPECT_EQ(floats[1].Deploys(), 1);

    EXPECT_EQ(SecValueInt64(-1234567890123).ToString(), "-1234567890123");
    EXPECT_EQ(SecValueFloat(0.5f).ToString(), "0.5");
}

TEST(SecValue, ValueIsNotStoredInPlainForm) {
    const int32_t secret = 0x1234ABCD;
    SecValueInt32 value(secret);
    unsigned char bytes[sizeof(value)];
    std::memcpy(bytes, &value, sizeof(value));
    // Looks at each int-aligned word of the object's raw bytes; memcpy avoids reading the buffer
    // through a pointer of another type.
    for (size_t at = 0; at + sizeof(secret) <= sizeof(bytes); at += alignof(int32_t)) {
        int32_t word;
        std::memcpy(&word, bytes + at, sizeof(word));
        EXPECT_NE(word, secret) << "at byte " << at;
    }
    // Copies and assignments carry the value, not the pattern.
    SecValueInt32 copy = value;
    SecValueInt32 assigned;
    assigned = value;
    EXPECT_EQ(copy.Value(), secret);
    EXPECT_EQ(assigned.Value(), secret);
}

TEST(SecValueInt64, CallbacksSeeNewValueAddGetsDeltaSubGetsResult) {
    SecValueInt64 gold(100);
    std::vector<std::pair<char, int64_t>> calls;
    std::vector<int64_t> seen;
    gold.SetAddCallback([&](SecValueInt64& self, int64_t amount) {
        calls.emplace_back('+', amount);
        seen.push_back(self.Value());
    });
    gold.SetSubCallback([&](SecValueInt64& self, int64_t amount) {
        calls.emplace_back('-', amount);
        seen.push_back(self.Value());
    });

    gold.Add(5);
    // Sub hands its callback the new total, 105 - 30 = 75, whereas Add hands over the amount
    // added, even a negative one.
    gold.Sub(30);
    gold.Add(-10);
    // Setting, multiplying and dividing change the value silently: 1000 * 2 / 4 = 500 with no
    // further calls recorded.
    gold.SetValue(1000);
    gold.Mul(2);
    gold.Div(4);

    using Call = std::pair<char, int64_t>;
    EXPECT_EQ(calls, (std::vector<Call>{{'+', 5}, {'-', 75}, {'+', -10}}));
    EXPECT_EQ(seen, (std::vector<int64_t>{105, 75, 65}));
    EXPECT_EQ(gold.Value(), 500);

    // Neither a clone nor a copy takes the callbacks along, so the count stays at 3.
    SecValueInt64 clone = gold.Clone();
    SecValueInt64 copy = gold;
    clone.Add(1);
    copy.Sub(1);
    EXPECT_EQ(calls.size(), 3u);

    // A null callback unregisters the old one, and Add then works without notifying.
    gold.SetAddCallback(nullptr);
    gold.Add(1);
    EXPECT_EQ(calls.size(), 3u);
}

TEST(SecValueBitwise, ManagesOneBitOfTheSharedTarget) {
    enum class Flag : uint8_t { Sixth = 6 };
    SecValueInt64 flags(0);
    int callbacks = 0;
    flags.SetAddCallback([&](SecValueInt64&, int64_t) { ++callbacks; });
    flags.SetSubCallback([&](SecValueInt64&, int64_t) { ++callbacks; });

    SecValueBitwise sixth(flags, Flag::Sixth);
    // Bit positions wrap modulo 64: 70 becomes 6, the same bit as sixth, and -1 becomes 63, the
    // sign bit that top also manages.
    SecValueBitwise wrapped(flags, 70);
    SecValueBitwise top(flags, 63);
    SecValueBitwise negative(flags, -1);
    EXPECT_EQ(wrapped.Bit(), 64);
    EXPECT_EQ(negative.Bit(), kMin64);

    EXPECT_TRUE(sixth.IsClear());
    sixth.Set();
    EXPECT_EQ(flags.Value(), 64);
    EXPECT_TRUE(wrapped.IsSet());
    top.Set();
    EXPECT_EQ(flags.Value(), kMin64 | 64);
    // Clears the bit that sixth had set, since both views write to the same flags; the sign bit
    // stays.
    wrapped.Clear();
    EXPECT_EQ(flags.Value(), kMin64);
    EXPECT_TRUE(sixth.IsClear());
    EXPECT_TRUE(negative.IsSet());
    // Bit changes bypass the callbacks of the underlying value.
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
