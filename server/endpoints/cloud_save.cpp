// "cloudsave/": a copy of a player's save page under an access id. A copy belongs to the player
// who first uploaded it and is read or replaced only by that player's session (the access id
// alone opens nothing). A download of a copy with less play time than the device's is refused
// (-3), so an older copy is never taken over a newer save.

#include <cstdint>
#include <string>

#include "server/endpoints/endpoints.h"
#include "server/endpoints/players.h"

namespace server {
namespace {

const char* const kCopy = "SELECT owner_uuid, bytes, playtime FROM cloud_saves WHERE access_id = ?1";
const char* const kOwner = "SELECT owner_uuid FROM cloud_saves WHERE access_id = ?1";
const char* const kStore =
    "INSERT INTO cloud_saves (access_id, owner_uuid, bytes, playtime, saved_at) VALUES (?1, ?2, ?3, ?4, ?5)"
    " ON CONFLICT (access_id) DO UPDATE SET bytes = excluded.bytes, playtime = excluded.playtime,"
    " saved_at = excluded.saved_at";

std::string AccessId(const Fields& fields) {
    std::string id = fields.Text("access_id", {TextRule::Chars::Name, 40, false});
    if (id.size() != 40 || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
        throw BadRequest("\"access_id\" must be 40 lower-case hexadecimal digits");
    }
    return id;
}

ApiAnswer Upload(const ApiRequest& request, ServerServices& services) {
    const Fields& fields = request.fields;
    CheckClientDefaults(fields);
    std::string uuid = RequiredDeviceId(fields);
    std::string accessId = AccessId(fields);
    int64_t playTime = fields.Integer("playTime", INT32_MIN, INT32_MAX);
    std::string bytes =
        fields.Text("bytes", {TextRule::Chars::VisibleAscii, services.settings.maxBodyBytes, false});
    int64_t now = services.now();
    int result = services.storage.Write([&](Database& db) {
        if (AdmitPlayer(db, request, uuid, now, false).admission != Admission::Admitted) {
            return results::kTokenMismatch;
        }
        auto owner = db.Cached(kOwner);
        owner->Bind(1, accessId);
        if (owner->Step() && owner->Text(0) != uuid) {
            return results::kTokenMismatch;
        }
        db.Cached(kStore)
            ->Bind(1, accessId)
            .Bind(2, uuid)
            .Bind(3, bytes)
            .Bind(4, playTime)
            .Bind(5, now)
            .Run();
        return results::kSuccess;
    });
    return ApiAnswer::Result(result);
}

ApiAnswer Download(const ApiRequest& request, ServerServices& services) {
    const Fields& fields = request.fields;
    CheckClientDefaults(fields);
    std::string uuid = RequiredDeviceId(fields);
    std::string accessId = AccessId(fields);
    int64_t playTime = fields.Integer("playTime", INT32_MIN, INT32_MAX);
    nlohmann::json answer = nlohmann::json::object();
    int64_t now = services.now();
    int result = services.storage.Write([&](Database& db) {
        AdmittedPlayer admitted = AdmitPlayer(db, request, uuid, now, false);
        if (admitted.admission != Admission::Admitted) {
            return results::kTokenMismatch;
        }
        std::string bytes;
        {
            auto copy = db.Cached(kCopy);
            copy->Bind(1, accessId);
            if (!copy->Step()) {
                return results::kNoCopy;
            }
            if (copy->Text(0) != uuid) {
                return results::kTokenMismatch;
            }
            if (copy->Integer(2) < playTime) {
                return results::kRefused;
            }
            bytes = copy->Text(1);
        }
        IssuedAction action = IssueAction(db, uuid, now);
        answer["token"] = admitted.player.token;
        answer["action_count"] = action.actionCount;
        answer["zrtoken"] = action.zrtoken;
        answer["uuid"] = uuid;
        answer["bytes"] = std::move(bytes);
        return results::kSuccess;
    });
    return ApiAnswer::Result(result, std::move(answer));
}

}  // namespace

void AddCloudSaveEndpoints(Router& router, ServerServices& services) {
    router.Add(ApiMethod::Post, "/cloudsave/",
               [&services](const ApiRequest& request) { return Upload(request, services); });
    router.Add(ApiMethod::Get, "/cloudsave/",
               [&services](const ApiRequest& request) { return Download(request, services); });
}

}  // namespace server
