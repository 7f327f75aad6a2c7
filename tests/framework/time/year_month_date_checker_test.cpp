/*
 * Checks a marker that stores a day as a yyyymmdd number and compares it with the session's
 * current day. FakeSession registers itself on construction and unregisters on destruction, so its
 * scope decides whether a session exists at all. The tests cover an unset marker, a loaded zero
 * and a marked day.
 */
#include "framework/time/year_month_date_checker.h"

#include <gtest/gtest.h>

#include "framework/save/memory_stream.h"
#include "framework/time/session_clock.h"

namespace {

using framework::YearMonthDateChecker;

// A stand-in for the server session's clock.
struct FakeSession : framework::SessionClock {
    // Empty stands for a session that does not know the day yet.
    std::optional<int32_t> today;
    FakeSession() { Register(this); }
    ~FakeSession() override { Unregister(this); }
    std::optional<int32_t> TodayNumber() const override { return today; }
};

TEST(YearMonthDateChecker, NeverSetIsNewerEvenWithoutASession) {
    YearMonthDateChecker marker;
    EXPECT_TRUE(marker.IsNewer());
    marker.MarkToday();  // no session: nothing stored
    // MarkToday without a session leaves the marker unset, so it still counts as newer.
    EXPECT_FALSE(marker.Stored().has_value());
}

TEST(YearMonthDateChecker, ALoadedZeroNeedsTheSessionClock) {
    framework::MemoryStream stream(std::vector<uint8_t>{0, 0, 0, 0});
    YearMonthDateChecker marker;
    marker.Load(stream);
    // A loaded zero is a stored value, unlike a marker that was never set, so it has to be
    // compared with a known day.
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
    EXPECT_FALSE(marker.IsNewer());
    session.today = 20240306;
    EXPECT_TRUE(marker.IsNewer());

    framework::MemoryStream stream;
    marker.Save(stream);
    EXPECT_EQ(stream.Bytes(), (std::vector<uint8_t>{0xB1, 0xD7, 0x34, 0x01}));  // 20240305 little-endian
    // Load reads from the current position, which Save left at the end.
    stream.SetPosition(0);
    YearMonthDateChecker loaded;
    loaded.Load(stream);
    EXPECT_EQ(loaded.Stored(), 20240305);

    framework::MemoryStream empty;
    YearMonthDateChecker().Save(empty);
    // An unset marker is saved as zero, so after a round trip it comes back as a stored 0 and not
    // as unset.
    EXPECT_EQ(empty.Bytes(), (std::vector<uint8_t>{0, 0, 0, 0}));
}

}  // namespace
