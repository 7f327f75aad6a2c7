#include <gtest/gtest.h>

#include <string>

#include "server/endpoints/coupon_store.h"
#include "server/storage/database.h"
#include "tests/server/harness/test_server.h"

namespace {

using nlohmann::json;
using testing_support::ClientDefaults;
using testing_support::TestAnswer;
using testing_support::TestServer;

const std::string kDevice = "0b6f7c3a-1d2e-4f50-8a9b-0c1d2e3f4a5b";
const std::string kOther = "1c7a8d4b-2e3f-4a61-9bac-1d2e3f4a5b6c";
const std::string kAccess = std::string(40, 'a');

httplib::Headers Token(const std::string& token) {
    return {{"X-Session-Token", token}};
}

std::string Query(const std::string& uuid, int64_t actionCount, const std::string& extra = "") {
    return "?app=vuvezazidiz&os=and&locale=KR&AppVersion=0.1.0&package=com.example.herotown&uuid=" + uuid +
           "&action_count=" + std::to_string(actionCount) + extra;
}

TestAnswer SignIn(TestServer& server, const std::string& uuid, int64_t count, const std::string& token) {
    return server.Get("/sign/" + Query(uuid, count), Token(token));
}

json Body(const std::string& uuid) {
    json body = ClientDefaults();
    body["uuid"] = uuid;
    return body;
}

TEST(SessionEndpoints, SignInMakesAPlayerThenChecksItsTokenAndActionCount) {
    TestServer server;
    TestAnswer first = SignIn(server, kDevice, 0, "");
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_EQ(first.json["result"], 0);
    EXPECT_EQ(first.json["action_count"], 1);
    EXPECT_EQ(first.json["sign"], 0);
    EXPECT_TRUE(first.json["time"].is_number_integer());
    std::string token = first.json["token"];
    EXPECT_EQ(token.size(), 64u);

    TestAnswer wrongToken = SignIn(server, kDevice, 1, "not-the-token");
    EXPECT_EQ(wrongToken.json["result"], -4);
    EXPECT_FALSE(wrongToken.json.contains("token"));
    EXPECT_TRUE(wrongToken.json.contains("time"));

    TestAnswer wrongCount = SignIn(server, kDevice, 7, token);
    EXPECT_EQ(wrongCount.json["result"], -2);
    EXPECT_FALSE(wrongCount.json.contains("action_count"));

    TestAnswer again = SignIn(server, kDevice, 1, token);
    EXPECT_EQ(again.json["result"], 0);
    EXPECT_EQ(again.json["action_count"], 2);
    EXPECT_EQ(again.json["token"], token);

    TestAnswer noDevice = server.Get("/sign/?os=and");
    EXPECT_EQ(noDevice.status, 400);
    TestAnswer status = server.Get("/sign/status");
    EXPECT_EQ(status.json["result"], 0);
    EXPECT_TRUE(status.json["time"].is_number_integer());
}

TEST(SessionEndpoints, AnActionTokenConfirmsOnceAndOnlyForItsPlayer) {
    TestServer server;
    TestAnswer mine = SignIn(server, kDevice, 0, "");
    TestAnswer theirs = SignIn(server, kOther, 0, "");
    json body = Body(kDevice);
    body["zrtoken"] = mine.json["zrtoken"];
    EXPECT_EQ(server.Post("/profiles/action", body, Token(theirs.json["token"])).json["result"], -4);
    EXPECT_EQ(server.Post("/profiles/action", body, Token(mine.json["token"])).json["result"], 0);
    EXPECT_EQ(server.Post("/profiles/action", body, Token(mine.json["token"])).json["result"], -3);

    json nick = Body(kDevice);
    nick["nick"] = "Hero";
    EXPECT_EQ(server.Post("/profiles/nick", nick, Token("wrong")).json["result"], -4);
    EXPECT_EQ(server.Post("/profiles/nick", nick, Token(mine.json["token"])).json["result"], 0);
    EXPECT_EQ(SignIn(server, kDevice, 1, mine.json["token"]).json["nick"], "Hero");
}

TEST(SessionEndpoints, ACloudCopyOpensOnlyToTheSessionThatOwnsIt) {
    TestServer server;
    std::string mine = SignIn(server, kDevice, 0, "").json["token"];
    std::string theirs = SignIn(server, kOther, 0, "").json["token"];
    json upload = Body(kDevice);
    upload["access_id"] = kAccess;
    upload["playTime"] = 500;
    upload["bytes"] = "QUJD";
    EXPECT_EQ(server.Post("/cloudsave/", upload, Token(theirs)).json["result"], -4);
    EXPECT_EQ(server.Post("/cloudsave/", upload, Token(mine)).json["result"], 0);
    upload["uuid"] = kOther;
    EXPECT_EQ(server.Post("/cloudsave/", upload, Token(theirs)).json["result"], -4) << "someone else's copy";

    std::string download = "/cloudsave/" + Query(kDevice, 1, "&access_id=" + kAccess + "&playTime=400");
    EXPECT_EQ(server.Get(download, Token(theirs)).json["result"], -4);
    std::string otherDownload = "/cloudsave/" + Query(kOther, 1, "&access_id=" + kAccess + "&playTime=400");
    EXPECT_EQ(server.Get(otherDownload, Token(theirs)).json["result"], -4);
    TestAnswer got = server.Get(download, Token(mine));
    EXPECT_EQ(got.json["result"], 0);
    EXPECT_EQ(got.json["bytes"], "QUJD");
    EXPECT_EQ(got.json["uuid"], kDevice);
    EXPECT_EQ(got.json["token"], mine);
    EXPECT_TRUE(got.json.contains("zrtoken"));
    std::string newer = "/cloudsave/" + Query(kDevice, 2, "&access_id=" + kAccess + "&playTime=600");
    EXPECT_EQ(server.Get(newer, Token(mine)).json["result"], -3);
    std::string none =
        "/cloudsave/" + Query(kDevice, 2, "&access_id=" + std::string(40, 'b') + "&playTime=0");
    EXPECT_EQ(server.Get(none, Token(mine)).json["result"], -5);

    std::string checkIn = "/sign/checkin" + Query(kDevice, 2, "&access_id=" + kAccess + "&playtime=10");
    TestAnswer checked = server.Get(checkIn, Token(mine));
    EXPECT_EQ(checked.json["result"], 1);
    EXPECT_EQ(checked.json["playtime"], 500);
    EXPECT_EQ(checked.json["bytes"], "QUJD");
    EXPECT_TRUE(checked.json.contains("date"));
    EXPECT_TRUE(checked.json["savedate"].is_number_integer());
    std::string otherCheckIn = "/sign/checkin" + Query(kOther, 1, "&access_id=" + kAccess + "&playtime=10");
    TestAnswer refused = server.Get(otherCheckIn, Token(theirs));
    EXPECT_EQ(refused.json["result"], 0);
    EXPECT_FALSE(refused.json.contains("bytes"));
    EXPECT_EQ(server.Get("/sign/checkin?access_id=" + kAccess).json.size(), 1u) << "no device yet: nothing";
}

TEST(SessionEndpoints, ACouponPaysOncePerPlayerAndAutomaticRewardsAreTakenOnce) {
    TestServer server;
    {
        server::Database db(server.DatabasePath());
        ASSERT_TRUE(server::AddCoupon(db, "spring-1", R"({"gem_add": 100})", 0));
        EXPECT_FALSE(server::AddCoupon(db, "SPRING-1", R"({"gem_add": 5})", 0));
        EXPECT_TRUE(server::GiveAutoReward(db, "spring-1", kDevice, 0));
        EXPECT_FALSE(server::GiveAutoReward(db, "nothing", kDevice, 0));
    }
    json coupon = Body(kDevice);
    coupon["CouponCode"] = "SPRING-1";
    TestAnswer paid = server.Post("/sign/coupon", coupon);
    EXPECT_EQ(paid.json["result"], 0);
    EXPECT_EQ(paid.json["gem_add"], 100);
    EXPECT_EQ(server.Post("/sign/coupon", coupon).json["result"], -3);
    coupon["uuid"] = kOther;
    EXPECT_EQ(server.Post("/sign/coupon", coupon).json["result"], 0);
    coupon["CouponCode"] = "NOPE";
    EXPECT_EQ(server.Post("/sign/coupon", coupon).json["result"], -2);

    EXPECT_EQ(server.Post("/sign/hasautoreward", Body(kDevice)).json["hasReward"], 1);
    EXPECT_EQ(server.Post("/sign/autoreward", Body(kDevice)).json["rewards"], json::array({"SPRING-1"}));
    EXPECT_EQ(server.Post("/sign/hasautoreward", Body(kDevice)).json["hasReward"], 0);
    EXPECT_EQ(server.Post("/sign/autoreward", Body(kDevice)).json["rewards"], json::array());
}

}  // namespace
