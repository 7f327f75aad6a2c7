// The scripted loopback server the request tests talk to: a client slow to send its request
// after connecting (as a loaded machine makes it) is answered, and the answer closes its
// connection, so that no idle one holds the server's stop.
#include "tests/server/harness/loopback_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "tests/server/harness/raw_connection.h"
#include "tests/server/harness/scripted_routes.h"

namespace {

using testing_support::RawAnswer;
using testing_support::RawConnection;

TEST(LoopbackServer, AClientSlowToSendIsAnsweredAndTheAnswerClosesItsConnection) {
    testing_support::LoopbackServer server;
    testing_support::ScriptedRoutes routes{server};
    routes.Add("/ok", {{200, "{\"result\":0}"}});
    ASSERT_NE(server.Start(), 0);
    RawConnection client(server.Port());
    // Far longer than a scheduler holds a process up on a busy machine.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(client.Send("GET /ok HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    const std::optional<RawAnswer> answer = client.ReadAnswer();
    ASSERT_TRUE(answer) << "the connection was dropped before its request";
    EXPECT_EQ(answer->status, 200);
    EXPECT_TRUE(client.ClosedByServer());
    EXPECT_EQ(routes.Hits("/ok"), 1);
}

}  // namespace
