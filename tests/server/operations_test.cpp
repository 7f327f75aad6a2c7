// The operators' settings of the sign-in: version comparison, and what the database keeps.

#include <gtest/gtest.h>

#include "server/endpoints/operations.h"
#include "server/storage/migrations.h"

namespace {

// Checks the order of version strings, then the operators' settings written to and read back from
// a database in memory. The second test works on one connection throughout, and its steps build on
// each other: the tables come first, then a player's row, then the switches, notices and flags.
TEST(Operations, VersionsCompareByTheirNumberedParts) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // Parts compare as numbers: 9 is below 10, so "0.9" comes before "0.10", though as text it
    // would come after. A missing part counts as 0, and so does one that is not a number, as "x.2"
    // against "0.2" shows.
    for (const Case& c : {Case{"0.1.0", "0.1.0", 0}, Case{"0.1", "0.1.0", 0}, Case{"0.9", "0.10", -1},
                          Case{"1.0.0", "0.99.99", 1}, Case{"0.1.0", "99.0", -1}, Case{"x.2", "0.2", 0}}) {
        EXPECT_EQ(server::CompareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
    }
}

TEST(Operations, TheBoardTheSwitchesAndAPlayersOneTimeAnswerAreKept) {
    server::Database db(":memory:");
    server::Migrate(db);
    // Flags can be set just for a player who has a row; the unknown "nobody" below gets false.
    db.Execute(
        "INSERT INTO players (uuid, token, action_count, created_at, updated_at) VALUES ('p', 't', 0, 0, 0)");
    server::SetServerState(db, "maintenance", "on");
    server::SetServerState(db, "required_version", "2.0");
    server::AddNotice(db, "first", 1);
    server::AddNotice(db, "second", 2);
    server::Operations operations = server::ReadOperations(db);
    EXPECT_TRUE(operations.maintenance);
    EXPECT_EQ(operations.requiredVersion, "2.0");
    EXPECT_FALSE(operations.latestVersion.has_value());
    ASSERT_EQ(operations.notices.size(), 2u);
    EXPECT_EQ(operations.notices[1].text, "second");
    EXPECT_LT(operations.notices[0].msgId, operations.notices[1].msgId);

    // An empty optional takes the switch back, and maintenance then reads as off.
    server::SetServerState(db, "maintenance", std::nullopt);
    server::ClearNotices(db);
    EXPECT_FALSE(server::ReadOperations(db).maintenance);
    EXPECT_TRUE(server::ReadOperations(db).notices.empty());

    EXPECT_FALSE(server::SetPlayerFlag(db, "nobody", "abnormal", true));
    EXPECT_TRUE(server::SetPlayerFlag(db, "p", "abnormal", true));
    // Taking the flags changes what is stored, so the repeated calls are the test itself.
    EXPECT_TRUE(server::TakePlayerFlags(db, "p").abnormal);
    EXPECT_FALSE(server::TakePlayerFlags(db, "p").abnormal) << "the abnormal answer comes once";
    EXPECT_TRUE(server::SetPlayerFlag(db, "p", "blocked", true));
    EXPECT_TRUE(server::TakePlayerFlags(db, "p").blocked);
    EXPECT_TRUE(server::TakePlayerFlags(db, "p").blocked) << "a block stays";
}

}  // namespace
