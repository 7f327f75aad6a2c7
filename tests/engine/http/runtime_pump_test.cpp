/*
 * Sends a request to a loopback port where nothing listens and ticks the runtime until the
 * operation ends in a network error.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>

#include "engine/http/http_client.h"
#include "engine/runtime/runtime.h"
#include "tests/support/closed_port.h"

namespace {

TEST(RuntimeHttp, TheFrameLoopCarriesExchangesToTheirEnd) {
    engine::Runtime runtime;
    engine::HttpRequest request;
    request.url =
        "http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort(SOCK_STREAM)) + "/";
    request.timeoutMs = 2000;
    auto operation = engine::HttpClient::Shared().Send(request);

    bool called = false;
    operation->OnDone([&](const engine::HttpResponse&) { called = true; });
    // The frame limit makes an exchange that never ends fail at the assertion below instead of
    // hanging the test.
    for (int frame = 0; frame < 500 && !operation->IsDone(); ++frame) {
        engine::HttpClient::Shared().WaitForActivity(10);
        runtime.Tick(1.0f / 60.0f);
    }
    ASSERT_TRUE(operation->IsDone());
    EXPECT_TRUE(called);
    EXPECT_TRUE(operation->Response().networkError);
}

}  // namespace
