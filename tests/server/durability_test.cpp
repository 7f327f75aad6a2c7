// An acknowledged write is on the disk: a server killed without warning right after its answers
// keeps every write it answered.

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "server/game_server.h"
#include "server/storage/database.h"
#include "tests/server/harness/test_server.h"
#include "tests/support/temp_folder.h"

namespace {

// Runs a server in a child process until it is killed; gives the child and its port.
std::pair<pid_t, int> ForkServer(const std::string& databasePath) {
    // The pipe brings the port from the child to the parent, since the two processes share no
    // memory after the fork.
    int channel[2];
    if (::pipe(channel) != 0) {
        return {-1, 0};
    }
    pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        server::ServerSettings settings;
        settings.port = 0;
        settings.databasePath = databasePath;
        settings.logRequests = false;
        settings.cloudSavesPerAccount = 100;
        settings.cloudUploadsPerMinute = 1000;
        server::GameServer gameServer(settings);
        std::string error;
        // A server that fails to start sends 0 instead of nothing, so the parent's read returns
        // and the test stops at its check of the port.
        int port = gameServer.Start(error) ? gameServer.Port() : 0;
        (void)!::write(channel[1], &port, sizeof port);
        // The child must never return from here, or it would run the test body as a second
        // process. It sleeps until SIGKILL ends it, so no destructor gets a chance to flush or
        // close anything.
        for (;;) {
            ::pause();
        }
    }
    ::close(channel[1]);
    int port = 0;
    // The read blocks until the child has started its server. The parent has closed its own write
    // end by now, so a child that dies early gives end of file, a short read and port 0, not a
    // hang.
    if (child < 0 || ::read(channel[0], &port, sizeof port) != sizeof port) {
        port = 0;
    }
    ::close(channel[0]);
    return {child, port};
}

TEST(Durability, AServerKilledRightAfterItsAnswersKeepsEveryAcknowledgedUpload) {
    testing_support::TempFolder folder;
    const std::string database = folder.File("server.db");
    auto [child, port] = ForkServer(database);
    ASSERT_GT(child, 0);
    ASSERT_GT(port, 0);

    httplib::Client http("127.0.0.1", port);
    // The account is 32 characters of id, a colon and 64 of secret: substr(0, 32) takes the id and
    // substr(33) skips the colon.
    const std::string account = std::string(32, '1') + ":" + std::string(64, '2');
    http.Post("/gameservices/account",
              nlohmann::json{{"id", account.substr(0, 32)}, {"secret", account.substr(33)}}.dump(),
              "application/json");
    const std::string uuid = "0b6f7c3a-1d2e-4f50-8a9b-0c1d2e3f4a5b";
    auto signIn = http.Get("/sign/?app=vuvezazidiz&os=and&locale=KR&uuid=" + uuid);
    ASSERT_TRUE(signIn);
    const std::string token = nlohmann::json::parse(signIn->body)["token"];

    constexpr int kUploads = 20;
    int acknowledged = 0;
    for (int i = 0; i < kUploads; ++i) {
        nlohmann::json upload = testing_support::ClientDefaults();
        upload["uuid"] = uuid;
        // Gives every upload its own 40-character id, 38 letters and two digits: i = 7 ends in
        // "07", i = 13 in "13".
        upload["access_id"] = std::string(38, 'a') + (i < 10 ? "0" : "1") + std::to_string(i % 10);
        upload["playTime"] = i;
        upload["bytes"] = "QUJD";
        auto answer = http.Post("/cloudsave/", {{"X-Session-Token", token}, {"X-Game-Account", account}},
                                upload.dump(), "application/json");
        if (answer && answer->status == 200 && nlohmann::json::parse(answer->body)["result"] == 0) {
            ++acknowledged;
        }
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    // Without this check, a run in which every upload was refused would pass below as 0 == 0.
    EXPECT_EQ(acknowledged, kUploads);
    // Opened only after waitpid has returned, so the killed server is gone and the count comes
    // from what it left in the file.
    server::Database db(database);
    server::Statement count = db.Prepare("SELECT COUNT(*) FROM cloud_saves");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Integer(0), acknowledged);
}

}  // namespace
