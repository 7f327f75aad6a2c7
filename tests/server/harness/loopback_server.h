#pragma once
// A bare HTTP server on an ephemeral 127.0.0.1 port, for tests that script the answers.

#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

namespace testing_support {

class LoopbackServer {
public:
    // Every answer closes its connection: the shared HTTP client would keep it, and stopping
    // waits for idle ones. A new connection waits for its request as long as a test waits for
    // anything, so a client that a loaded machine holds up between connecting and sending is
    // answered all the same.
    LoopbackServer() {
        m_server.set_keep_alive_max_count(1);
        m_server.set_keep_alive_timeout(kRequestWaitSeconds);
    }
    static constexpr time_t kRequestWaitSeconds = 60;
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Add routes first, then Start.
    httplib::Server& Routes() { return m_server; }

    // Binds and begins serving; returns the port (0 when binding failed).
    int Start();
    void Stop();

    int Port() const { return m_port; }
    std::string Url(const std::string& path) const;

private:
    httplib::Server m_server;
    std::thread m_thread;
    std::atomic<bool> m_finished{false};
    int m_port = 0;
};

// A loopback port that refuses connections: bound for as long as this lives, never listening.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int Port() const { return m_port; }
    std::string Url(const std::string& path) const;

private:
    int m_socket = -1;
    int m_port = 0;
};

}  // namespace testing_support
