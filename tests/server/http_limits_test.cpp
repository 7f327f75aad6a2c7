// The transport's limits against clients that misbehave on purpose: every refusal is a JSON
// answer with "result" -1, and a misbehaving client never keeps others from being served.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "server/storage/database.h"
#include "tests/server/harness/raw_connection.h"
#include "tests/server/harness/test_server.h"

namespace {

using testing_support::GetRequest;
using testing_support::RawAnswer;
using testing_support::RawConnection;
using testing_support::TestServer;

// The ASSERT leaves only this helper, so the calling test goes on after a missing answer. An
// object without "result" reads as 0 and fails the comparison with -1.
void ExpectRefusal(const std::optional<RawAnswer>& answer, int status, const std::string& what) {
    ASSERT_TRUE(answer) << what;
    EXPECT_EQ(answer->status, status) << what;
    nlohmann::json body = nlohmann::json::parse(answer->body, nullptr, false);
    EXPECT_EQ(body.value("result", 0), -1) << what << ": " << answer->body;
}

// True only if a new connection gets a 200 for one full request; a failed send, no answer or a
// refusal all give false. The address in from is the one the client connects from, which the
// per-address test varies.
bool Served(int port, const std::string& from = "") {
    RawConnection client(port, std::chrono::seconds(1), from);
    std::optional<RawAnswer> answer;
    if (client.Send(GetRequest("/sign/status"))) {
        answer = client.ReadAnswer();
    }
    return answer && answer->status == 200;
}

// Frames bytes as one HTTP chunk: the size in hexadecimal, the data, then a line end. 1024 bytes
// become "400", the data and the closing line end. Empty input would make the zero-size chunk that
// ends a body.
std::string Chunk(const std::string& bytes) {
    char size[16];
    std::snprintf(size, sizeof size, "%zx\r\n", bytes.size());
    return size + bytes + "\r\n";
}

TEST(HttpLimits, RequestsOverALimitAreRefusedWithJson) {
    server::ServerSettings settings;
    // The limits are small so that short requests can pass them, and each case is built to break
    // one of them.
    settings.maxBodyBytes = 4096;
    settings.maxHeaderBytes = 2048;
    settings.maxHeaderCount = 16;
    // Also bounds the drain after a refusal, so each case ends quickly.
    settings.requestTimeoutMs = 500;
    TestServer server(settings);

    std::string manyFields = "GET /sign/status HTTP/1.1\r\n";
    // Twenty fields exceed the limit of 16 but take only about 320 bytes with the request line,
    // far below the 2048 allowed, so the count alone causes the 431.
    for (int i = 0; i < 20; ++i) {
        manyFields += "X-Field-" + std::to_string(i) + ": 1\r\n";
    }
    const struct {
        const char* what;
        std::string request;
        int status;
    } cases[] = {
        {"headers too large", "GET /sign/status HTTP/1.1\r\nX-Flood: " + std::string(4000, 'a') + "\r\n\r\n",
         431},
        {"too many header fields", manyFields + "\r\n", 431},
        {"body too large by its length",
         "POST /sign/sign HTTP/1.1\r\nContent-Length: 5000\r\n\r\n" + std::string(5000, '{'), 413},
        {"malformed request line", "GET\x01 / HTTP/1.1\r\n\r\n", 400},
    };
    for (const auto& c : cases) {
        RawConnection client(server.Port());
        // The result is not checked, because the server may refuse and stop reading before the
        // whole request is out.
        client.Send(c.request);
        ExpectRefusal(client.ReadAnswer(), c.status, c.what);
        // A refused connection is not kept alive: the rest of its request may still be on the way
        // and could not be told from a new one.
        EXPECT_TRUE(client.ClosedByServer()) << c.what;
    }
}

// A chunked body announces no total length, so the server can find the excess only by counting
// what arrives. The 64 chunks of 1024 bytes carry 65536 bytes of data against a limit of 4096.
TEST(HttpLimits, AChunkedBodyOverTheLimitGets413AndStoresNothing) {
    server::ServerSettings settings;
    settings.maxBodyBytes = 4096;
    TestServer server(settings);
    const std::string boundary = "b0undary";
    std::string request =
        "POST /dev/voc/ HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
        "Content-Type: multipart/form-data; boundary=" +
        boundary + "\r\n\r\n";
    // The first chunk holds the complete "json" part and opens the "data" part, so the form is
    // well formed up to the point where it grows too large.
    request +=
        Chunk("--" + boundary + "\r\nContent-Disposition: form-data; name=\"json\"\r\n\r\n{}\r\n--" +
              boundary + "\r\nContent-Disposition: form-data; name=\"data\"; filename=\"data\"\r\n\r\n");
    for (int i = 0; i < 64; ++i) {
        request += Chunk(std::string(1024, 'p'));
    }
    // Closes the form and then the body with the zero-size chunk, which leaves the size as the
    // only reason to refuse.
    request += Chunk("\r\n--" + boundary + "--\r\n") + "0\r\n\r\n";

    RawConnection client(server.Port());
    client.Send(request);
    ExpectRefusal(client.ReadAnswer(), 413, "chunked");
    // Looks into the server's own database file: the part received before the refusal must not
    // have left a row. COUNT gives one row even for an empty table, so Step has to succeed.
    server::Database db(server.DatabasePath());
    server::Statement count = db.Prepare("SELECT COUNT(*) FROM feedback");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Integer(0), 0);
}

