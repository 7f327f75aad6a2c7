/*
 * Drives the session endpoints over HTTP, each test against a fresh server, and checks the result
 * codes, the HTTP statuses and what was stored. The helpers build the query, body and headers. A
 * test signs in first and sends the returned token with later requests; cloud copies also need the
 * header of a registered account. The server's state carries from one request to the next, so the
 * order of calls within a test is part of what it checks. Where a state cannot be reached by
 * requests, or must be counted, the test opens the server's database itself.
 */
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

// The extra text goes behind the last parameter as it is, so it must start with an ampersand and
// already be fit for a URL.
std::string Query(const std::string& uuid, int64_t actionCount, const std::string& extra = "") {
    return "?app=vuvezazidiz&os=and&locale=KR&AppVersion=0.1.0&package=com.example.herotown&uuid=" + uuid +
           "&action_count=" + std::to_string(actionCount) + extra;
}

// The count is the one the client believes it is at. The server compares it with its own and
// answers with the next, so a test must send the number last received.
TestAnswer SignIn(TestServer& server, const std::string& uuid, int64_t count, const std::string& token) {
    return server.Get("/sign/" + Query(uuid, count), Token(token));
}

// The uuid in the body names the player the request is for. The endpoints compare it with the
// session token, so a test can pair one player's body with another's token.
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

    // The count 1 is the right one here, so only the token can cause this refusal.
    TestAnswer wrongToken = SignIn(server, kDevice, 1, "not-the-token");
    EXPECT_EQ(wrongToken.json["result"], -4);
    EXPECT_FALSE(wrongToken.json.contains("token"));
    EXPECT_TRUE(wrongToken.json.contains("time"));

    // Now the token is right and only the count is off. The answer leaves out the server's count,
    // so the client cannot pick it up from a refusal.
    TestAnswer wrongCount = SignIn(server, kDevice, 7, token);
    EXPECT_EQ(wrongCount.json["result"], -2);
    EXPECT_FALSE(wrongCount.json.contains("action_count"));

    // Count 1 is still accepted, so neither refusal moved the counter on. The token stays the same
    // from one sign-in to the next.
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
    // The other player's session is refused with -4 without using up the zrtoken, as the same body
    // then succeeds with the right session. A repeat gets -3 because the zrtoken is spent.
    EXPECT_EQ(server.Post("/profiles/action", body, Token(theirs.json["token"])).json["result"], -4);
    EXPECT_EQ(server.Post("/profiles/action", body, Token(mine.json["token"])).json["result"], 0);
    EXPECT_EQ(server.Post("/profiles/action", body, Token(mine.json["token"])).json["result"], -3);

    json nick = Body(kDevice);
    nick["nick"] = "Hero";
    EXPECT_EQ(server.Post("/profiles/nick", nick, Token("wrong")).json["result"], -4);
    EXPECT_EQ(server.Post("/profiles/nick", nick, Token(mine.json["token"])).json["result"], 0);
    // The name comes back with the next sign-in, which shows that it was stored with the player
    // and not just accepted.
    EXPECT_EQ(SignIn(server, kDevice, 1, mine.json["token"]).json["nick"], "Hero");
}

// A game-services account registered with the server, and the header that proves it.
struct Account {
    std::string id;
    std::string secret;
    // This is the value of the X-Game-Account header: id, colon, secret. The tests also join one
    // account's id with the other's secret to get a wrong proof.
    std::string Credential() const { return id + ":" + secret; }
};
const Account kMine{std::string(32, '1'), std::string(64, '2')};
const Account kTheirs{std::string(32, '3'), std::string(64, '4')};

httplib::Headers Signed(const std::string& token, const std::string& credential) {
    return {{"X-Session-Token", token}, {"X-Game-Account", credential}};
}

// An answer without a result reads as 99, which matches none of the codes expected here, so it
// fails the comparison.
int Register(TestServer& server, const Account& account) {
    return server.Post("/gameservices/account", json{{"id", account.id}, {"secret", account.secret}})
        .json.value("result", 99);
}

