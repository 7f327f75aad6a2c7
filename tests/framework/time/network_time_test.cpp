/*
 * Drives NetworkTime from a hand-set clock source, so no test waits for real time. Calendar
 * results follow the millisecond tick count, while CurrentSecond follows the engine's real time.
 * Both are measured from the readings taken at construction, so a test sets the fake first, builds
 * the clock, then moves the fake. The fixture fixes the zone, because the expected dates are local
 * ones.
 */
#include "framework/time/network_time.h"
#include "tests/support/scoped_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using framework::NetworkTime;
using namespace std::chrono;

// Counters the test sets by hand.
class FakeClock : public framework::NetworkClockSource {
public:
    double RealtimeSinceStartup() const override { return realtime; }
    uint64_t TickCount() const override { return tick; }

    double realtime = 0.0;
    uint64_t tick = 0;
};

class NetworkTimeTest : public ::testing::Test {
protected:
    testing_support::ScopedTimeZone m_zone{"KST-9"};  // UTC+9 without daylight saving

    static NetworkTime::DateTime Local(int y, unsigned mo, unsigned d, int h, int mi, int s) {
        // local_days treats the fields as local time already, so no zone offset is applied to the
        // expected value.
        return local_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s};
    }

    // Shared with the clock under test, so a counter changed after construction is seen by its
    // next query.
    std::shared_ptr<FakeClock> m_clock = std::make_shared<FakeClock>();
};

TEST_F(NetworkTimeTest, StartsAtTheStampInLocalTime) {
    NetworkTime clock(0, m_clock);
    EXPECT_EQ(clock.Current(), Local(1970, 1, 1, 9, 0, 0));
    EXPECT_EQ(clock.YearMonthDayToNumber(), 19700101);

    NetworkTime later(1700000000, m_clock);  // 2023-11-14 22:13:20 UTC
    EXPECT_EQ(later.Current(), Local(2023, 11, 15, 7, 13, 20));
    EXPECT_EQ(later.YearMonthDayToNumber(), 20231115);
}

TEST_F(NetworkTimeTest, CurrentRunsOnWholeSecondsOfTheTickCount) {
    m_clock->tick = 5000;
    NetworkTime clock(0, m_clock);
    m_clock->tick = 5000 + 1999;
    EXPECT_EQ(clock.Current(), Local(1970, 1, 1, 9, 0, 1));
    m_clock->tick = 5000 + 2000;
    EXPECT_EQ(clock.Current(), Local(1970, 1, 1, 9, 0, 2));
    // The device's wall clock plays no part: only the ticks moved the time.
}

TEST_F(NetworkTimeTest, AWrappedTickCountCountsTheWrapAsOneShortOfThePeriod) {
    // The masked counter steps from 0x7FFFFFFF to 0. From here to 16 a full period would give 32
    // ms, but 15 up to the maximum plus 16 after it gives 31.
    m_clock->tick = 0x7FFFFFFF - 15;
    NetworkTime clock(0, m_clock);
    m_clock->tick = 16;  // 31 ms counted
    EXPECT_EQ(clock.Current(), Local(1970, 1, 1, 9, 0, 0));
    m_clock->tick = 16 + 968;  // 999 ms in all
    EXPECT_EQ(clock.Current(), Local(1970, 1, 1, 9, 0, 0));
    m_clock->tick = 16 + 969;  // 1000 ms
    EXPECT_EQ(clock.Current(), Local(1970, 1, 1, 9, 0, 1));
}

TEST_F(NetworkTimeTest, TheTopBitOfTheTickCountIsIgnored) {
    // With bit 31 cleared the readings are 100 and 1100, which is one second.
    m_clock->tick = 0x80000000u + 100;
    NetworkTime clock(0, m_clock);
    m_clock->tick = 0x80000000u + 1100;
    EXPECT_EQ(clock.Current(), Local(1970, 1, 1, 9, 0, 1));
}

TEST_F(NetworkTimeTest, SecondsToTheNextLocalMidnight) {
    const int64_t lastSecondOfDay = 15 * 3600 - 1;  // 23:59:59 local
    EXPECT_EQ(NetworkTime(lastSecondOfDay, m_clock).RemainSecondForNextDay(), 1);
    // Exactly at midnight the answer is a whole day, not 0.
    EXPECT_EQ(NetworkTime(lastSecondOfDay + 1, m_clock).RemainSecondForNextDay(), 86400);
    EXPECT_EQ(NetworkTime(lastSecondOfDay + 1, m_clock).YearMonthDayToNumber(), 19700102);
    NetworkTime noon(3 * 3600, m_clock);  // 12:00:00 local
    // 1500 ms counts as one whole second, so noon has become 12:00:01.
    m_clock->tick = 1500;
    EXPECT_EQ(noon.RemainSecondForNextDay(), 43200 - 1);
}

TEST_F(NetworkTimeTest, CurrentSecondRunsOnTheEngineRealTime) {
    m_clock->realtime = 5.0;
    NetworkTime clock(1000, m_clock);
    // 10.9 seconds have passed since construction; the fraction is dropped, giving 1000 + 10.
    m_clock->realtime = 15.9;
    EXPECT_EQ(clock.CurrentSecond(), 1010);
    m_clock->tick = 60000;  // the tick count does not move it
    EXPECT_EQ(clock.CurrentSecond(), 1010);
}

TEST(NetworkTime, TheSystemTickCountIsMaskedTo31Bits) {
    // The live counter has no fixed value to compare with, but clearing the top bit keeps it from
    // reading as negative.
    EXPECT_GE(NetworkTime::TickCount(), 0);
}

}  // namespace
