// The world raid on the session server: the raid state, score posts with their tokens, retried
// posts, the turn to the next raid and the claim of an ended raid's rewards.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "server/endpoints/operations.h"
#include "server/endpoints/raid_entries.h"
#include "server/endpoints/raid_limits.h"
#include "server/storage/database.h"
#include "tests/server/harness/raid_player.h"
#include "tests/server/harness/raid_settings.h"
#include "tests/server/harness/test_server.h"

namespace {

using nlohmann::json;
using testing_support::ClientDefaults;
using testing_support::TestAnswer;
using testing_support::TestServer;

// Two players on one server: kDevice is mostly the player under test, kOther the competitor or the
// one whose posts are refused. Each signs in for its own session token, and the tests fetch a raid
// token per player.
const std::string kDevice = "0b6f7c3a-1d2e-4f50-8a9b-0c1d2e3f4a5b";
const std::string kOther = "1c7a8d4b-2e3f-4a61-9bac-1d2e3f4a5b6c";
// Raid n runs from n * kLength to (n + 1) * kLength, so with 1000 s raid 41 covers 41000 to 41999.
// The kCalculation seconds after that still take late scores and hold back the claim: 42010 is
// inside that window, 42100 is already past it.
constexpr int64_t kLength = 1000;
constexpr int64_t kCalculation = 100;

// Each test gets a fresh fixture, so its own server and clock with no scores carried over. A test
// moves time by storing into now, and the next request sees the raid of that moment. The usual
// order is SignIn for the session token, Info for the raid token, then Post with a body from
// Score, and Claim once the raid has been counted.
class RaidEndpointsTest : public ::testing::Test {
protected:
    // The clock is passed by reference, so a later store into now reaches the running server
    // without a restart.
    static server::ServerSettings Settings(std::atomic<int64_t>& now) {
        return testing_support::RaidSettings(kLength, kCalculation, now);
    }

    // Returns the session token that the other helpers send as a header. An answer without one
    // gives an empty string instead of throwing.
    std::string SignIn(const std::string& uuid) {
        TestAnswer answer = server.Get(
            "/sign/?app=vuvezazidiz&os=and&locale=KR&AppVersion=0.1.0"
            "&package=com.example.herotown&uuid=" +
            uuid);
        EXPECT_EQ(answer.json["raid"], 1) << "raids are on";
        return answer.json.value("token", "");
    }
    static httplib::Headers Token(const std::string& token) { return {{"X-Session-Token", token}}; }
    // With path "challenge" this is a GET on the route that Post uses for scores; there it only
    // reads the state.
    TestAnswer Info(const std::string& uuid, const std::string& token, const std::string& path = "info") {
        return server.Get("/ranking/raid/" + path + "?os=and&uuid=" + uuid, Token(token));
    }
    // The helper puts a post token matching these values into the body. A test that wants a
    // mismatch has to change a field after the body is built.
    static json Score(const std::string& uuid, const std::string& raidToken, int64_t score,
                      int64_t multiplier, int64_t actionCount, int64_t heros = 3) {
        return testing_support::RaidScoreBody(uuid, raidToken, score, multiplier, actionCount, heros);
    }
    TestAnswer Post(const json& body, const std::string& token) {
        return server.Post("/ranking/raid/challenge", body, Token(token));
    }
    TestAnswer Claim(const std::string& uuid, const std::string& token, int64_t raidId) {
        return server.Get("/ranking/raid/claim?os=and&uuid=" + uuid + "&raid_id=" + std::to_string(raidId),
                          Token(token));
    }