// The play time is fixed at 500, and the download and check-in tests choose their numbers around
// it. Uploads share one access id by default, so two devices aim at the same copy.
json Upload(const std::string& uuid, const std::string& bytes, const std::string& accessId = kAccess) {
    json upload = Body(uuid);
    upload["access_id"] = accessId;
    upload["playTime"] = 500;
    upload["bytes"] = bytes;
    return upload;
}

// The play time here is the client's own. A stored copy of 500 is handed out to a client at 400
// and refused to one at 600.
std::string Download(const std::string& uuid, int64_t playTime, const std::string& accessId = kAccess) {
    return "/cloudsave/" + Query(uuid, 1, "&access_id=" + accessId + "&playTime=" + std::to_string(playTime));
}

// Check-in spells its parameter "playtime", while upload and download use "playTime".
std::string CheckIn(const std::string& uuid) {
    return "/sign/checkin" + Query(uuid, 1, "&access_id=" + kAccess + "&playtime=10");
}

TEST(SessionEndpoints, ACloudCopyOpensToItsAccountOnAnyDeviceAndToNoOtherAccount) {
    TestServer server;
    EXPECT_EQ(Register(server, kMine), 0);
    EXPECT_EQ(Register(server, kMine), 0) << "registering again is harmless";
    // A second secret for a known id is refused and does not replace the first: the original
    // credential still opens the copy further down.
    EXPECT_EQ(Register(server, {kMine.id, kTheirs.secret}), -4) << "the first registration holds the id";
    EXPECT_EQ(Register(server, kTheirs), 0);
    std::string mine = SignIn(server, kDevice, 0, "").json["token"];
    std::string other = SignIn(server, kOther, 0, "").json["token"];

    // Each row spoils one thing in the upload that succeeds right after the loop: the account
    // header is left out, its secret is wrong, or the session belongs to another device.
    const struct {
        const char* what;
        std::string uuid;
        httplib::Headers headers;
    } refused[] = {
        {"no account", kDevice, Token(mine)},
        {"a wrong secret", kDevice, Signed(mine, kMine.id + ":" + kTheirs.secret)},
        {"another device's session", kDevice, Signed(other, kMine.Credential())},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(server.Post("/cloudsave/", Upload(c.uuid, "QUJD"), c.headers).json["result"], -4) << c.what;
    }
    EXPECT_EQ(
        server.Post("/cloudsave/", Upload(kDevice, "QUJD"), Signed(mine, kMine.Credential())).json["result"],
        0);
    // The copy now belongs to the first account, so a valid session with another valid account
    // cannot overwrite it, even with the same access id.
    EXPECT_EQ(server.Post("/cloudsave/", Upload(kOther, "REVG"), Signed(other, kTheirs.Credential()))
                  .json["result"],
              -4)
        << "another account's copy";
    EXPECT_EQ(
        server.Post("/cloudsave/", Upload(kOther, "REVG"), Signed(other, kMine.Credential())).json["result"],
        0)
        << "a second device of the same account";

    // The first device receives the bytes the second one uploaded, because the account has a
    // single copy under this access id and the later upload replaced it. The uuid in the answer is
    // that of the device asking, not of the last uploader.
    TestAnswer got = server.Get(Download(kDevice, 400), Signed(mine, kMine.Credential()));
    EXPECT_EQ(got.json["result"], 0);
    EXPECT_EQ(got.json["bytes"], "REVG");
    EXPECT_EQ(got.json["uuid"], kDevice);
    EXPECT_EQ(got.json["token"], mine);
    EXPECT_TRUE(got.json.contains("zrtoken"));
    EXPECT_EQ(server.Get(Download(kOther, 400), Signed(other, kTheirs.Credential())).json["result"], -4);
    EXPECT_EQ(server.Get(Download(kOther, 400), Token(other)).json["result"], -4) << "the access id alone";
    // The client has played 600 seconds against the copy's 500, so it gets -3 rather than an older
    // save. An access id with no copy gives -5 instead.
    EXPECT_EQ(server.Get(Download(kDevice, 600), Signed(mine, kMine.Credential())).json["result"], -3);
    EXPECT_EQ(server.Get(Download(kDevice, 0, std::string(40, 'b')), Signed(mine, kMine.Credential()))
                  .json["result"],
              -5);

    // Check-in answers 1 with the copy and its dates when the account is proven. Otherwise it
    // answers 0 without the bytes, where a download would give -4, so checking in does not fail
    // for lack of an account.
    TestAnswer checked = server.Get(CheckIn(kOther), Signed(other, kMine.Credential()));
    EXPECT_EQ(checked.json["result"], 1);
    EXPECT_EQ(checked.json["playtime"], 500);
    EXPECT_EQ(checked.json["bytes"], "REVG");
    EXPECT_TRUE(checked.json.contains("date"));
    EXPECT_TRUE(checked.json["savedate"].is_number_integer());
    for (const httplib::Headers& headers : {Signed(other, kTheirs.Credential()), Token(other)}) {
        TestAnswer refusedCheckIn = server.Get(CheckIn(kOther), headers);
        EXPECT_EQ(refusedCheckIn.json["result"], 0);
        EXPECT_FALSE(refusedCheckIn.json.contains("bytes"));
    }
    EXPECT_EQ(server.Get("/sign/checkin?access_id=" + kAccess).json.size(), 1u) << "no device yet: nothing";
}

