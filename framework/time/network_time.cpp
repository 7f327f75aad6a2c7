/*
 * Runs a clock from one server stamp along two separate paths. Current adds up millisecond ticks
 * on top of the local start time, while CurrentSecond adds the engine's elapsed real time to the
 * start second. The day number and the seconds to midnight go through Current, so asking for them
 * also moves the tick count on.
 */
#include "framework/time/network_time.h"

#include <ctime>

#include "engine/core/time.h"

namespace framework {
namespace {

constexpr int32_t kTickMask = 0x7FFFFFFF;

class EngineClockSource : public NetworkClockSource {
public:
    double RealtimeSinceStartup() const override { return engine::Time::RealtimeSinceStartup(); }
    uint64_t TickCount() const override {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
};

}  // namespace

std::shared_ptr<const NetworkClockSource> NetworkClockSource::Default() {
    static const auto source = std::make_shared<const EngineClockSource>();
    return source;
}

NetworkTime::DateTime LocalDateTimeOf(int64_t epochSeconds) {
    using namespace std::chrono;
    const std::time_t stamp = std::time_t(epochSeconds);
    std::tm local{};
    ::localtime_r(&stamp, &local);
    // tm counts years from 1900 and months from 0: tm_year 124, tm_mon 2 and tm_mday 7 give
    // 2024-03-07.
    const local_days day{year{local.tm_year + 1900} / month(unsigned(local.tm_mon + 1)) /
                         unsigned(local.tm_mday)};
    return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

// m_source must stay the first member declared, because the offset and the first tick are read
// through it.
NetworkTime::NetworkTime(int64_t seconds, std::shared_ptr<const NetworkClockSource> source)
    : m_source(std::move(source)),
      m_startTime(LocalDateTimeOf(seconds)),
      m_timeOffset(m_source->RealtimeSinceStartup()),
      m_startSecond(seconds),
      m_befTick(MaskedTick()) {}

int32_t NetworkTime::TickCount() {
    return int32_t(NetworkClockSource::Default()->TickCount() & kTickMask);
}

int32_t NetworkTime::MaskedTick() const {
    return int32_t(m_source->TickCount() & kTickMask);
}

NetworkTime::DateTime NetworkTime::Current() {
    const int32_t tick = MaskedTick();
    // With m_befTick 2147483600 and a tick of 100, the difference is negative and the added mask
    // makes it 147 ms. One wrap at most can be recognised between two calls.
    int64_t elapsed = int64_t(tick) - m_befTick;
    if (tick < m_befTick) {
        // The counter wrapped; the wrap is counted as 0x7FFFFFFF, one short of the true period.
        elapsed += kTickMask;
    }
    accumulated_tick += elapsed;
    m_befTick = MaskedTick();
    // Milliseconds are kept and divided only here, so fractions carry over: 1999 gives 1 second,
    // 2000 gives 2.
    return m_startTime + std::chrono::seconds(accumulated_tick / 1000);
}

int64_t NetworkTime::CurrentSecond() const {
    return m_startSecond + int64_t(m_source->RealtimeSinceStartup() - m_timeOffset);
}

int32_t NetworkTime::YearMonthDayToNumber() {
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(Current())};
    return int32_t(day.year()) * 10000 + int32_t(unsigned(day.month())) * 100 + int32_t(unsigned(day.day()));
}

int32_t NetworkTime::RemainSecondForNextDay() {
    const DateTime now = Current();
    const auto timeOfDay = now - std::chrono::floor<std::chrono::days>(now);
    // At 23:59:50 the time of day is 86390, which leaves 10.
    return int32_t(86400 - timeOfDay.count());
}

}  // namespace framework
