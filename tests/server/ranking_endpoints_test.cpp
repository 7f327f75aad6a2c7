// The rankings on the session server: scores kept per board and locale, the player's rank and
// the top rankers in every answer, the sign-in's own scores and the rankers' summaries.
#include <gtest/gtest.h>

#include <string>

#include "server/endpoints/operations.h"
#include "server/storage/database.h"
#include "tests/server/harness/test_server.h"

namespace {

using nlohmann::json;
using testing_support::ClientDefaults;
using testing_support::TestAnswer;
using testing_support::TestServer;

const std::string kDevice = "0b6f7c3a-1d2e-4f50-8a9b-0c1d2e3f4a5b";
const std::string kOther = "1c7a8d4b-2e3f-4a61-9bac-1d2e3f4a5b6c";
const std::string kThird = "2d8b9e5c-3f40-4b72-8cbd-2e3f4a5b6c7d";

httplib::Headers Token(const std::string& token) {
    return {{"X-Session-Token", token}};
}

// A sign-in from a locale with the sign-in's scores, escaped as the game sends them.
TestAnswer SignIn(TestServer& server, const std::string& uuid, const std::string& locale,
                  const std::string& score = "") {
    // The score is put into the query untouched, so the caller has to escape it. When it is empty
    // the parameter is left out altogether.
    std::string query = "/sign/?app=vuvezazidiz&os=and&locale=" + locale +
                        "&AppVersion=0.1.0&package=com.example.herotown&uuid=" + uuid;
    if (!score.empty()) {
        query += "&score=" + score;
    }
    return server.Get(query);
}

// The uuid travels in the body and the token in a header, and the two must come from the same
// sign-in. The info text is the same for each upload, which lets a later request for a ranker's
// summary compare against it.
TestAnswer Upload(TestServer& server, const std::string& uuid, const std::string& token, json score,
                  const std::string& locale = "KR") {
    json body = ClientDefaults();
    body["uuid"] = uuid;
    body["score"] = std::move(score);
    body["locale"] = locale;
    body["info"] = R"({"att":["1"]})";
    return server.Post("/ranking/", body, Token(token));
}

TEST(RankingEndpoints, UploadsKeepTheBestScoreAndAnswerRanksAndRankers) {
    TestServer server;
    std::string mine = SignIn(server, kDevice, "KR").json["token"];
    std::string theirs = SignIn(server, kOther, "KR").json["token"];
    std::string far = SignIn(server, kThird, "JP").json["token"];

    // The 900 points go to the JP board. If the boards were mixed, the player below would rank
    // third instead of second.
    ASSERT_EQ(Upload(server, kOther, theirs, {{"dungeon", 50}}).json["result"], 0);
    ASSERT_EQ(Upload(server, kThird, far, {{"dungeon", 900}}, "JP").json["result"], 0);
    TestAnswer answer = Upload(server, kDevice, mine, {{"dungeon", 21}, {"top", 3}});
    ASSERT_EQ(answer.json["result"], 0) << answer.body;
    // The ratio is the rank as a percentage of the board's players, sent as text with two
    // decimals: 2 of 2 gives 100.00 here, and 1 of 2 gives 50.00 further down.
    EXPECT_EQ(answer.json["ranking"]["dungeon"], (json{{"score", 21}, {"rank", 2}, {"ratio", "100.00"}}));
    EXPECT_EQ(answer.json["ranking"]["top"]["rank"], 1);
    // A board the player has no score on is left out of the ranks, not answered with a zero.
    EXPECT_FALSE(answer.json["ranking"].contains("raid"));
    const json& dungeon = answer.json["rankers"]["dungeon"];
    ASSERT_EQ(dungeon.size(), 2u) << "the board of the request's locale only";
    EXPECT_EQ(dungeon[0]["s"], 50);
    EXPECT_EQ(dungeon[1]["s"], 21);
    EXPECT_EQ(dungeon[1]["r"], 2);
    EXPECT_FALSE(dungeon[0].contains("uuid")) << "rankers are not named by their device ids";

    answer = Upload(server, kDevice, mine, {{"dungeon", 10}});
    EXPECT_EQ(answer.json["ranking"]["dungeon"]["score"], 21) << "a lower score leaves the best";
    answer = Upload(server, kDevice, mine, {{"dungeon", 60}});
    EXPECT_EQ(answer.json["ranking"]["dungeon"]["rank"], 1);
    EXPECT_EQ(answer.json["ranking"]["dungeon"]["ratio"], "50.00");

    // Two kinds of refusal: a wrong token gets a normal answer with a negative result, while a
    // negative score or a score that is not an object gets HTTP status 400.
    EXPECT_EQ(Upload(server, kDevice, "not-the-token", {{"dungeon", 99}}).json["result"], -4);
    EXPECT_EQ(Upload(server, kDevice, mine, {{"dungeon", -1}}).status, 400);
    EXPECT_EQ(Upload(server, kDevice, mine, json::array()).status, 400);
}

TEST(RankingEndpoints, TheSignInTakesItsScoresAndTopAndStatAnswerTheBoards) {
    TestServer server;
    // {"dungeon":21,"top":1} escaped twice, as the game sends it.
    TestAnswer signIn =
        SignIn(server, kDevice, "KR", "%257B%2522dungeon%2522%253A21%252C%2522top%2522%253A1%257D");
    ASSERT_EQ(signIn.json["result"], 0) << signIn.body;
    EXPECT_EQ(signIn.json["ranking"]["dungeon"]["score"], 21);
    EXPECT_EQ(signIn.json["ranking"]["top"]["score"], 1);
    ASSERT_EQ(signIn.json["rankers"]["dungeon"].size(), 1u);
    // Among the rankers an empty board is present as an empty array, unlike in the player's own
    // ranks, where it is missing.
    EXPECT_EQ(signIn.json["rankers"]["raid"], json::array());
    EXPECT_EQ(SignIn(server, kOther, "KR", "%257Bnot-json").status, 400);

    std::string token = signIn.json["token"];
    // Besides raising the score to 30, this upload brings the info text that the summary request
    // below reads back; the sign-in sent none.
    ASSERT_EQ(Upload(server, kDevice, token, {{"dungeon", 30}}).json["result"], 0);
    TestAnswer top = server.Get("/ranking/top?uuid=" + kOther + "&locale=KR");
    ASSERT_EQ(top.json["result"], 0) << top.body;
    const json& ranker = top.json["rankers"]["dungeon"][0];
    EXPECT_EQ(ranker["s"], 30);

    // The number in "u" stands in for the device id, and a summary is asked for by that number, so
    // a client never needs another player's uuid.
    const std::string uid = std::to_string(ranker["u"].get<int64_t>());
    TestAnswer stat = server.Get("/ranking/stat?uuid=" + kOther + "&locale=KR&target=" + uid);
    EXPECT_EQ(stat.json["result"], 0);
    EXPECT_EQ(stat.json["info"], R"({"att":["1"]})");
    // A well-formed number that belongs to nobody gets result -3, while a target that is not a
    // number is refused with status 400.
    EXPECT_EQ(server.Get("/ranking/stat?uuid=" + kOther + "&locale=KR&target=999").json["result"], -3);
    EXPECT_EQ(server.Get("/ranking/stat?uuid=" + kOther + "&target=x").status, 400);
}

// The cheat first gets scores onto two boards, so the test shows both that new posts are refused
// and that older scores vanish from the answers.
TEST(RankingEndpoints, ABlockedPlayerPostsNothingAndIsOnNoBoard) {
    TestServer server;
    const std::string cheat = SignIn(server, kDevice, "KR").json["token"];
    const std::string fair = SignIn(server, kOther, "KR").json["token"];
    ASSERT_EQ(Upload(server, kDevice, cheat, {{"dungeon", 900}, {"top", 90}}).json["result"], 0);
    ASSERT_EQ(Upload(server, kOther, fair, {{"dungeon", 50}}).json["result"], 0);
    {
        // The inner scope closes this second connection to the server's database before the next
        // request comes in.
        server::Database db(server.DatabasePath());
        ASSERT_TRUE(server::SetPlayerFlag(db, kDevice, "blocked", true));
    }

    TestAnswer refused = Upload(server, kDevice, cheat, {{"dungeon", 9999}});
    EXPECT_EQ(refused.json["result"], -10);
    EXPECT_FALSE(refused.json.contains("rankers"));
    TestAnswer answer = Upload(server, kOther, fair, {{"dungeon", 60}});
    // The blocked 900 would outrank this 60 if it still counted. The ratio shows that it is gone
    // from the number of players too: 1 of 1 is 100.00, where 1 of 2 would be 50.00.
    EXPECT_EQ(answer.json["ranking"]["dungeon"], (json{{"score", 60}, {"rank", 1}, {"ratio", "100.00"}}));
    EXPECT_EQ(answer.json["rankers"]["dungeon"].size(), 1u);
    // The blocked player's 90 was the only score on this board, so hiding it leaves the board
    // empty.
    EXPECT_EQ(answer.json["rankers"]["top"], json::array());
    const json top = server.Get("/ranking/top?uuid=" + kOther + "&locale=KR").json["rankers"];
    EXPECT_EQ(top["dungeon"].size(), 1u);
    EXPECT_EQ(top["top"], json::array());

    // Read straight from the table, since the answers hide a blocked player. The row itself stays,
    // with the old 900 and not the refused 9999.
    server::Database db(server.DatabasePath());
    server::Statement kept =
        db.Prepare("SELECT score FROM ranking_scores WHERE uuid = ?1 AND board = 'dungeon'");
    kept.Bind(1, kDevice);
    ASSERT_TRUE(kept.Step());
    EXPECT_EQ(kept.Integer(0), 900) << "the refused upload stored nothing";
}

TEST(RankingEndpoints, APlayersScoresGoToTheBoardsOfTheLocaleItSignedUpWith) {
    TestServer server;
    const std::string token = SignIn(server, kDevice, "KR").json["token"];
    const std::string far = SignIn(server, kThird, "JP").json["token"];
    ASSERT_EQ(Upload(server, kThird, far, {{"dungeon", 5}}, "JP").json["result"], 0);
    // The same score is sent under three foreign locales, one of them empty. Each time the answer
    // must hold one ranker, from the player's KR board.
    for (const char* elsewhere : {"JP", "US", ""}) {
        TestAnswer answer = Upload(server, kDevice, token, {{"dungeon", 70}}, elsewhere);
        ASSERT_EQ(answer.json["result"], 0) << elsewhere;
        EXPECT_EQ(answer.json["rankers"]["dungeon"].size(), 1u) << "its own board answers: " << elsewhere;
    }
    for (const char* locale : {"JP", "US", ""}) {
        const json board = server.Get("/ranking/top?uuid=" + kOther + "&locale=" + locale).json["rankers"];
        // The single JP entry is the other player's 5. The 70 sent with JP, US and an empty locale
        // must have reached none of those boards.
        EXPECT_EQ(board["dungeon"].size(), std::string(locale) == "JP" ? 1u : 0u) << locale;
    }
    EXPECT_EQ(server.Get("/ranking/top?uuid=" + kOther + "&locale=KR").json["rankers"]["dungeon"][0]["s"],
              70);
    // Written out here because SignIn sends no token header. The locale is US, yet the answer must
    // show the KR board's 70.
    const TestAnswer signIn = server.Get(
        "/sign/?app=vuvezazidiz&os=and&locale=US&AppVersion=0.1.0&package=com.example.herotown&uuid=" +
            kDevice,
        Token(token));
    EXPECT_EQ(signIn.json["rankers"]["dungeon"][0]["s"], 70) << "the sign-in answers the player's boards too";

    // A player kept before players had a locale takes the first one it names, for good.
    {
        server::Database db(server.DatabasePath());
        db.Execute("UPDATE players SET locale = NULL");
    }
    // With its locale cleared, the player is bound to BR by this upload. The next one names JP,
    // but its 9 must raise the BR score from 8; had the player moved to JP, BR would still read 8.
    ASSERT_EQ(Upload(server, kThird, far, {{"dungeon", 8}}, "BR").json["result"], 0);
    ASSERT_EQ(Upload(server, kThird, far, {{"dungeon", 9}}, "JP").json["result"], 0);
    EXPECT_EQ(server.Get("/ranking/top?uuid=" + kOther + "&locale=BR").json["rankers"]["dungeon"][0]["s"], 9);
}

}  // namespace
