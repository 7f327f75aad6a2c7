#pragma once
// The server clock as the two world maps read it: the session's epoch second, or none before the
// server has told the time (or without a session). Tests drive it with their own clock.

#include <cstdint>
#include <functional>
#include <optional>

namespace game {

class WorldServerClock {
public:
    using Clock = std::function<std::optional<int64_t>()>;

    static std::optional<int64_t> CurrentSecond();
    // Replaces the session's clock; an empty clock brings it back.
    static void Set(Clock clock);

    // 100-nanosecond ticks since 0001-01-01 00:00 UTC of an epoch second, and back.
    static int64_t TicksOfSecond(int64_t epochSecond);
    static int64_t SecondOfTicks(int64_t ticks);

private:
    static Clock& Override();
};

}  // namespace game
