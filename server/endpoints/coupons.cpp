// The primary server's coupons and automatic rewards. A coupon is a reward text (a JSON object
// of reward keys) under an upper-case code, made with "herotown-server coupon add"; each player
// (device id) redeems each code once, in the session of that device (-4 otherwise), and a
// redeemed code is answered with "result" 1 and its reward keys. Automatic rewards are coupon codes waiting
// for one player
// ("herotown-server coupon give"); taking them hands out the codes, which the game then redeems,
// and needs the session of the device they wait for (-4 otherwise).

#include <optional>
#include <string>
#include <vector>

#include "server/endpoints/coupon_store.h"
#include "server/endpoints/endpoints.h"
#include "server/endpoints/players.h"

namespace server {
namespace {

ApiAnswer Redeem(const ApiRequest& request, ServerServices& services) {
    const Fields& fields = request.fields;
    CheckClientDefaults(fields);
    std::string uuid = RequiredDeviceId(fields);
    std::string code = fields.Text("CouponCode", {TextRule::Chars::Name, kCouponCodeBytes, false});
    nlohmann::json reward;
    int64_t now = services.now();
    int result = services.storage.Write([&](Database& db) {
        if (AdmitPlayer(db, request, uuid, now, false).admission != Admission::Admitted) {
            return results::kTokenMismatch;
        }
        return RedeemCoupon(db, code, uuid, now, reward);
    });
    if (result != results::kSuccess) {
        return ApiAnswer::Result(result);
    }
    // The game applies a reward text only when its "result" is 1.
    return ApiAnswer::Result(results::kCouponApplied, std::move(reward));
}

ApiAnswer HasAutoReward(const ApiRequest& request, ServerServices& services) {
    CheckClientDefaults(request.fields);
    std::string uuid = RequiredDeviceId(request.fields);
    bool waiting = services.storage.Use([&](Database& db) { return !WaitingAutoRewards(db, uuid).empty(); });
    return ApiAnswer::Result(results::kSuccess, {{"hasReward", waiting ? 1 : 0}});
}

// Taking hands the rewards out, so only the session of the device they wait for may take them.
ApiAnswer TakeAutoRewards(const ApiRequest& request, ServerServices& services) {
    CheckClientDefaults(request.fields);
    std::string uuid = RequiredDeviceId(request.fields);
    int64_t now = services.now();
    std::optional<std::vector<std::string>> codes =
        services.storage.Write([&](Database& db) -> std::optional<std::vector<std::string>> {
            if (AdmitPlayer(db, request, uuid, now, false).admission != Admission::Admitted) {
                return std::nullopt;
            }
            return TakeWaitingAutoRewards(db, uuid);
        });
    if (!codes) {
        return ApiAnswer::Result(results::kTokenMismatch);
    }
    return ApiAnswer::Result(results::kSuccess, {{"rewards", *codes}});
}

}  // namespace

void AddCouponEndpoints(Router& router, ServerServices& services) {
    router.Add(ApiMethod::Post, "/sign/coupon",
               [&services](const ApiRequest& request) { return Redeem(request, services); });
    router.Add(ApiMethod::Post, "/sign/hasautoreward",
               [&services](const ApiRequest& request) { return HasAutoReward(request, services); });
    router.Add(ApiMethod::Post, "/sign/autoreward",
               [&services](const ApiRequest& request) { return TakeAutoRewards(request, services); });
}

}  // namespace server
