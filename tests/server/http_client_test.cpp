/*
 * Runs the HTTP client against a loopback server and checks what each exchange gives back. The
 * fixture's routes copy parts of the request into the answer, so a test reads in the response what
 * reached the server. Requests go through Exchange or straight through Send, and the client has to
 * be pumped before an answer shows. The /hang route blocks its server thread until TearDown
 * releases it, which gives the time-out and abort tests an exchange that cannot finish by itself.
 */
#include "engine/http/http_client.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "tests/server/harness/loopback_server.h"
#include "tests/server/harness/pump.h"

namespace {

using testing_support::LoopbackServer;
using testing_support::PumpUntil;

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& routes = m_server.Routes();
        routes.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("{\"auth\":\"" + req.get_header_value("X-Auth") + "\",\"q\":\"" +
                                req.get_param_value("q") + "\"}",
                            "application/json");
        });
        // Answers 201 rather than the usual 200, so the test also proves that the status comes
        // from the server.
        routes.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.status = 201;
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        routes.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            const auto& text = req.get_file_value("json");
            const auto& data = req.get_file_value("data");
            // The bytes are compared here on the server, and only "same" or "changed" travels
            // back. The explicit length 3 matters: built from the bare literal, the string would
            // end at its leading zero byte and be empty.
            res.set_content(text.content + "|" + data.filename + "|" + std::to_string(data.content.size()) +
                                "|" + (data.content == std::string("\0\x01\xff", 3) ? "same" : "changed"),
                            "text/plain");
        });
        routes.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        routes.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_hangMutex);
            // The predicate makes the order harmless: a handler that gets here after the release
            // returns at once instead of waiting for a notification that has already gone.
            m_hangRelease.wait(lock, [this] { return m_released; });
            res.set_content("late", "text/plain");
        });
        // Port 0 means the server did not start.
        ASSERT_NE(m_server.Start(), 0);
    }

    void TearDown() override {
        {
            // The flag changes under the mutex, so a handler cannot check it, miss the
            // notification and then sleep for good. The release has to come before Stop, as a
            // blocked handler still occupies a server thread.
            std::lock_guard lock(m_hangMutex);
            m_released = true;
        }
        m_hangRelease.notify_all();
        // An idle kept-alive connection would hold the server's stop for seconds.
        m_client.reset();
        m_server.Stop();
    }

    // Sends one request and pumps until it is done. The check is an EXPECT because gtest's ASSERT
    // macros need a function that returns void.
    engine::HttpResponse Exchange(engine::HttpRequest request) {
        auto operation = m_client->Send(std::move(request));
        EXPECT_TRUE(PumpUntil(*m_client, [&] { return operation->IsDone(); }));
        return operation->Response();
    }

    LoopbackServer m_server;
    // Held by pointer so that TearDown can destroy the client while the server is still running.
    std::unique_ptr<engine::HttpClient> m_client = std::make_unique<engine::HttpClient>();
    std::mutex m_hangMutex;
    std::condition_variable m_hangRelease;
    // Guarded by m_hangMutex, since server threads read it.
    bool m_released = false;
};

TEST_F(HttpClientTest, GetSendsHeadersAndGivesStatusAndBody) {
    engine::HttpRequest request;
    // %ED%95%9C is the percent-encoded UTF-8 of 한; the server decodes it and the answer carries
    // the plain character.
    request.url = m_server.Url("/echo?q=%ED%95%9C");
    request.headers = {{"X-Auth", "abc"}};
    engine::HttpResponse response = Exchange(request);
    EXPECT_FALSE(response.networkError);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "{\"auth\":\"abc\",\"q\":\"한\"}");
}

TEST_F(HttpClientTest, PostSendsTheRawBodyWithItsContentType) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = m_server.Url("/echo");
    request.headers = {{"Content-Type", "application/json"}};
    request.body = "{\"a\":1}";
    engine::HttpResponse response = Exchange(request);
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "application/json|{\"a\":1}");
}

