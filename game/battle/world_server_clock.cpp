/*
 * Tells the world maps the server's current second and converts seconds to and from calendar
 * ticks. An installed clock wins outright, even when it answers none; otherwise the session's
 * network time is asked, and a missing session or time gives none.
 */
#include "game/battle/world_server_clock.h"

#include "framework/session/sub_server.h"

namespace game {
namespace {

// Ticks from 0001-01-01 to 1970-01-01 on the proleptic Gregorian calendar.
constexpr int64_t kTicksAtUnixEpoch = 621355968000000000;
constexpr int64_t kTicksPerSecond = 10000000;

}  // namespace

WorldServerClock::Clock& WorldServerClock::Override() {
    static Clock clock;
    return clock;
}

void WorldServerClock::Set(Clock clock) {
    Override() = std::move(clock);
}

std::optional<int64_t> WorldServerClock::CurrentSecond() {
    if (Override()) {
        return Override()();
    }
    if (!framework::SubServer::HasInstance()) {
        return std::nullopt;
    }
    framework::SubServer* session = framework::SubServer::Instance();
    framework::NetworkTime* time = session != nullptr ? session->Time() : nullptr;
    if (time == nullptr) {
        return std::nullopt;
    }
    return time->CurrentSecond();
}

int64_t WorldServerClock::TicksOfSecond(int64_t epochSecond) {
    return kTicksAtUnixEpoch + epochSecond * kTicksPerSecond;
}

int64_t WorldServerClock::SecondOfTicks(int64_t ticks) {
    const int64_t since = ticks - kTicksAtUnixEpoch;
    // Rounds down before 1970 too, where plain division would truncate toward zero: one tick
    // before the epoch gives -((1 + 9999999) / 10000000) = -1, not 0.
    return since >= 0 ? since / kTicksPerSecond : -((-since + kTicksPerSecond - 1) / kTicksPerSecond);
}

}  // namespace game
