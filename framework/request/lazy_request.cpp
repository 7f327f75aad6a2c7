/*
 * Runs HTTP requests as routines on an owner object and reports through callbacks. TryRequest
 * checks the busy flag and the interval, arms the retry and calls Attempt, which makes the request
 * and hands it to Watch; Watch looks at it once a frame and may call Attempt again while the retry
 * is armed. ForceRequest skips those checks and uses WatchForced. The routines hold the State by
 * shared pointer, so it can outlive the LazyRequest that started them.
 */
#include "framework/request/lazy_request.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/http/http_client.h"
#include "engine/scene/behaviour.h"
#include "framework/request/web_request.h"
#include "framework/retries/try_safe.h"

namespace framework {
namespace {

// The answer stays null unless parsing assigns it, so a body that does not parse still reaches the
// callback as Success, without an object.
LazyRequest::Answer Parse(const std::string& body) {
    LazyRequest::Answer answer;
    TrySafe::Try([&] { answer = ZrJson::ParseJson(body); });
    return answer;
}

}  // namespace

LazyRequest::LazyRequest(engine::Behaviour* parent, int32_t interval, bool canDoStart,
                         std::shared_ptr<const NetworkClockSource> clock) {
    m_state->m_parent = parent;
    m_state->m_interval = interval;
    m_state->m_clock = clock ? std::move(clock) : NetworkClockSource::Default();
    if (canDoStart) {
        // Startable at once, however little the clock has counted yet.
        m_state->m_lastTimeStamp = m_state->Now() - interval;
    } else {
        m_state->m_lastTimeStamp = m_state->Now();
    }
}

bool LazyRequest::CanTryRequest() const {
    // Reaching the interval exactly is enough. The stamp may be negative: created startable at
    // tick 200 with an interval of 1000 it is -800, and 200 + 800 passes at once.
    return m_state->Now() - m_state->m_lastTimeStamp >= m_state->m_interval;
}

LazyRequest::Answer LazyRequest::FailedJson() {
    static const Answer failed = ZrJson::ParseJson("{\"result\":-1}");
    return failed;
}

bool LazyRequest::TryRequest(RequestMaker req, Callback act) {
    if (m_state->m_bIsRequesting) {
        return false;
    }
    if (!CanTryRequest()) {
        return false;
    }
    try {
        // Armed before Attempt, because the routine it starts reads and clears this flag.
        m_state->m_retryArmed = true;
        engine::Log::Info("TryRequest Try First");
        Attempt(m_state, req, act);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Warning("TryRequest could not start: {}", error.what());
        m_state->m_bIsRequesting = false;
        return false;
    }
}

void LazyRequest::Attempt(const std::shared_ptr<State>& state, const RequestMaker& req, const Callback& act) {
    std::shared_ptr<engine::HttpOperation> request = req ? req() : nullptr;
    if (!request) {
        // Without a request the busy flag and the stamp stay untouched, and TryRequest still
        // returns true.
        if (act) {
            act(nullptr, Result::Error);
        }
        return;
    }
    engine::Behaviour* parent = state->m_parent.Get();
    if (parent == nullptr) {
        // The maker has already started the request, so it is aborted before the throw; for a
        // first attempt TryRequest catches that and returns false.
        request->Abort();
        throw std::runtime_error("the request's owner is gone");
    }
    state->m_bIsRequesting = true;
    parent->StartRoutine(Watch(state, std::move(request), req, act));
}

engine::Routine LazyRequest::Watch(std::shared_ptr<State> state,
                                   std::shared_ptr<engine::HttpOperation> request, RequestMaker req,
                                   Callback act) {
    const double started = engine::Time::RealtimeSinceStartup();
    for (bool firstLook = true; !request->IsDone(); firstLook = false) {
        // The limit is not tested on the first look, so an unfinished request gets at least one
        // more frame.
        if (!firstLook && engine::Time::RealtimeSinceStartup() - started >= TimeOut) {
            if (act) {
                act(nullptr, Result::TimeOut);
            }
            state->m_lastTimeStamp = state->Now();
            // Cleared before the retry, because Attempt sets it again for the new request.
            state->m_bIsRequesting = false;
            if (state->m_retryArmed) {
                // Disarmed before Attempt so that the second attempt finds no retry left;
                // otherwise a dead server would be asked forever. Calling Attempt directly also
                // skips the interval test, which the fresh stamp could fail.
                state->m_retryArmed = false;
                engine::Log::Info("TryRequest Try Again");
                Attempt(state, req, act);
            }
            // The request that timed out is left to itself.
            co_return;
        }
        co_await engine::NextFrame{};
    }

    const engine::HttpResponse& response = request->Response();
    // Without a callback the response is not examined at all, so a web error then starts no retry.
    if (act) {
        std::string error = WebErrorText(response);
        if (!error.empty()) {
            if (state->m_retryArmed) {
                state->m_retryArmed = false;
                engine::Log::Info("TryRequest Try Again");
                Attempt(state, req, act);
            } else {
                act(nullptr, Result::Error);
            }
        } else {
            state->m_retryArmed = false;
            act(Parse(response.body), Result::Success);
        }
    }
    // After a web error the retry has started by now; it runs with the busy flag clear.
    state->m_lastTimeStamp = state->Now();
    state->m_bIsRequesting = false;
}

void LazyRequest::ForceRequest(RequestMaker req, Callback act) {
    std::shared_ptr<engine::HttpOperation> request = req ? req() : nullptr;
    if (!request) {
        if (act) {
            act(nullptr, Result::Error);
        }
        return;
    }
    engine::Behaviour* parent = m_state->m_parent.Get();
    if (parent == nullptr) {
        engine::Log::Warning("ForceRequest: the request's owner is gone");
        request->Abort();
        return;
    }
    parent->StartRoutine(WatchForced(m_state, std::move(request), std::move(act)));
}

engine::Routine LazyRequest::WatchForced(std::shared_ptr<State> state,
                                         std::shared_ptr<engine::HttpOperation> request, Callback act) {
    const double started = engine::Time::RealtimeSinceStartup();
    for (bool firstLook = true; !request->IsDone(); firstLook = false) {
        if (!firstLook && engine::Time::RealtimeSinceStartup() - started >= kForcedTimeOut) {
            if (act) {
                act(nullptr, Result::TimeOut);
            }
            state->m_lastTimeStamp = state->Now();
            state->m_bIsRequesting = false;
            co_return;
        }
        co_await engine::NextFrame{};
    }
    std::string error = WebErrorText(request->Response());
    if (!error.empty()) {
        // This path leaves the stamp and the busy flag alone, as does a forced success.
        engine::Log::Warning("ForceRequest failed: {}", error);
        co_return;
    }
    if (act) {
        act(Parse(request->Response().body), Result::Success);
    }
}

}  // namespace framework
