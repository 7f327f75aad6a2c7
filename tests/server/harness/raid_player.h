#pragma once
// A raid score as the game posts it (the request code changes with the action count, the post
// token digests the score's parts), and another player on the test server who signs in, posts a
// raid score and uploads a hero summary to the boards through the endpoints, as a second device
// would.

#include <cstdint>
#include <string>

#include "engine/digest/digest.h"
#include "tests/server/harness/test_server.h"

namespace testing_support {

inline const std::string kRaidCode = "c0de+/=";

inline std::string RaidRequestCode(int64_t actionCount) {
    return kRaidCode + std::to_string(actionCount);
}

inline std::string RaidPostToken(int64_t score, int64_t multiplier, int64_t heros, int64_t actionCount) {
    const std::string joined = std::to_string(score) + std::to_string(multiplier) +
                               RaidRequestCode(actionCount) + std::to_string(heros);
    return engine::Digest::Base64Encode(engine::Digest::SHA1(engine::AsBytes(joined)));
}

inline nlohmann::json RaidScoreBody(const std::string& uuid, const std::string& raidToken, int64_t score,
                                    int64_t multiplier, int64_t actionCount, int64_t heros = 3) {
    nlohmann::json body = ClientDefaults();
    body["uuid"] = uuid;
    body["action_count"] = actionCount;
    body["code"] = RaidRequestCode(actionCount);
    body["post_token"] = RaidPostToken(score, multiplier, heros, actionCount);
    body["score"] = score;
    body["multiplier"] = multiplier;
    body["nheros"] = heros;
    body["raid_token"] = raidToken;
    return body;
}

class OtherPlayer {
public:
    OtherPlayer(TestServer& server, std::string uuid) : m_server(server), m_uuid(std::move(uuid)) {}

    // False when the server gave no session.
    bool SignIn() {
        m_token = m_server
                      .Get(
                          "/sign/?app=vuvezazidiz&os=and&locale=KR&AppVersion=0.1.0"
                          "&package=com.example.herotown&uuid=" +
                          m_uuid)
                      .json.value("token", "");
        return !m_token.empty();
    }
    // The running raid's score at x1; the server's "result".
    int PostRaidScore(int64_t score) {
        const TestAnswer challenge = m_server.Get("/ranking/raid/challenge?os=and&uuid=" + m_uuid, Headers());
        const std::string raidToken = challenge.json.value("raid_token", "");
        ++m_actions;
        return m_server
            .Post("/ranking/raid/challenge", RaidScoreBody(m_uuid, raidToken, score, 1, m_actions), Headers())
            .json.value("result", -1);
    }
    // The player's hero summary (with a dungeon score, as the periodic post sends it); "result".
    int UploadSummary(const std::string& info, int64_t dungeonFloor = 1) {
        nlohmann::json body = ClientDefaults();
        body["uuid"] = m_uuid;
        body["score"] = {{"dungeon", dungeonFloor}};
        body["info"] = info;
        return m_server.Post("/ranking/", body, Headers()).json.value("result", -1);
    }

private:
    httplib::Headers Headers() const { return {{"X-Session-Token", m_token}}; }

    TestServer& m_server;
    std::string m_uuid;
    std::string m_token;
    int64_t m_actions = 0;
};

}  // namespace testing_support