    // Raid 41 (a purple dragon), 300 s in.
    std::atomic<int64_t> now{41 * kLength + 300};
    // Declared after now because its settings refer to the clock: members are built in this order
    // and destroyed in reverse, so the clock outlives the server.
    TestServer server{Settings(now)};
};

TEST_F(RaidEndpointsTest, TheStateNeedsTheSessionAndPostsCountOnceWithMatchingTokens) {
    const std::string token = SignIn(kDevice);
    TestAnswer info = Info(kDevice, token);
    ASSERT_EQ(info.json["result"], 0) << info.body;
    EXPECT_EQ(info.json["score"], 0);
    EXPECT_EQ(info.json["ranking"], 0) << "no try yet";
    EXPECT_EQ(info.json["try_count"], 0);
    EXPECT_EQ(info.json["raid_type"], 1);
    EXPECT_EQ(info.json["remain_time"], kLength - 300);
    EXPECT_EQ(info.json["rewards"], json::array());
    EXPECT_EQ(info.json["rankers"], json::array());
    const std::string raidToken = info.json["raid_token"];
    EXPECT_FALSE(raidToken.empty());
    EXPECT_EQ(Info(kDevice, token, "challenge").json["raid_token"], raidToken) << "one token for the raid";
    EXPECT_EQ(Info(kDevice, "wrong", "challenge").json["result"], -4);
    EXPECT_EQ(Info(kDevice, "wrong").json["result"], -4);

    // Refused posts count nothing.
    json forged = Score(kDevice, raidToken, 1000, 2, 1);
    // The post token was made for a score of 1000, so raising only the score breaks the match.
    forged["score"] = 9'000'000;
    EXPECT_EQ(Post(forged, token).json["result"], -3) << "the post token does not match the score";
    EXPECT_EQ(Post(Score(kDevice, "other-raid", 1000, 2, 1), token).json["result"], -3);
    EXPECT_EQ(Post(Score(kDevice, raidToken, 1000, 2, 1), "wrong").json["result"], -4);
    // Values outside the accepted ranges fail as HTTP 400, unlike the token mismatches above,
    // which come back as a result code. Multipliers 1, 2 and 10 are posted successfully in these
    // tests, 3 is none of them; hero counts of 0 and 67 lie just outside the range.
    EXPECT_EQ(Post(Score(kDevice, raidToken, 1000, 3, 1), token).status, 400);
    EXPECT_EQ(Post(Score(kDevice, raidToken, 1000, 1, 1, 0), token).status, 400);
    EXPECT_EQ(Post(Score(kDevice, raidToken, 1000, 1, 1, 67), token).status, 400);

    const json body = Score(kDevice, raidToken, 1000, 2, 1);
    TestAnswer posted = Post(body, token);
    ASSERT_EQ(posted.json["result"], 0) << posted.body;
    EXPECT_EQ(posted.json["score"], 2000) << "score times the multiplier";
    EXPECT_EQ(posted.json["try_count"], 1);
    EXPECT_EQ(posted.json["ranking"], 1);
    EXPECT_EQ(posted.json["ratio"], "100.00");
    EXPECT_EQ(posted.json["battle_rewards"]["soul"], 40);
    EXPECT_FALSE(posted.json.contains("raid_changed"));
    EXPECT_FALSE(posted.json["zrtoken"].get<std::string>().empty());
    ASSERT_EQ(posted.json["rankers"].size(), 1u);
    EXPECT_EQ(posted.json["rankers"][0]["s"], 2000);
    EXPECT_EQ(posted.json["rankers"][0]["r"], 1);
    EXPECT_TRUE(posted.json["rankers"][0].contains("u"));
    EXPECT_TRUE(posted.json["rankers"][0].contains("n"));

    // The whole answer is compared, with its token and action count, so a client that lost the
    // first answer can go on from the retry as if nothing had happened.
    TestAnswer retried = Post(body, token);
    EXPECT_EQ(retried.json, posted.json) << "a retried post gets its first answer";
    EXPECT_EQ(Info(kDevice, token).json["try_count"], 1) << "and counts once";

    // The next post must carry the action count from the last answer. Scores add up over the raid:
    // 1000 * 2 + 500 * 1 = 2500.
    json next = Score(kDevice, raidToken, 500, 1, posted.json["action_count"]);
    TestAnswer again = Post(next, token);
    EXPECT_EQ(again.json["score"], 2500);
    EXPECT_EQ(again.json["try_count"], 2);
    EXPECT_EQ(again.json["action_count"], posted.json["action_count"].get<int64_t>() + 1);
}

TEST_F(RaidEndpointsTest, AnEndedRaidTakesLateScoresThenPaysItsRewardsOnce) {
    const std::string mine = SignIn(kDevice);
    const std::string theirs = SignIn(kOther);
    // Both raid tokens are read while raid 41 runs. The late post below needs the old one, since
    // Info hands out a different token after the turn.
    const std::string myRaid = Info(kDevice, mine).json["raid_token"];
    const std::string theirRaid = Info(kOther, theirs).json["raid_token"];
    ASSERT_EQ(Post(Score(kOther, theirRaid, 7000, 1, 1), theirs).json["result"], 0);
    ASSERT_EQ(Post(Score(kDevice, myRaid, 100, 10, 1), mine).json["result"], 0);
    EXPECT_EQ(Claim(kDevice, mine, 41).json["result"], -3) << "the raid still runs";

    // The raid has ended: a battle fought in it still counts there.
    now = 42 * kLength + 10;
    // Ten seconds after the end, 1000 more points join the earlier 100 * 10 and make 2000. The
    // answer describes the ended raid in its usual fields and the running one in the new_ fields.
    TestAnswer late = Post(Score(kDevice, myRaid, 1000, 1, 2), mine);
    ASSERT_EQ(late.json["result"], 0) << late.body;
    EXPECT_EQ(late.json["raid_changed"], 1);
    EXPECT_EQ(late.json["score"], 2000);
    EXPECT_EQ(late.json["try_count"], 2);
    EXPECT_EQ(late.json["raid_type"], 1);
    EXPECT_EQ(late.json["new_raid_type"], 2);
    EXPECT_EQ(late.json["new_ranking"], 0);
    EXPECT_EQ(late.json["new_remain_time"], kLength - 10);
    TestAnswer info = Info(kDevice, mine);
    EXPECT_EQ(info.json["raid_type"], 2);
    EXPECT_EQ(info.json["try_count"], 0);
    EXPECT_NE(info.json["raid_token"], myRaid);
    // The extra pair of braces makes this an array holding one object rather than the object
    // itself. calc stays 1 while the ranks are being counted and turns 0 once the reward can be
    // claimed.
    EXPECT_EQ(info.json["rewards"], (json{{{"raid_type", 1}, {"raid_id", 41}, {"calc", 1}}}));
    EXPECT_EQ(Claim(kDevice, mine, 41).json["result"], -3) << "still calculating";

    // The first second after the calculation window: late posts stop and claims open at the same
    // moment, so a rank cannot change after it was paid.
    now = 42 * kLength + kCalculation;
    // The action count 3 is the right one after two accepted posts, so it is the time alone that
    // refuses this post.
    EXPECT_EQ(Post(Score(kDevice, myRaid, 1000, 1, 3), mine).json["result"], -3) << "too late now";
    EXPECT_EQ(Info(kDevice, mine).json["rewards"][0]["calc"], 0);
    TestAnswer claim = Claim(kDevice, mine, 41);
    ASSERT_EQ(claim.json["result"], 0) << claim.body;
    // 2000 points against the rival's 7000 give rank 2 of 2, hence a ratio of 100.00. Two tries
    // fall in the lowest try bracket, which pays 15.
    EXPECT_EQ(claim.json["rank"], 2);
    EXPECT_EQ(claim.json["rank_ratio"], "100.00");
    EXPECT_EQ(claim.json["try_count"], 2);
    EXPECT_EQ(claim.json["rewards"], (json{{"rank", {{"gem", 400}}}, {"try", {{"soul", 15}}}}));
    EXPECT_EQ(Claim(kDevice, mine, 41).json["result"], -3) << "paid once";
    EXPECT_EQ(Info(kDevice, mine).json["rewards"], json::array());
    EXPECT_EQ(Claim(kDevice, mine, 42).json["result"], -3) << "the running raid";
    EXPECT_EQ(Claim(kOther, "wrong", 41).json["result"], -4);
}

TEST_F(RaidEndpointsTest, PostsOfAnotherActionCountAreRefusedAndCountNothing) {
    const std::string token = SignIn(kDevice);
    const std::string raidToken = Info(kDevice, token).json["raid_token"];
    const json battle = Score(kDevice, raidToken, 1000, 2, 1);
    TestAnswer posted = Post(battle, token);
    ASSERT_EQ(posted.json["result"], 0) << posted.body;
    EXPECT_EQ(Post(battle, token).json, posted.json) << "a true retry still gets its first answer";

    // The same battle replayed under made-up action counts, before and after the player's.
    for (int64_t count : {0, 1, 3, 4, 5, 10, 25, 1000}) {
        // Count 1 with score 1000 would be the true first post again and get its stored answer, so
        // that case posts 999. Count 2 is left out of the list because it is the player's valid
        // next count.
        json replay = Score(kDevice, raidToken, count == 1 ? 999 : 1000, 2, count);
        EXPECT_EQ(Post(replay, token).json["result"], -2) << count;
    }
    // Here the count is right but the post token is the one already used, so the refusal is -3 and
    // not the -2 of a wrong count.
    json sameBattle = battle;
    sameBattle["action_count"] = posted.json["action_count"];
    EXPECT_EQ(Post(sameBattle, token).json["result"], -3) << "its post token was posted under another count";
    TestAnswer info = Info(kDevice, token);
    EXPECT_EQ(info.json["try_count"], 1) << "the replays counted no try";
    EXPECT_EQ(info.json["score"], 2000);
    // Building the body anew gives it a fresh post token, so an equal score in a new battle is
    // accepted.
    TestAnswer next = Post(Score(kDevice, raidToken, 1000, 2, posted.json["action_count"]), token);
    EXPECT_EQ(next.json["result"], 0) << "the player's own count goes on from the last answer";
    EXPECT_EQ(next.json["action_count"], posted.json["action_count"].get<int64_t>() + 1);
}

TEST_F(RaidEndpointsTest, ScoresBeyondTheHerosReachOrPastTheDaysCapCountAndPayNothing) {
    const std::string cheat = SignIn(kOther);
    const std::string cheatRaid = Info(kOther, cheat).json["raid_token"];
    struct Forged {
        int64_t score;
        int64_t multiplier;
        int64_t heros;
    };
    for (const Forged& forged : {Forged{server::MostRaidBattleScore(3) + 1, 1, 3},
                                 Forged{1'000'000'000'000'000, 10, 66}, Forged{20'000'000'001, 2, 2}}) {
        // All three go out with action count 1 and are refused with -3, not -2: a refused post
        // does not advance the player's count.
        TestAnswer refused =
            Post(Score(kOther, cheatRaid, forged.score, forged.multiplier, 1, forged.heros), cheat);
        EXPECT_EQ(refused.json["result"], -3) << forged.score;
        EXPECT_FALSE(refused.json.contains("battle_rewards")) << "no soul stones for a refused battle";
    }
    EXPECT_EQ(Info(kOther, cheat).json["try_count"], 0);
    EXPECT_EQ(server.Get("/ranking/top?uuid=" + kOther + "&locale=KR").json["rankers"]["raid"],
              json::array());

    // A real player at the top of what its heroes reach, battle after battle, up to the day's cap.
    const std::string token = SignIn(kDevice);
    const std::string raidToken = Info(kDevice, token).json["raid_token"];
    const int64_t best = server::MostRaidBattleScore(server::kMostRaidHeros);
    int64_t count = 1;
    for (int64_t battle = 0; battle < server::kRaidBattlesPerDay; ++battle) {
        // The answer's count feeds the next post, so the loop has to stop at the first refusal.
        // Full battles at x10 must add up to exactly kMostRaidDayScore.
        TestAnswer posted = Post(Score(kDevice, raidToken, best, 10, count, server::kMostRaidHeros), token);
        ASSERT_EQ(posted.json["result"], 0) << battle << ": " << posted.body;
        count = posted.json["action_count"];
    }
    // One point at x1 is far within what the heroes reach, so only the number of battles that day
    // can refuse it.
    EXPECT_EQ(Post(Score(kDevice, raidToken, 1, 1, count), token).json["result"], -3) << "the day is full";
    TestAnswer info = Info(kDevice, token);
    EXPECT_EQ(info.json["score"], server::kMostRaidDayScore);
    EXPECT_EQ(info.json["try_count"], server::kRaidBattlesPerDay);

    now = 42 * kLength + kCalculation;
    EXPECT_EQ(Claim(kOther, cheat, 41).json["result"], -3) << "nothing to pay for refused battles";
    EXPECT_EQ(Claim(kDevice, token, 41).json["try_count"], server::kRaidBattlesPerDay);

    // The new day also lies in a later raid, so the raid token is read again. The action count is
    // not: it runs on across raids and days.
    now = server::kSecondsPerDay + 300;
    const std::string nextDay = Info(kDevice, token).json["raid_token"];
    EXPECT_EQ(Post(Score(kDevice, nextDay, 1, 1, count), token).json["result"], 0) << "a new day, a new cap";
}

TEST_F(RaidEndpointsTest, ABlockedPlayerPostsNothingAndIsLeftOutOfTheRaidsRanks) {
    const std::string cheat = SignIn(kOther);
    const std::string mine = SignIn(kDevice);
    ASSERT_EQ(Post(Score(kOther, Info(kOther, cheat).json["raid_token"], 7000, 1, 1), cheat).json["result"],
              0);
    const std::string myRaid = Info(kDevice, mine).json["raid_token"];
    ASSERT_EQ(Post(Score(kDevice, myRaid, 100, 1, 1), mine).json["result"], 0);
    {
        // The flag is written through a second connection to the server's own database file while
        // the server runs. The block closes that connection before the next request.
        server::Database db(server.DatabasePath());
        ASSERT_TRUE(server::SetPlayerFlag(db, kOther, "blocked", true));
    }
    // The raid token is a made-up one, yet the answer is -10 and not -3: the block is checked
    // before the token.
    EXPECT_EQ(Post(Score(kOther, "any", 7000, 1, 2), cheat).json["result"], -10);
    TestAnswer info = Info(kDevice, mine);
    // With 100 points against 7000 the player would be second; leaving out the blocked player
    // moves it up to first.
    EXPECT_EQ(info.json["ranking"], 1);
    ASSERT_EQ(info.json["rankers"].size(), 1u);
    EXPECT_EQ(info.json["rankers"][0]["s"], 100);
    TestAnswer posted = Post(Score(kDevice, myRaid, 100, 1, 2), mine);
    EXPECT_EQ(posted.json["ratio"], "100.00");
    EXPECT_EQ(server.Get("/ranking/top?uuid=" + kDevice + "&locale=KR").json["rankers"]["raid"].size(), 1u);
}

TEST(RaidRewardBrackets, RanksAndTriesPayByTheirBrackets) {
    // Pairs on both sides of an edge pin the brackets down: rank 5 pays 250 but 6 pays 200, and 10
    // still pays 200 while 11 drops to 175. The last bracket has no lower end, so rank 90000 pays
    // the same 10 as 5001.
    const std::pair<int64_t, int64_t> ranks[] = {{1, 500},  {5, 250},  {6, 200},   {10, 200},
                                                 {11, 175}, {501, 40}, {5001, 10}, {90000, 10}};
    for (const auto& [rank, gems] : ranks) {
        EXPECT_EQ(server::RaidRankGems(rank), gems) << rank;
    }
    // A bracket begins at its round number: 19 tries pay 15 and 20 pay 30, 999 pay 250 and 1000
    // pay 300. Beyond 1000 the amount stays the same.
    const std::pair<int64_t, int64_t> tries[] = {{1, 15},  {19, 15},   {20, 30},    {49, 50},
                                                 {50, 70}, {999, 250}, {1000, 300}, {7000, 300}};
    for (const auto& [count, souls] : tries) {
        EXPECT_EQ(server::RaidTrySouls(count), souls) << count;
    }
}

}  // namespace