TEST_F(HttpClientTest, MultipartFormCarriesTextAndBinaryFields) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = m_server.Url("/form");
    // Each entry holds the name, content, file name and content type. The second content has a
    // zero byte and a byte above 0x7F, which text handling would damage.
    request.form = {{"json", "{\"m\":\"hi\"}", "", ""},
                    {"data", std::string("\0\x01\xff", 3), "page.bin", "application/octet-stream"}};
    engine::HttpResponse response = Exchange(request);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "{\"m\":\"hi\"}|page.bin|3|same");
}

TEST_F(HttpClientTest, ErrorStatusIsAnAnswerNotANetworkError) {
    engine::HttpRequest request;
    request.url = m_server.Url("/fail");
    engine::HttpResponse response = Exchange(request);
    EXPECT_FALSE(response.networkError);
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, "broken");
}

TEST_F(HttpClientTest, TimeOutAndRefusedConnectionAreNetworkErrors) {
    engine::HttpRequest slow;
    slow.url = m_server.Url("/hang");
    // The route holds its answer until TearDown, so these 100 ms are bound to run out first.
    slow.timeoutMs = 100;
    engine::HttpResponse timedOut = Exchange(slow);
    EXPECT_TRUE(timedOut.networkError);
    EXPECT_TRUE(timedOut.timedOut);
    // No answer arrived, so there is no status to give.
    EXPECT_EQ(timedOut.status, 0);

    testing_support::RefusingPort refusing;
    engine::HttpRequest nowhere;
    nowhere.url = refusing.Url("/echo");
    engine::HttpResponse refused = Exchange(nowhere);
    EXPECT_TRUE(refused.networkError);
    // Both failures set networkError; timedOut is what tells them apart.
    EXPECT_FALSE(refused.timedOut);
    EXPECT_FALSE(refused.error.empty());
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsidePumpAndOnceEach) {
    engine::HttpRequest request;
    request.url = m_server.Url("/echo");
    int calls = 0;
    auto operation = m_client->Send(request);
    operation->OnDone([&](const engine::HttpResponse& response) {
        ++calls;
        EXPECT_EQ(response.status, 200);
    });
    // Nothing has pumped the client yet, so the callback cannot have run, however fast the server
    // answered.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(PumpUntil(*m_client, [&] { return operation->IsDone(); }));
    EXPECT_EQ(calls, 1);
    m_client->Pump();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m_client->Running(), 0u);

    int late = 0;
    // A callback added to a finished operation runs inside OnDone itself, without another pump.
    operation->OnDone([&](const engine::HttpResponse&) { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(HttpClientTest, AbortEndsTheExchangeWithoutItsCallback) {
    engine::HttpRequest request;
    request.url = m_server.Url("/hang");
    bool called = false;
    auto operation = m_client->Send(request);
    operation->OnDone([&](const engine::HttpResponse&) { called = true; });
    m_client->Pump();
    operation->Abort();
    // Abort finishes the operation on the spot: it is done, counts as a network error and has left
    // the running set before the next pump.
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Response().networkError);
    EXPECT_EQ(m_client->Running(), 0u);
    // One more pump, since a callback left over from the abort would run here.
    m_client->Pump();
    EXPECT_FALSE(called);
}

// The failure waits for a pump, so a caller that adds its callback after Send still hears of it,
// just as with a real network error.
TEST(HttpClient, ABadAddressFailsInAPumpNotInSend) {
    engine::HttpClient client;
    engine::HttpRequest request;
    request.url = "notascheme://x";
    bool called = false;
    auto operation = client.Send(request);
    operation->OnDone([&](const engine::HttpResponse& response) {
        called = true;
        EXPECT_TRUE(response.networkError);
    });
    EXPECT_FALSE(called);
    ASSERT_TRUE(PumpUntil(client, [&] { return operation->IsDone(); }));
    EXPECT_TRUE(called);
}

}  // namespace
