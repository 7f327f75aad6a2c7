#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/runtime.h"
#include "engine/http/http_client.h"

namespace {

// A loopback port that nothing listens on, so a request to it fails quickly.
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

TEST(RuntimeHttp, TheFrameLoopCarriesExchangesToTheirEnd) {
    engine::Runtime runtime;
    engine::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    request.timeoutMs = 2000;
    auto operation = engine::HttpClient::Shared().Send(request);

    bool called = false;
    operation->OnDone([&](const engine::HttpResponse&) { called = true; });
    for (int frame = 0; frame < 500 && !operation->IsDone(); ++frame) {
        engine::HttpClient::Shared().WaitForActivity(10);
        runtime.Tick(1.0f / 60.0f);
    }
    ASSERT_TRUE(operation->IsDone());
    EXPECT_TRUE(called);
    EXPECT_TRUE(operation->Response().networkError);
}

}  // namespace
