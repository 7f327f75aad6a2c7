#pragma once
// LazyRequest: callback-style requests with one automatic retry, one at a time per object and no
// more often than a minimum interval (milliseconds, counted from the end of the last attempt on
// the device's monotonic clock, so setting the date and time or the time zone moves nothing).
// The caller hands over a request maker, so every attempt starts a fresh request. Attempts are
// routines on the owner's scene object, looking at their request once a frame; when the owner
// goes away they stop without a callback. Main thread only; the shared HTTP client must be
// pumped.
//
// What a tried request reports:
// - Success of the first attempt (with no object when the body is not a JSON object, so callers
//   test the object as well as the result); or
// - after a web error, the retry's outcome alone; two errors give one Error; or
// - after 8 s of real time without an answer, TimeOut at once, and later the retry's outcome as
//   well. So every caller must be safe against a second report for one request: never grant or
//   spend twice.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/routines/routine.h"
#include "engine/scene/object.h"
#include "framework/json/zr_json.h"
#include "framework/time/network_time.h"

namespace engine {
class Behaviour;
class HttpOperation;
}  // namespace engine

namespace framework {

class LazyRequest {
public:
    enum class Result { TimeOut = 0, Success = 1, Error = 2 };
    using Answer = std::shared_ptr<const ZrJson>;
    using Callback = std::function<void(Answer, Result)>;
    // Makes and starts one request, or gives none.
    using RequestMaker = std::function<std::shared_ptr<engine::HttpOperation>()>;

    // Seconds of real time a tried request's attempt may take.
    static inline float TimeOut = 8.0f;
    static constexpr float kForcedTimeOut = 15.0f;

    // parent runs the attempts; interval in milliseconds; not startable at once: the interval
    // counts from now. The interval runs on the clock's tick count (tests give their own).
    LazyRequest(engine::Behaviour* parent, int32_t interval, bool canDoStart,
                std::shared_ptr<const NetworkClockSource> clock = NetworkClockSource::Default());

    int64_t Stamp() const { return m_state->m_lastTimeStamp; }
    bool IsWorking() const { return m_state->m_bIsRequesting; }
    // The interval has passed since the stamp (the busy flag is not looked at).
    bool CanTryRequest() const;

    // A shared object whose "result" is -1.
    static Answer FailedJson();

    // Tries a request with one retry; false (and no callback) when busy or the interval has not
    // passed.
    bool TryRequest(RequestMaker req, Callback act);
    // One request now with a 15-second limit, ignoring interval and busy flag. A web error is
    // reported to nobody (it is logged).
    void ForceRequest(RequestMaker req, Callback act);

private:
    struct State {
        int64_t m_lastTimeStamp = 0;
        int64_t m_interval = 0;
        bool m_bIsRequesting = false;
        bool m_retryArmed = false;
        engine::Ref<engine::Behaviour> m_parent;
        std::shared_ptr<const NetworkClockSource> m_clock;

        int64_t Now() const { return static_cast<int64_t>(m_clock->TickCount()); }
    };

    static void Attempt(const std::shared_ptr<State>& state, const RequestMaker& req, const Callback& act);
    static engine::Routine Watch(std::shared_ptr<State> state, std::shared_ptr<engine::HttpOperation> request,
                                 RequestMaker req, Callback act);
    static engine::Routine WatchForced(std::shared_ptr<State> state,
                                       std::shared_ptr<engine::HttpOperation> request, Callback act);

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace framework