TEST(HttpLimits, IdleKeptAliveConnectionsLeaveANewClientServed) {
    server::ServerSettings settings;
    // With two worker threads, idle connections that each held one would leave the third client
    // without an answer. Here 64 are open at once and each has been served.
    settings.threads = 2;
    settings.ioThreads = 1;
    TestServer server(settings);
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 64; ++i) {
        idle.push_back(std::make_unique<RawConnection>(server.Port()));
        ASSERT_TRUE(idle.back()->Send(GetRequest("/sign/status")));
        ASSERT_TRUE(idle.back()->ReadAnswer()) << i;
    }
    EXPECT_TRUE(Served(server.Port())) << "answered within 1 s";

    server::ServerSettings shortIdle;
    // A second server with a short idle time shows the other side: the connection is answered
    // first and closed only after 100 ms without a new request.
    shortIdle.keepAliveMs = 100;
    TestServer closing(shortIdle);
    RawConnection client(closing.Port());
    client.Send(GetRequest("/sign/status"));
    ASSERT_TRUE(client.ReadAnswer());
    EXPECT_TRUE(client.ClosedByServer()) << "an idle connection is closed after its time-out";
}

TEST(HttpLimits, ASlowHeaderClientIsCutAtItsDeadlineWhileOthersAreServed) {
    server::ServerSettings settings;
    // The deadline covers the header as a whole. The gaps of 50 ms between bytes are far below 300
    // ms, so a limit on silence alone would not cut this client.
    settings.requestTimeoutMs = 300;
    TestServer server(settings);
    RawConnection slow(server.Port());
    ASSERT_TRUE(slow.Send("GET /sign/status HTTP/1.1\r\n"));
    // Ten seconds' worth of header, a byte every 50 ms: far past the deadline if never cut.
    std::atomic<int> dribbled{0};
    // Sends from its own thread while the test checks other clients and then reads the refusal.
    // The loop ends when Send fails after the server closes, or after 200 bytes.
    std::thread dribble([&] {
        while (dribbled < 200 && slow.Send("X")) {
            ++dribbled;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Served(server.Port())) << i;
    }
    ExpectRefusal(slow.ReadAnswer(), 408, "slow headers");
    EXPECT_TRUE(slow.ClosedByServer());
    // Joined before the final count is read. The thread must be joined on every way out, as
    // destroying a running std::thread ends the program.
    dribble.join();
    EXPECT_LT(dribbled, 200) << "the server stopped taking its bytes";
}

TEST(HttpLimits, ConnectionsOverTheCapAreRefused) {
    server::ServerSettings settings;
    settings.maxConnections = 2;
    TestServer server(settings);
    RawConnection first(server.Port());
    RawConnection second(server.Port());
    ASSERT_TRUE(first.Send(GetRequest("/sign/status")));
    // Waiting for both answers makes sure that the two connections are counted before the third
    // arrives; they stay open until the test ends.
    ASSERT_TRUE(first.ReadAnswer());
    ASSERT_TRUE(second.Send(GetRequest("/sign/status")));
    ASSERT_TRUE(second.ReadAnswer());
    RawConnection third(server.Port());
    third.Send(GetRequest("/sign/status"));
    ExpectRefusal(third.ReadAnswer(), 503, "over the cap");
}

TEST(HttpLimits, SilentConnectionsFillOnlyTheirAddresssShare) {
    server::ServerSettings settings;
    settings.maxConnectionsPerAddress = 4;
    TestServer server(settings);
    std::vector<std::unique_ptr<RawConnection>> silent;
    // These connections send nothing, yet each takes one of the address's four places from the
    // moment it is accepted. The fifth is therefore refused even though it sends a proper request.
    for (int i = 0; i < settings.maxConnectionsPerAddress; ++i) {
        silent.push_back(
            std::make_unique<RawConnection>(server.Port(), std::chrono::seconds(5), "127.0.0.1"));
        ASSERT_TRUE(silent.back()->IsOpen());
    }
    RawConnection oneMore(server.Port(), std::chrono::seconds(5), "127.0.0.1");
    oneMore.Send(GetRequest("/sign/status"));
    ExpectRefusal(oneMore.ReadAnswer(), 503, "over the address's share");
    EXPECT_TRUE(Served(server.Port(), "127.0.0.2")) << "another address is served";
    EXPECT_TRUE(Served(server.Port(), "127.0.0.3"));

    silent.pop_back();  // a place of the full address comes free once the server sees it close
    bool servedAgain = false;
    // The server notices the closed connection in its own time, so this tries up to 50 times with
    // 20 ms between tries and stops at the first success.
    for (int attempt = 0; attempt < 50 && !servedAgain; ++attempt) {
        servedAgain = Served(server.Port(), "127.0.0.1");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(servedAgain) << "the address is served again";
}

TEST(HttpLimits, ASilentConnectionHasLessTimeForItsFirstByteThanARequestHas) {
    server::ServerSettings settings;
    settings.firstByteTimeoutMs = 300;
    // The client waits 5 s, well below these 20 s, so a 408 that arrives in time can only come
    // from the 300 ms limit on the first byte.
    settings.requestTimeoutMs = 20000;
    TestServer server(settings);
    // Far sooner than the request's deadline: the first byte's.
    RawConnection silent(server.Port(), std::chrono::seconds(5));
    ExpectRefusal(silent.ReadAnswer(), 408, "no first byte");
    EXPECT_TRUE(silent.ClosedByServer());

    // A request begun at once has the whole request time-out to finish.
    RawConnection slow(server.Port(), std::chrono::seconds(5));
    ASSERT_TRUE(slow.Send("GET /sign/status HTTP/1.1\r\n"));
    // 800 ms is past the first-byte limit but within the request's time, so the 200 shows that the
    // short limit ends once bytes arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    ASSERT_TRUE(slow.Send("Host: 127.0.0.1\r\n\r\n"));
    std::optional<RawAnswer> answer = slow.ReadAnswer();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
}

}  // namespace