// A copy may have an owning device but no account yet. Until an account is attached, opening it
// takes both that device's session and a proven account.
TEST(SessionEndpoints, ACopyStoredBeforeAccountsOpensToItsDeviceWhichThenGivesItItsAccount) {
    TestServer server;
    Register(server, kMine);
    std::string mine = SignIn(server, kDevice, 0, "").json["token"];
    std::string other = SignIn(server, kOther, 0, "").json["token"];
    {
        // The row is written directly because an upload always needs an account here. The inner
        // scope closes this connection before the requests start.
        server::Database db(server.DatabasePath());
        db.Prepare(
              "INSERT INTO cloud_saves (access_id, owner_uuid, bytes, playtime, saved_at) VALUES (?1, ?2, "
              "'QUJD', 9, 0)")
            .Bind(1, kAccess)
            .Bind(2, kDevice)
            .Run();
    }
    // The account is proven but the device is not the owner, so the refusal is right. The next
    // line is the reverse case: the owning device without an account.
    EXPECT_EQ(server.Get(Download(kOther, 0), Signed(other, kMine.Credential())).json["result"], -4);
    EXPECT_EQ(server.Get(Download(kDevice, 0), Token(mine)).json["result"], -4);
    EXPECT_EQ(server.Get(Download(kDevice, 0), Signed(mine, kMine.Credential())).json["bytes"], "QUJD");
    EXPECT_EQ(
        server.Post("/cloudsave/", Upload(kDevice, "REVG"), Signed(mine, kMine.Credential())).json["result"],
        0);
    // The same request was refused above. After the owner's download and upload the copy belongs
    // to the account, so its second device may open it.
    EXPECT_EQ(server.Get(Download(kOther, 0), Signed(other, kMine.Credential())).json["bytes"], "REVG");
}

