/*
 * Checks a retry wrapper, a marker that remembers a day number, and two plain value types. The
 * marker asks a session clock that is registered globally, so the moment at which a test creates
 * its FakeSession decides what the marker can answer. A marker goes from unset to a stored day,
 * then through a stream as four bytes and back.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "framework/deferred/min_max_range_attribute.h"
#include "framework/deferred/point.h"
#include "framework/deferred/session_clock.h"
#include "framework/deferred/try_safe.h"
#include "framework/deferred/year_month_date_checker.h"
#include "framework/save/memory_stream.h"

namespace {

using framework::TrySafe;
using framework::YearMonthDateChecker;

TEST(TrySafe, RetriesUntilSuccessOrFiveRunsAndLogsEachError) {
    struct Case {
        int failures;
        bool result;
        int runs;
    };
    // Three failures mean success on the fourth run. With five, the last permitted run still
    // throws, so the result is false and no sixth run follows.
    for (Case c : {Case{0, true, 1}, Case{3, true, 4}, Case{5, false, 5}, Case{100, false, 5}}) {
        SCOPED_TRACE(c.failures);
        engine::LogCapture capture;
        int runs = 0;
        int handled = 0;
        bool ok = TrySafe::Try(
            [&] {
                // Counting before the comparison makes runs include the failing attempts.
                if (++runs <= c.failures) {
                    throw std::runtime_error("not yet");
                }
            },
            [&](const std::exception& e) {
                EXPECT_STREQ(e.what(), "not yet");
                ++handled;
            });
        EXPECT_EQ(ok, c.result);
        EXPECT_EQ(runs, c.runs);
        // The handler runs once per failed attempt, so 100 intended failures still give 5 calls.
        EXPECT_EQ(handled, std::min(c.failures, 5));
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), static_cast<size_t>(handled));
    }
    // No handler, and an error that is not a std::exception.
    EXPECT_FALSE(TrySafe::Try([] { throw 42; }));
}

// A stand-in for the server session's clock.
struct FakeSession : framework::SessionClock {
    std::optional<int32_t> today;
    // Registration is tied to the object's lifetime, so the clock is gone again when a test ends.
    FakeSession() { Register(this); }
    ~FakeSession() override { Unregister(this); }
    std::optional<int32_t> TodayNumber() const override { return today; }
};

TEST(YearMonthDateChecker, NeverSetIsNewerEvenWithoutASession) {
    YearMonthDateChecker marker;
    // An unset marker answers true without needing a clock.
    EXPECT_TRUE(marker.IsNewer());
    marker.MarkToday();  // no session: nothing stored
    EXPECT_FALSE(marker.Stored().has_value());
}

TEST(YearMonthDateChecker, ALoadedZeroNeedsTheSessionClock) {
    framework::MemoryStream stream(std::vector<uint8_t>{0, 0, 0, 0});
    YearMonthDateChecker marker;
    marker.Load(stream);
    // Four zero bytes load as a stored 0, which is not the same as unset: the marker now needs
    // today's number to compare with.
    EXPECT_EQ(marker.Stored(), 0);
    EXPECT_FALSE(marker.IsNewer());  // no session object
    FakeSession session;
    EXPECT_FALSE(marker.IsNewer());  // session without a clock yet
    session.today = 20240305;
    EXPECT_TRUE(marker.IsNewer());
}

TEST(YearMonthDateChecker, MarkedTodayIsNewerOnlyFromTheNextDayAndRoundTrips) {
    FakeSession session;
    session.today = 20240305;
    YearMonthDateChecker marker;
    marker.MarkToday();
    // The comparison is strict: the same day does not count as newer.
    EXPECT_FALSE(marker.IsNewer());
    session.today = 20240306;
    EXPECT_TRUE(marker.IsNewer());

    framework::MemoryStream stream;
    marker.Save(stream);
    EXPECT_EQ(stream.Bytes(), (std::vector<uint8_t>{0xB1, 0xD7, 0x34, 0x01}));  // 20240305 little-endian
    // Saving left the position at the end, so loading needs it moved back to the start.
    stream.SetPosition(0);
    YearMonthDateChecker loaded;
    loaded.Load(stream);
    EXPECT_EQ(loaded.Stored(), 20240305);

    framework::MemoryStream empty;
    // An unset marker is written as zero, so after a round trip it comes back as a stored 0, no
    // longer as unset.
    YearMonthDateChecker().Save(empty);
    EXPECT_EQ(empty.Bytes(), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST(SmallTypes, PointAndRangeKeepTheirArgumentsInOrder) {
    constexpr framework::Point p(2, 5);
    // The two arguments differ, so swapping them would fail at compile time.
    static_assert(p.Row == 2 && p.Col == 5);
    constexpr framework::MinMaxRangeAttribute range(0.5f, 3.0f);
    static_assert(range.minLimit == 0.5f && range.maxLimit == 3.0f);
}

}  // namespace
