/*
 * Runs the runtime for a frame in which a hook sends a request and quits, then reads the request's
 * head from a plain loopback socket. The listener never answers, so the operation must still be
 * open afterwards and is aborted. Nothing drives the client between the end of the run and the
 * read, so a request still waiting for a pump would leave the head empty.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "engine/http/http_client.h"
#include "engine/runtime/runtime.h"

namespace {

// Serves as the request's timeout and as the limit of each single poll, not of the whole read.
constexpr int kPatienceMs = 5000;

// A loopback listener that takes one connection and reads what arrives on it, without answering.
class SilentListener {
public:
    SilentListener() {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is still zero here, so the system picks a free one, which getsockname then
        // reads back.
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), length);
        // The system completes connections into this queue by itself, so the client can connect
        // and send before ReadHead calls accept.
        listen(m_socket, 1);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~SilentListener() {
        if (m_peer >= 0) {
            close(m_peer);
        }
        close(m_socket);
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

    // The request's head as far as it arrives, waiting only on the sockets (nothing is pumped).
    std::string ReadHead() {
        if (!Readable(m_socket)) {
            return {};
        }
        m_peer = accept(m_socket, nullptr, nullptr);
        std::string head;
        char buffer[512];
        // The head may come in pieces, so reading goes on to the blank line that ends it; a
        // timeout, a closed connection or an error returns what came so far.
        while (head.find("\r\n\r\n") == std::string::npos && Readable(m_peer)) {
            const ssize_t got = recv(m_peer, buffer, sizeof buffer, 0);
            if (got <= 0) {
                break;
            }
            head.append(buffer, static_cast<size_t>(got));
        }
        return head;
    }

private:
    static bool Readable(int socket) {
        pollfd entry{socket, POLLIN, 0};
        return poll(&entry, 1, kPatienceMs) == 1;
    }

    int m_socket = -1;
    int m_peer = -1;
    uint16_t m_port = 0;
};

TEST(HttpSend, ARequestMadeInAFrameHasLeftWhenTheFrameEnds) {
    SilentListener server;
    engine::Runtime runtime;
    engine::HttpRequest request;
    request.url = server.Url("/early");
    request.timeoutMs = kPatienceMs;
    std::shared_ptr<engine::HttpOperation> operation;
    // Sent after the frame's pump, which is then the last until the next frame.
    runtime.AddLoopHook(engine::Runtime::LoopHook::BeforeMainQueue, [&] {
        // The hook can be called more than once, and the check keeps it to one request.
        if (!operation) {
            operation = engine::HttpClient::Shared().Send(request);
            runtime.Quit();
        }
    });
    runtime.Run();

    const std::string head = server.ReadHead();
    EXPECT_EQ(head.rfind("GET /early ", 0), 0u) << head;
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation->IsDone());
    operation->Abort();
}

}  // namespace
