// The offerwall's claim on the primary server: POST /offerwall/standin hands over the gems the
// stand-in provider credited to the device ("herotown-server offerwall credit"), all at once and
// only once, in the session of that device (-4 otherwise): {"result":0,"rewards":N}, N 0 when
// nothing waits.

#include <optional>

#include "server/endpoints/endpoints.h"
#include "server/endpoints/offerwall_credits.h"
#include "server/endpoints/players.h"

namespace server {
namespace {

ApiAnswer Claim(const ApiRequest& request, ServerServices& services) {
    CheckClientDefaults(request.fields);
    std::string uuid = RequiredDeviceId(request.fields);
    int64_t now = services.now();
    std::optional<int64_t> gems = services.storage.Write([&](Database& db) -> std::optional<int64_t> {
        if (AdmitPlayer(db, request, uuid, now, false).admission != Admission::Admitted) {
            return std::nullopt;
        }
        return TakeOfferwallCredits(db, uuid);
    });
    if (!gems) {
        return ApiAnswer::Result(results::kTokenMismatch);
    }
    return ApiAnswer::Result(results::kSuccess, {{"rewards", *gems}});
}

}  // namespace

void AddOfferwallEndpoints(Router& router, ServerServices& services) {
    router.Add(ApiMethod::Post, "/offerwall/standin",
               [&services](const ApiRequest& request) { return Claim(request, services); });
}

}  // namespace server
