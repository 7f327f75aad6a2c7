/*
 * Checks that a pushed report starts a request only once a webhook path is set, by counting the
 * HTTP client's running requests around each PushLog. The inner block bounds the life of the
 * GameRoot, which the reporter's installation has to follow.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/http/http_client.h"
#include "framework/report/webhook_reporter.h"
#include "framework/session/desktop_game_services.h"
#include "framework/session/sub_server.h"
#include "game/session/game_root.h"
#include "tests/support/expected_errors.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(GameSessionReports, ReportsWaitForTheSessionsWebhookPathAndThenGoOut) {
    testing_support::ExpectedErrors expected{"No DirectorBase stands in the scene"};
    testing_support::TempFolder folder;
    framework::SubServer::SlackLogURL.reset();
    {
        game::GameRoot game(
            {.gameServices = std::make_shared<framework::DesktopGameServices>(folder.Path())});
        ASSERT_NE(framework::Slack::Installed(), nullptr);

        engine::HttpClient& client = engine::HttpClient::Shared();
        // The client is shared by the whole process, so the checks compare with this count instead
        // of zero; the second push must add exactly one.
        const size_t before = client.Running();
        framework::Slack::PushLog("Before the sign-in");
        EXPECT_EQ(client.Running(), before) << "no path yet: the report is dropped";

        framework::SubServer::SlackLogURL = "/log-channel";
        framework::Slack::PushLog("After the sign-in");
        EXPECT_EQ(client.Running(), before + 1);
    }
    EXPECT_EQ(framework::Slack::Installed(), nullptr) << "the game takes its reporter with it";
    framework::SubServer::SlackLogURL.reset();
}

}  // namespace