TEST(SessionEndpoints, WhatClientsStoreIsCheckedAndLimited) {
    server::ServerSettings settings;
    settings.cloudSaveMaxBytes = 1024;
    settings.cloudSavesPerAccount = 1;
    settings.cloudUploadsPerMinute = 2;
    TestServer server(settings);
    Register(server, kMine);
    std::string mine = SignIn(server, kDevice, 0, "").json["token"];
    const httplib::Headers signedIn = Signed(mine, kMine.Credential());
    // The rows run in order against one server that allows one copy per account and two uploads
    // per minute, so moving a row can change its answer. The two 400 rows cannot both have
    // counted, since the third upload is still accepted.
    const struct {
        const char* what;
        json body;
        int status;
    } uploads[] = {
        {"not Base64", Upload(kDevice, "QUJ"), 400},
        {"over the size cap", Upload(kDevice, std::string(2048, 'A')), 400},
        {"the account's copy", Upload(kDevice, "QUJD"), 200},
        {"a second copy for the account", Upload(kDevice, "QUJD", std::string(40, 'c')), 403},
        {"over the uploads per minute", Upload(kDevice, "QUJD"), 429},
    };
    for (const auto& c : uploads) {
        TestAnswer answer = server.Post("/cloudsave/", c.body, signedIn);
        EXPECT_EQ(answer.status, c.status) << c.what;
        // Refusals with an HTTP error status carry the result -1, unlike the -2 to -5 that the
        // game tells apart.
        EXPECT_EQ(answer.json["result"], c.status == 200 ? 0 : -1) << c.what;
    }

    // The first two names are nothing but spaces, the second using Unicode ones. The other two
    // hold invisible characters that change the direction of text.
    for (const char* nick : {"   ", "\u3000\u00a0", "Hero\u202e", "\u2066Hero"}) {
        json body = Body(kDevice);
        body["nick"] = nick;
        EXPECT_EQ(server.Post("/profiles/nick", body, Token(mine)).status, 400) << nick;
    }
    json named = Body(kDevice);
    // Spaces around or inside a name that has visible letters do not make it invalid.
    named["nick"] = " Hero 2 ";
    EXPECT_EQ(server.Post("/profiles/nick", named, Token(mine)).json["result"], 0);

    // Feedback is limited separately, so it gets a server with its own settings. The 17-byte page
    // is over the cap of 16 and leaves the hourly share of one untouched, as the next form is
    // still accepted.
    server::ServerSettings feedbackSettings;
    feedbackSettings.feedbackPerHour = 1;
    feedbackSettings.feedbackMaxPageBytes = 16;
    TestServer feedback(feedbackSettings);
    httplib::Client http("127.0.0.1", feedback.Port());
    auto form = [](const std::string& page) {
        return httplib::MultipartFormDataItems{{"json", "{}", "", ""}, {"data", page, "data", ""}};
    };
    EXPECT_EQ(http.Post("/dev/voc/", form(std::string(17, 'p')))->status, 400) << "a page over the cap";
    EXPECT_EQ(http.Post("/dev/voc/", form("page"))->status, 200);
    EXPECT_EQ(http.Post("/dev/voc/", form("page"))->status, 429) << "over the feedback per hour";
}

TEST(SessionEndpoints, ACouponPaysOncePerPlayerAndAutomaticRewardsAreTakenOnce) {
    TestServer server;
    {
        server::Database db(server.DatabasePath());
        ASSERT_TRUE(server::AddCoupon(db, "spring-1", R"({"gem_add": 100})", 0));
        ASSERT_TRUE(server::AddCoupon(db, "summer", R"({"gem_add": 10})", 0));
        // Codes are compared without regard to case: the same word in capitals counts as a
        // duplicate here, and the coupon is later redeemed in capitals.
        EXPECT_FALSE(server::AddCoupon(db, "SPRING-1", R"({"gem_add": 5})", 0));
        // The reward ties the code to one device, and it can only be given for a coupon that
        // exists.
        EXPECT_TRUE(server::GiveAutoReward(db, "spring-1", kDevice, 0));
        EXPECT_FALSE(server::GiveAutoReward(db, "nothing", kDevice, 0));
    }
    json coupon = Body(kDevice);
    coupon["CouponCode"] = "SPRING-1";
    EXPECT_EQ(server.Post("/sign/coupon", coupon).json["result"], -4) << "no session: nothing redeemed";
    // Asking whether a reward waits needs no session; taking it does.
    EXPECT_EQ(server.Post("/sign/hasautoreward", Body(kDevice)).json["hasReward"], 1);
    EXPECT_EQ(server.Post("/sign/autoreward", Body(kDevice)).json["result"], -4)
        << "no session: nothing taken";
    std::string token = SignIn(server, kDevice, 0, "").json["token"];
    std::string other = SignIn(server, kOther, 0, "").json["token"];
    EXPECT_EQ(server.Post("/sign/coupon", coupon, Token(other)).json["result"], -4)
        << "another device's session redeems nothing for this one";
    TestAnswer paid = server.Post("/sign/coupon", coupon, Token(token));
    EXPECT_EQ(paid.json["result"], 1) << "a redeemed coupon is answered with 1, which the game applies";
    EXPECT_EQ(paid.json["gem_add"], 100);
    // The code is spent for this player and gives -3, which differs from the -2 for a code that
    // cannot be used at all.
    EXPECT_EQ(server.Post("/sign/coupon", coupon, Token(token)).json["result"], -3);
    coupon["uuid"] = kOther;
    // The answer is the same -2 as for the unknown code "NOPE" below, so it does not reveal that
    // the code exists.
    EXPECT_EQ(server.Post("/sign/coupon", coupon, Token(other)).json["result"], -2)
        << "an automatic reward's code redeems only for the device it was given to";
    coupon["CouponCode"] = "SUMMER";
    EXPECT_EQ(server.Post("/sign/coupon", coupon, Token(other)).json["result"], 1) << "an ordinary coupon";
    EXPECT_EQ(server.Post("/sign/coupon", coupon, Token(other)).json["result"], -3);
    // The other player has already redeemed this coupon. It still pays here because use is counted
    // per player, not per code.
    coupon["uuid"] = kDevice;
    EXPECT_EQ(server.Post("/sign/coupon", coupon, Token(token)).json["result"], 1) << "once per player";
    coupon["CouponCode"] = "NOPE";
    EXPECT_EQ(server.Post("/sign/coupon", coupon, Token(token)).json["result"], -2);

    EXPECT_EQ(server.Post("/sign/autoreward", Body(kDevice), Token(other)).json["result"], -4);
    // The refused attempts took nothing. Redeeming the same code as a coupon did not take the
    // automatic reward either, so it still waits.
    EXPECT_EQ(server.Post("/sign/hasautoreward", Body(kDevice)).json["hasReward"], 1);
    EXPECT_EQ(server.Post("/sign/autoreward", Body(kDevice), Token(token)).json["rewards"],
              json::array({"SPRING-1"}));
    EXPECT_EQ(server.Post("/sign/hasautoreward", Body(kDevice)).json["hasReward"], 0);
    // Taking again is not an error; the list is just empty.
    EXPECT_EQ(server.Post("/sign/autoreward", Body(kDevice), Token(token)).json["rewards"], json::array());
}

