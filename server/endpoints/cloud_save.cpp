// "cloudsave/": a copy of a player's save page under an access id, owned by the game-services
// account that first uploaded it (see cloud_copies.h). Every request also needs the device's
// session. A download of a copy with less play time than the device's is refused (-3), so an
// older copy is never taken over a newer save. Uploads are limited per client address (only
// those of a proven player and account count), in size and in the number of copies one account
// holds.

#include <cstdint>
#include <string>

#include "engine/digest/digest.h"
#include "server/endpoints/cloud_copies.h"
#include "server/endpoints/endpoints.h"
#include "server/endpoints/game_accounts.h"
#include "server/endpoints/players.h"

namespace server {
namespace {

// A replacement leaves owner_uuid as first stored but writes owner_account, which is how a copy
// without an account gets one. The statement checks no ownership itself, so Upload must do so
// before running it.
const char* const kStore =
    "INSERT INTO cloud_saves (access_id, owner_uuid, owner_account, bytes, playtime, saved_at)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
    " ON CONFLICT (access_id) DO UPDATE SET owner_account = excluded.owner_account, bytes = excluded.bytes,"
    " playtime = excluded.playtime, saved_at = excluded.saved_at";

// What an upload may come to besides the game's results.
constexpr int kTooManyCopies = 1;
// Like kTooManyCopies, this leaves the Write callback as a plain int and is turned into an HTTP
// error afterwards, so neither reaches ApiAnswer::Result.
constexpr int kTooManyUploads = 2;

// The field rule alone would let other name characters through, so the exact length and the digits
// are checked here. Upper-case hex is refused, not converted, so one id has one spelling.
std::string AccessId(const Fields& fields) {
    std::string id = fields.Text("access_id", {TextRule::Chars::Name, 40, false});
    if (id.size() != 40 || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
        throw BadRequest("\"access_id\" must be 40 lower-case hexadecimal digits");
    }
    return id;
}

// Checks the fields first, then does the admission, ownership and limit checks and the store
// inside one Write, so the row is written under the same call that judged it.
ApiAnswer Upload(const ApiRequest& request, ServerServices& services) {
    const Fields& fields = request.fields;
    CheckClientDefaults(fields);
    std::string uuid = RequiredDeviceId(fields);
    std::string accessId = AccessId(fields);
    int64_t playTime = fields.Integer("playTime", INT32_MIN, INT32_MAX);
    std::string bytes =
        fields.Text("bytes", {TextRule::Chars::VisibleAscii, services.settings.cloudSaveMaxBytes, false});
    // The decoded result is used only as a test; the Base64 text itself is stored and later sent
    // back. The size limit above therefore applies to the encoded text.
    if (!engine::Digest::Base64Decode(bytes)) {
        throw BadRequest("\"bytes\" must be Base64");
    }
    int64_t now = services.now();
    int result = services.storage.Write([&](Database& db) {
        // A player who is not admitted and an account that is not proven give the same answer.
        if (AdmitPlayer(db, request, uuid, now, false).admission != Admission::Admitted) {
            return results::kTokenMismatch;
        }
        std::optional<std::string> account = ProvenAccount(db, request.gameAccount);
        if (!account) {
            return results::kTokenMismatch;
        }
        // Placed after both proofs, so failed sign-ins do not use up an address's share. An upload
        // refused further down has already been counted.
        if (!services.peerLimits.cloudUploads.Allow(request.peer, now)) {
            return kTooManyUploads;
        }
        // The number of copies matters only for a new access id. With a limit of 3, an account
        // holding 3 can still replace each of them, but a fourth id is refused.
        if (std::optional<CloudCopy> copy = FindCopy(db, accessId)) {
            if (!MayOpen(*copy, account, uuid)) {
                return results::kTokenMismatch;
            }
        } else if (CopiesOf(db, *account) >= services.settings.cloudSavesPerAccount) {
            return kTooManyCopies;
        }
        db.Cached(kStore)
            ->Bind(1, accessId)
            .Bind(2, uuid)
            .Bind(3, *account)
            .Bind(4, bytes)
            .Bind(5, playTime)
            .Bind(6, now)
            .Run();
        return results::kSuccess;
    });
    if (result == kTooManyCopies) {
        return ApiAnswer::Error(403, "this account holds as many copies as it may");
    }
    if (result == kTooManyUploads) {
        return ApiAnswer::Error(429, "too many uploads; try again later");
    }
    return ApiAnswer::Result(result);
}

// Takes the same proofs as Upload, then compares play times, and only then issues an action and
// fills the answer. A refusal on the way leaves the answer an empty object, so no token or save
// bytes go out with it.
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
        std::optional<std::string> account = ProvenAccount(db, request.gameAccount);
        std::optional<CloudCopy> copy = FindCopy(db, accessId);
        if (!copy) {
            // Without a proven account the answer is the same whether or not the copy exists,
            // because MayOpen also refuses a missing account.
            return account ? results::kNoCopy : results::kTokenMismatch;
        }
        if (!MayOpen(*copy, account, uuid)) {
            return results::kTokenMismatch;
        }
        // Equal play time is allowed: a copy at 100 is refused to a device at 120 but given to one
        // at 100 or less. This comes after MayOpen, so only someone who may open the copy learns
        // how it compares.
        if (copy->playTime < playTime) {
            return results::kRefused;
        }
        // Issued last, so a refused download does not start a new action for the device.
        IssuedAction action = IssueAction(db, uuid, now);
        answer["token"] = admitted.player.token;
        answer["action_count"] = action.actionCount;
        answer["zrtoken"] = action.zrtoken;
        answer["uuid"] = uuid;
        // The copy is local to this callback and not read again, so its possibly large text is
        // moved.
        answer["bytes"] = std::move(copy->bytes);
        return results::kSuccess;
    });
    return ApiAnswer::Result(result, std::move(answer));
}

}  // namespace

// Both handlers share one path and differ by method. They hold services by reference, so it must
// outlive the router's use of them.
void AddCloudSaveEndpoints(Router& router, ServerServices& services) {
    router.Add(ApiMethod::Post, "/cloudsave/",
               [&services](const ApiRequest& request) { return Upload(request, services); });
    router.Add(ApiMethod::Get, "/cloudsave/",
               [&services](const ApiRequest& request) { return Download(request, services); });
}

}  // namespace server
