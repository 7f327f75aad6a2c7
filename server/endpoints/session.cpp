// The session server's sign-in, check-in, clock, nickname and action confirmation.
//
// "sign/" signs a player in: the answer always carries the server time ("time") and the
// switches ("raid", "mission", the webhook paths when set); a success also carries the session
// token, the action counter after this sign-in and a one-time action token ("zrtoken") for
// "profiles/action". A device the server has not seen becomes a player. "sign/checkin" is the
// same admission with the player's cloud copy under "access_id" when there is one and the
// request proves the game-services account that owns it (result 1). A sign-in also takes the
// player's dungeon and tower scores ("score") onto the rankings of its locale and answers the
// player's rankings ("ranking") and the top rankers ("rankers").

#include <ctime>
#include <optional>
#include <string>

#include "server/endpoints/cloud_copies.h"
#include "server/endpoints/endpoints.h"
#include "server/endpoints/game_accounts.h"
#include "server/endpoints/nicknames.h"
#include "server/endpoints/operations.h"
#include "server/endpoints/players.h"
#include "server/endpoints/ranking_boards.h"
#include "server/endpoints/ranking_scores.h"

namespace server {
namespace {

constexpr int kCheckInCopy = 1;
const TextRule kAccessId{TextRule::Chars::Name, 40, true};

const char* const kSetNick = "UPDATE players SET nick = ?2, updated_at = ?3 WHERE uuid = ?1";
// The confirmed = 0 condition lets a token count once: a second confirmation changes no row.
// Matching the uuid as well keeps one player from confirming another's token.
const char* const kConfirm =
    "UPDATE action_tokens SET confirmed = 1 WHERE zrtoken = ?1 AND uuid = ?2 AND confirmed = 0";

// Built before any admission check, so refused sign-ins carry these fields too. "raid" is 1 for
// any raid length above zero seconds and 0 otherwise; a webhook field is left out, not sent empty,
// when its secret is not set.
nlohmann::json Switches(ServerServices& services) {
    nlohmann::json fields = {
        {"time", services.now()}, {"raid", services.settings.raidLengthSeconds > 0 ? 1 : 0}, {"mission", 1}};
    if (auto log = services.settings.secrets.Get("log_webhook")) {
        fields["logwebhook"] = *log;
    }
    if (auto abuser = services.settings.secrets.Get("abuser_webhook")) {
        fields["abuserwebhook"] = *abuser;
    }
    return fields;
}

// The counter comes from the issued action, because player was read before IssueAction ran and
// holds the earlier count.
void AddSession(nlohmann::json& fields, const Player& player, const IssuedAction& action) {
    fields["token"] = player.token;
    fields["action_count"] = action.actionCount;
    fields["zrtoken"] = action.zrtoken;
}

// Formats Unix seconds as UTC, so 86400 gives "1970-01-02T00:00:00Z". gmtime_r fills the caller's
// own struct, where gmtime would share one between threads. The text is 20 characters for
// four-digit years, well within the buffer.
std::string UtcText(int64_t seconds) {
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// The operators' refusal of every sign-in of this client, if any: maintenance, then a client
// older than the required version, then one older than the latest.
std::optional<int> OperatorRefusal(const Operations& operations, const std::optional<std::string>& version) {
    if (operations.maintenance) {
        return results::kMaintenance;
    }
    // A request without a version skips both version checks, as does a limit the operators have
    // not set. The required version has to be tested first, since a client below it is usually
    // below the latest too and would get the milder answer. With 1.2 required and 1.4 the latest,
    // 1.1 is forced to update, 1.3 is told of an update and 1.4 passes.
    if (version && operations.requiredVersion && CompareVersions(*version, *operations.requiredVersion) < 0) {
        return results::kClientUpdateForce;
    }
    if (version && operations.latestVersion && CompareVersions(*version, *operations.latestVersion) < 0) {
        return results::kClientUpdate;
    }
    return std::nullopt;
}

nlohmann::json NoticeBoard(const std::vector<Notice>& notices) {
    nlohmann::json board = nlohmann::json::array();
    for (const Notice& notice : notices) {
        board.push_back({{"msgId", notice.msgId}, {"text", notice.text}});
    }
    return board;
}

// Reads and checks the fields first, then decides everything in one storage write. The lambda
// fills answer as it goes and returns the result code, so an early return sends whatever was added
// up to that point. The session fields are added only after the last refusal.
ApiAnswer SignIn(const ApiRequest& request, ServerServices& services) {
    const Fields& fields = request.fields;
    CheckClientDefaults(fields);
    std::string uuid = RequiredDeviceId(fields);
    std::optional<int64_t> clientCount = fields.OptionalInteger("action_count", 0, INT64_MAX);
    std::optional<std::string> version = fields.OptionalText("version", {TextRule::Chars::Name, 32, false});
    // Parsed ahead of the write, so malformed scores raise BadRequest before the database is
    // touched.
    std::optional<RankingScores> scores = ReadSignInScores(fields);
    nlohmann::json answer = Switches(services);
    int64_t now = services.now();
    int result = services.storage.Write([&](Database& db) {
        const Operations operations = ReadOperations(db);
        // Added before the operators' refusal, so a client turned away for maintenance or an old
        // version still receives the notices.
        if (!operations.notices.empty()) {
            answer["notice"] = NoticeBoard(operations.notices);
        }
        if (std::optional<int> refusal = OperatorRefusal(operations, version)) {
            return *refusal;
        }
        AdmittedPlayer admitted = AdmitPlayer(db, request, uuid, now, true);
        if (admitted.admission == Admission::WrongToken) {
            return results::kTokenMismatch;
        }
        const Player& player = admitted.player;
        const PlayerFlags flags = TakePlayerFlags(db, uuid);
        if (flags.blocked) {
            return results::kBlocked;
        }
        // The client's counter must equal the stored one: with 7 stored, a client that sends 6 is
        // refused. A client that sends no counter skips the comparison, and so does an admission
        // other than Admitted, such as a device that has just become a player. The abnormal flag
        // refuses in either case. The return comes before IssueAction, so a refused client gets no
        // new action token.
        if (flags.abnormal || (admitted.admission == Admission::Admitted && clientCount &&
                               *clientCount != player.actionCount)) {
            return results::kActionCountMismatch;
        }
        AddSession(answer, player, IssueAction(db, uuid, now));
        if (player.nick) {
            answer["nick"] = *player.nick;
        }
        answer["sign"] = 0;
        const std::string locale = BoardLocale(db, player, fields);
        // Stored before the rankings are read below, so the answer already counts the scores sent
        // with this sign-in. Without scores the player still gets the current rankings.
        if (scores) {
            StoreRankingScores(db, locale, uuid, *scores, now);
        }
        answer["ranking"] = PlayerRankings(db, locale, uuid);
        answer["rankers"] = TopRankers(db, locale);
        return results::kSuccess;
    });
    return ApiAnswer::Result(result, std::move(answer));
}

// Admits the device as SignIn does and issues a new action, then adds the cloud copy if the
// request may have it. The session fields are in the answer whether or not a copy follows.
ApiAnswer CheckIn(const ApiRequest& request, ServerServices& services) {
    const Fields& fields = request.fields;
    CheckClientDefaults(fields);
    std::string accessId = fields.Text("access_id", kAccessId);
    fields.OptionalInteger("playtime", INT64_MIN, INT64_MAX);
    std::optional<std::string> uuid = fields.OptionalText("uuid", {TextRule::Chars::DeviceId, 36, false});
    if (!uuid) {
        // A device before its sign-up has no player yet, so nothing to check in.
        return ApiAnswer::Result(results::kSuccess);
    }
    nlohmann::json answer = nlohmann::json::object();
    int64_t now = services.now();
    int result = services.storage.Write([&](Database& db) {
        AdmittedPlayer admitted = AdmitPlayer(db, request, *uuid, now, true);
        if (admitted.admission == Admission::WrongToken) {
            return results::kTokenMismatch;
        }
        AddSession(answer, admitted.player, IssueAction(db, *uuid, now));
        // An empty access id means no copy was asked for, so the lookup is skipped.
        std::optional<CloudCopy> copy = accessId.empty() ? std::nullopt : FindCopy(db, accessId);
        // A copy that does not exist and one this request may not open give the same plain
        // success, so the answer does not tell the two apart. The order matters too: copy is
        // dereferenced only once it is known to hold a value.
        if (!copy || !MayOpen(*copy, ProvenAccount(db, request.gameAccount), *uuid)) {
            return results::kSuccess;
        }
        // Only the bytes are moved out, so the play time and save time read below are still
        // intact.
        answer["bytes"] = std::move(copy->bytes);
        answer["playtime"] = copy->playTime;
        answer["savedate"] = copy->savedAt;
        answer["date"] = UtcText(copy->savedAt);
        return kCheckInCopy;
    });
    return ApiAnswer::Result(result, std::move(answer));
}

// Renames a player who already has a session. Anything but Admitted is refused, whereas SignIn and
// CheckIn turn away just WrongToken.
ApiAnswer SetNick(const ApiRequest& request, ServerServices& services) {
    const Fields& fields = request.fields;
    CheckClientDefaults(fields);
    std::string uuid = RequiredDeviceId(fields);
    std::string nick = fields.Text("nick", {TextRule::Chars::Printable, 48, false});
    // Printable text alone is not enough, so a name that fails this check is rejected before the
    // write begins.
    if (!IsShownNickname(nick)) {
        throw BadRequest("\"nick\" must show a character and hold no text-direction controls");
    }
    int64_t now = services.now();
    int result = services.storage.Write([&](Database& db) {
        AdmittedPlayer admitted = AdmitPlayer(db, request, uuid, now, false);
        if (admitted.admission != Admission::Admitted) {
            return results::kTokenMismatch;
        }
        db.Cached(kSetNick)->Bind(1, uuid).Bind(2, nick).Bind(3, now).Run();
        return results::kSuccess;
    });
    // The nickname is echoed back only when it was stored; a refusal carries an empty object.
    return ApiAnswer::Result(
        result, result == results::kSuccess ? nlohmann::json{{"nick", nick}} : nlohmann::json::object());
}

ApiAnswer ConfirmAction(const ApiRequest& request, ServerServices& services) {
    const Fields& fields = request.fields;
    CheckClientDefaults(fields);
    std::string uuid = RequiredDeviceId(fields);
    std::string zrtoken = fields.Text("zrtoken", {TextRule::Chars::VisibleAscii, 64, false});
    int64_t now = services.now();
    int result = services.storage.Write([&](Database& db) {
        if (AdmitPlayer(db, request, uuid, now, false).admission != Admission::Admitted) {
            return results::kTokenMismatch;
        }
        db.Cached(kConfirm)->Bind(1, zrtoken).Bind(2, uuid).Run();
        // The changed row count is the verdict. An unknown token, another player's token and one
        // already confirmed each change no row and are all answered with kRefused. The count must
        // be read right after the update, before another statement replaces it.
        return db.Changes() == 1 ? results::kSuccess : results::kRefused;
    });
    return ApiAnswer::Result(result);
}

}  // namespace

// The handlers hold services by reference, so it must outlive the router.
void AddSessionEndpoints(Router& router, ServerServices& services) {
    router.Add(ApiMethod::Get, "/sign/",
               [&services](const ApiRequest& request) { return SignIn(request, services); });
    router.Add(ApiMethod::Get, "/sign/checkin",
               [&services](const ApiRequest& request) { return CheckIn(request, services); });
    // The clock needs no device id or session and does not open the storage.
    router.Add(ApiMethod::Get, "/sign/status", [&services](const ApiRequest&) {
        return ApiAnswer::Result(results::kSuccess, {{"time", services.now()}});
    });
    router.Add(ApiMethod::Post, "/profiles/nick",
               [&services](const ApiRequest& request) { return SetNick(request, services); });
    router.Add(ApiMethod::Post, "/profiles/action",
               [&services](const ApiRequest& request) { return ConfirmAction(request, services); });
}

}  // namespace server
