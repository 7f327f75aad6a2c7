/*
 * Calls ParseSettings with argument lists and environment maps built in the test, then checks the
 * outcome's kind, settings and message. Since the environment is a parameter, the variables of the
 * machine running the tests play no part. The cases move from defaults to environment values, to
 * flags that beat them, then to refused input and secrets. Only the secrets case writes to disk,
 * inside a temporary folder.
 */
#include "server/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_folder.h"

namespace {

using server::ParseSettings;
using server::SettingsOutcome;
using Env = std::map<std::string, std::string>;

TEST(ServerSettings, DefaultsListenOnLoopbackWithTheDatabaseInTheUserDataFolder) {
    SettingsOutcome outcome = ParseSettings({}, Env{{"HOME", "/home/u"}});
    ASSERT_EQ(outcome.kind, SettingsOutcome::Kind::Run);
    EXPECT_EQ(outcome.settings.bindAddress, "127.0.0.1");
    EXPECT_EQ(outcome.settings.port, 8737);
    EXPECT_EQ(outcome.settings.databasePath, "/home/u/.local/share/herotown/server.db");
    EXPECT_TRUE(outcome.settings.logRequests);
    // XDG_DATA_HOME takes the place of the whole "$HOME/.local/share" prefix, so "/d" gives
    // "/d/herotown/server.db" even though HOME is not set here.
    EXPECT_EQ(ParseSettings({}, Env{{"XDG_DATA_HOME", "/d"}}).settings.databasePath, "/d/herotown/server.db");
}

TEST(ServerSettings, FlagsOverrideTheEnvironment) {
    Env env{{"HEROTOWN_SERVER_PORT", "9000"},
            {"HEROTOWN_SERVER_BIND", "0.0.0.0"},
            {"HEROTOWN_SERVER_DATABASE", "/env.db"},
            {"HEROTOWN_SERVER_QUIET", "1"}};
    SettingsOutcome fromEnv = ParseSettings({}, env);
    EXPECT_EQ(fromEnv.settings.port, 9000);
    EXPECT_EQ(fromEnv.settings.bindAddress, "0.0.0.0");
    EXPECT_EQ(fromEnv.settings.databasePath, "/env.db");
    // The variable is the reverse of the setting: QUIET "1" turns logRequests off.
    EXPECT_FALSE(fromEnv.settings.logRequests);

    SettingsOutcome flags =
        ParseSettings({"--port", "0", "--bind=::1", "--database", "/f.db", "--threads", "3"}, env);
    ASSERT_EQ(flags.kind, SettingsOutcome::Kind::Run);
    EXPECT_EQ(flags.settings.port, 0);
    EXPECT_EQ(flags.settings.bindAddress, "::1");
    EXPECT_EQ(flags.settings.databasePath, "/f.db");
    EXPECT_EQ(flags.settings.threads, 3);

    SettingsOutcome shares =
        ParseSettings({"--max-connections-per-address=7", "--first-byte-timeout-ms", "250"},
                      Env{{"HEROTOWN_SERVER_ACCOUNTS_PER_HOUR", "3"}});
    EXPECT_EQ(shares.settings.maxConnectionsPerAddress, 7);
    EXPECT_EQ(shares.settings.firstByteTimeoutMs, 250);
    EXPECT_EQ(shares.settings.accountsPerHour, 3);
}

TEST(ServerSettings, BadValuesAreRefusedWithAReason) {
    // Each row breaks one rule: out of range, trailing text after a number ("80x"), an empty
    // value, an unknown flag, or no value at all. The flag must come first in its row, because the
    // loop looks for args[0] in the message.
    const std::vector<std::vector<std::string>> cases = {
        {"--port", "65536"},
        {"--port", "-1"},
        {"--port", "80x"},
        {"--threads", "0"},
        {"--bind", ""},
        {"--unknown", "1"},
        {"--max-body-bytes", "5"},
        {"--port"},
        {"--request-timeout-ms", "0"},
        {"--max-connections", "0"},
        {"--keep-alive-ms", "-1"},
        {"--cloud-saves-per-account", "0"},
        {"--max-connections-per-address", "0"},
        {"--first-byte-timeout-ms", "5"},
        {"--reports-per-hour", "0"},
        {"--report-max-bytes", "10"},
        {"--accounts-per-hour", "0"},
    };
    for (const auto& args : cases) {
        SettingsOutcome outcome = ParseSettings(args, {});
        EXPECT_EQ(outcome.kind, SettingsOutcome::Kind::Invalid) << args[0];
        EXPECT_NE(outcome.message.find(args[0]), std::string::npos) << outcome.message;
    }
    EXPECT_EQ(ParseSettings({"--help"}, {}).kind, SettingsOutcome::Kind::Help);
    // The list is kept by hand, so a new flag is checked against the help text only once it is
    // added here.
    for (const char* flag : {"--port",
                             "--bind",
                             "--database",
                             "--secrets-file",
                             "--max-body-bytes",
                             "--threads",
                             "--io-threads",
                             "--max-header-bytes",
                             "--max-header-count",
                             "--request-timeout-ms",
                             "--keep-alive-ms",
                             "--max-connections",
                             "--feedback-per-hour",
                             "--feedback-max-page-bytes",
                             "--cloud-uploads-per-minute",
                             "--cloud-save-max-bytes",
                             "--cloud-saves-per-account",
                             "--max-connections-per-address",
                             "--first-byte-timeout-ms",
                             "--reports-per-hour",
                             "--report-max-bytes",
                             "--accounts-per-hour"}) {
        EXPECT_NE(server::HelpText().find(flag), std::string::npos) << flag;
    }
}

TEST(ServerSettings, SecretsComeFromTheEnvironmentAndAFileAndAreNeverEchoed) {
    testing_support::TempFolder folder;
    std::string path = folder.File("secrets");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before ParseSettings reads it. The entry splits at its first "=", so the value keeps
    // the second one: "s3cr=t".
    std::ofstream(path) << "# comment\n\nsigning_key=s3cr=t\n";
    SettingsOutcome outcome =
        ParseSettings({"--secrets-file", path}, Env{{"HEROTOWN_SECRET_webhook", "hook-value"}});
    ASSERT_EQ(outcome.kind, SettingsOutcome::Kind::Run);
    EXPECT_EQ(outcome.settings.secrets.Get("signing_key"), "s3cr=t");
    EXPECT_EQ(outcome.settings.secrets.Get("webhook"), "hook-value");
    // The whole list is compared, which also shows that the comment and the blank line produced no
    // entry.
    EXPECT_EQ(outcome.settings.secrets.Names(), (std::vector<std::string>{"signing_key", "webhook"}));

    // Opening the path again truncates it, so the file now holds just one line, without any "=".
    std::ofstream(path) << "this-line-is-private\n";
    SettingsOutcome malformed = ParseSettings({"--secrets-file", path}, {});
    EXPECT_EQ(malformed.kind, SettingsOutcome::Kind::Invalid);
    // The refusal may say that a line is malformed but must not quote it, since that line could
    // hold a secret.
    EXPECT_EQ(malformed.message.find("this-line-is-private"), std::string::npos);
    // A secrets file that was asked for but cannot be found is an error, not an empty set of
    // secrets.
    EXPECT_EQ(ParseSettings({"--secrets-file", folder.File("missing")}, {}).kind,
              SettingsOutcome::Kind::Invalid);
}

}  // namespace
