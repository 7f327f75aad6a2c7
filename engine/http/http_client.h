#pragma once
// An HTTP client that never blocks its caller: requests run on one libcurl multi handle that
// Pump() advances without waiting. The game pumps the shared client once a frame and advances
// it again after the frame's drawing; completion callbacks run inside Pump() on the pumping
// thread. One client belongs to one thread.

#include "engine/http/http_request.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

class HttpClient;

struct HttpClientState;
struct HttpTransfer;

// One running or finished exchange.
class HttpOperation {
public:
    using DoneCallback = std::function<void(const HttpResponse&)>;

    HttpOperation();
    ~HttpOperation();
    HttpOperation(const HttpOperation&) = delete;
    HttpOperation& operator=(const HttpOperation&) = delete;

    bool IsDone() const { return m_done; }
    // The answer; meaningful once IsDone().
    const HttpResponse& Response() const { return m_response; }
    // Runs the callback when the exchange ends (inside a later Pump()), or at once when it has
    // already ended. Replaces any callback set before.
    void OnDone(DoneCallback callback);
    // Stops the exchange at once. It ends as a network error without running its callback.
    void Abort();

private:
    friend struct HttpClientState;
    friend class HttpClient;
    struct Transfer;

    void Finish(HttpResponse response, bool runCallback);

    std::weak_ptr<HttpClientState> m_client;
    std::unique_ptr<HttpTransfer> m_transfer;
    HttpResponse m_response;
    DoneCallback m_callback;
    bool m_done = false;
};

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts an exchange and returns at once, the request on its way as far as it goes without
    // waiting (on a kept-alive connection, sent); it goes on inside Pump() and Advance(). A
    // request that cannot be set up ends as a network error in the next Pump().
    std::shared_ptr<HttpOperation> Send(HttpRequest request);

    // Moves every running exchange on as far as it can go without waiting, then runs the
    // callbacks of those that ended.
    void Pump();
    // Moves every running exchange on as far as it can go without waiting, like Pump(), but
    // hands nothing over: what ended waits for the next Pump().
    void Advance();

    // Waits up to maxMs for socket activity (or a time-out falling due), for loops that have
    // nothing else to do between pumps. Returns at once when nothing runs.
    void WaitForActivity(int maxMs);

    // Exchanges started and not yet ended.
    size_t Running() const;

    // The process-wide client the game loop pumps once a frame.
    static HttpClient& Shared();

private:
    std::shared_ptr<HttpClientState> m_state;
};

}  // namespace engine
