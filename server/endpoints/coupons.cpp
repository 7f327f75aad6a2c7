// The primary server's coupons and automatic rewards. A coupon is a reward text (a JSON object
// of reward keys) under an upper-case code, made with "herotown-server coupon add"; each player
// (device id) redeems each code once. Automatic rewards are coupon codes waiting for one player
// ("herotown-server coupon give"); taking them hands out the codes, which the game then redeems.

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
    int result =
        services.storage.Write([&](Database& db) { return RedeemCoupon(db, code, uuid, now, reward); });
    if (result != results::kSuccess) {
        return ApiAnswer::Result(result);
    }
    return ApiAnswer::Result(result, std::move(reward));
}

ApiAnswer HasAutoReward(const ApiRequest& request, ServerServices& services) {
    CheckClientDefaults(request.fields);
    std::string uuid = RequiredDeviceId(request.fields);
    bool waiting = services.storage.Use([&](Database& db) { return !WaitingAutoRewards(db, uuid).empty(); });
    return ApiAnswer::Result(results::kSuccess, {{"hasReward", waiting ? 1 : 0}});
}

ApiAnswer TakeAutoRewards(const ApiRequest& request, ServerServices& services) {
    CheckClientDefaults(request.fields);
    std::string uuid = RequiredDeviceId(request.fields);
    std::vector<std::string> codes =
        services.storage.Write([&](Database& db) { return TakeWaitingAutoRewards(db, uuid); });
    return ApiAnswer::Result(results::kSuccess, {{"rewards", codes}});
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