TEST(SessionEndpoints, OnlyAdmittedRequestsUseUpAnAddresssShare) {
    server::ServerSettings settings;
    settings.cloudUploadsPerMinute = 2;
    settings.accountsPerHour = 2;
    TestServer server(settings);
    ASSERT_EQ(Register(server, kMine), 0);
    const std::string mine = SignIn(server, kDevice, 0, "").json["token"];
    const std::string other = SignIn(server, kOther, 0, "").json["token"];

    // Uploads without the player's session or a proven account, from the same address.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(server.Post("/cloudsave/", Upload(kDevice, "QUJD"), Token("guessed")).json["result"], -4);
        EXPECT_EQ(server.Post("/cloudsave/", Upload(kOther, "QUJD"), Token(other)).json["result"], -4);
    }
    const httplib::Headers signedIn = Signed(mine, kMine.Credential());
    EXPECT_EQ(server.Post("/cloudsave/", Upload(kDevice, "QUJD"), signedIn).status, 200)
        << "the refused uploads took nothing of the share";
    EXPECT_EQ(server.Post("/cloudsave/", Upload(kDevice, "REVG"), signedIn).status, 200);
    EXPECT_EQ(server.Post("/cloudsave/", Upload(kDevice, "R0hJ"), signedIn).status, 429);
    // The third upload was stopped with 429 before it could replace the copy, so the second one's
    // bytes are still there.
    EXPECT_EQ(server.Get(Download(kDevice, 0), signedIn).json["bytes"], "REVG")
        << "the refused one stored nothing";

    // New accounts from one address: a share per hour; the known one signs in again freely.
    EXPECT_EQ(Register(server, kTheirs), 0);
    // The id and secret have the same lengths as the accepted ones, so only the limit can refuse
    // this account.
    const json third = {{"id", std::string(32, '5')}, {"secret", std::string(64, '6')}};
    EXPECT_EQ(server.Post("/gameservices/account", third).status, 429);
    for (int i = 0; i < 3; ++i) {
        // Registering a known account again adds none, so it works even with the share used up.
        EXPECT_EQ(Register(server, kMine), 0);
    }
    // The count is read from the table itself, because a 429 alone would not show that nothing had
    // been written.
    server::Database db(server.DatabasePath());
    server::Statement accounts = db.Prepare("SELECT COUNT(*) FROM game_accounts");
    ASSERT_TRUE(accounts.Step());
    EXPECT_EQ(accounts.Integer(0), 2) << "the refused account was not stored";
}

}  // namespace
