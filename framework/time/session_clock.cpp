#include "framework/time/session_clock.h"

namespace framework {
namespace {
// The session object is a scene singleton; this mirrors its presence.
const SessionClock* g_current = nullptr;
}  // namespace

const SessionClock* SessionClock::Current() {
    return g_current;
}

void SessionClock::Register(const SessionClock* clock) {
    g_current = clock;
}

void SessionClock::Unregister(const SessionClock* clock) {
    if (g_current == clock) {
        g_current = nullptr;
    }
}

}  // namespace framework
