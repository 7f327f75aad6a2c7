#pragma once
// ZrRequest: an awaitable HTTP channel for the session, cloud save and the world raid. A channel
// sends one GET or POST at a time (its busy flag); a channel built not startable at once also
// waits out its interval after construction. Every request is tried up to three times with a
// 5-second limit per attempt, with no pause between attempts; an attempt succeeds on status 200
// without a network error, and its body is then parsed once (a body that does not parse is not
// tried again). Everything runs on the main thread; the shared HTTP client must be pumped.
//
// Every channel of the game is built startable at once, so its busy flag alone limits it: a
// second request while one runs fails at once and leaves the running one alone.
//
// The session token goes in the header X-Session-Token, never in the URL.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/http/http_request.h"
#include "engine/routines/task.h"
#include "framework/json/zr_json.h"
#include "framework/request/zr_request_parameters.h"

namespace framework {

class ZrRequest {
public:
    enum class Result { Success = 0, Failed = 1 };
    using GetParameter = ZrRequestGetParameter;
    using PostParameter = ZrRequestPostParameter;
    using Answer = std::shared_ptr<const ZrJson>;
    using Callback = std::function<void(Answer, Result)>;

    static constexpr int kAttempts = 3;
    static constexpr int kAttemptTimeoutMs = 5000;

    // interval in seconds (0 or less: none). Not startable at once: the interval counts from now.
    ZrRequest(int32_t interval, bool canDoStart);

    bool IsWorking() const { return m_state->m_bIsRequesting; }
    // False while busy; else true without an interval, or once whole seconds since the stamp
    // reach it.
    bool CanRequest() const;
    // The interval counts from now (a channel whose answer is kept for a while stamps it).
    void Stamp();

    // Sends a GET on this channel and returns at once; callback(json, result) follows. param
    // may be none.
    void Get(const std::string& url, const GetParameter* param, Callback callback);
    // Sends a POST of the body on this channel; the task ends after the callback has run.
    engine::Task<void> Post(const std::string& url, PostParameter& param, Callback callback);

    // A GET outside any channel: the parsed object, or none.
    static engine::Task<Answer> Get(const std::string& url, const GetParameter* param);
    static engine::Task<Answer> DoGet(const std::string& url, const GetParameter* parameters);
    static engine::Task<Answer> DoPost(const std::string& url, PostParameter& param);

private:
    struct State {
        int64_t m_lastTimeStamp = 0;
        int32_t m_interval = 0;
        bool m_bIsRequesting = false;
    };

    static engine::Task<void> RunOnChannel(std::shared_ptr<State> state, engine::Task<Answer> attempts,
                                           Callback callback);
    static engine::Task<Answer> Attempts(engine::HttpRequest request);

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace framework
