#pragma once
// Coupons and automatic rewards in the database, for the endpoints and the server program's
// "coupon" command.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "server/storage/database.h"

namespace server {

namespace results {
// The answer of a redeemed coupon, which the game applies.
inline constexpr int kCouponApplied = 1;
inline constexpr int kCouponUnknown = -2;
inline constexpr int kCouponRedeemed = -3;
}  // namespace results

inline constexpr size_t kCouponCodeBytes = 32;

// Codes are letters, digits, '-', '_' and '.', kept in upper case. Throws std::invalid_argument
// for a code of another form or a reward that is not a JSON object (or holds "result").
std::string CouponCode(const std::string& code);
// False when the code exists already.
bool AddCoupon(Database& db, const std::string& code, const std::string& reward, int64_t now);
// Queues a coupon as an automatic reward for a device; false when the code is unknown. From then
// on the code redeems only for the devices it was given to.
bool GiveAutoReward(Database& db, const std::string& code, const std::string& uuid, int64_t now);

// Redeems a code for a device: results::kSuccess with the reward fields, or kCouponUnknown (also
// for an automatic reward's code given to other devices only) / kCouponRedeemed.
int RedeemCoupon(Database& db, const std::string& code, const std::string& uuid, int64_t now,
                 nlohmann::json& reward);

// The codes waiting for a device, oldest first; Take also removes them.
std::vector<std::string> WaitingAutoRewards(Database& db, const std::string& uuid);
std::vector<std::string> TakeWaitingAutoRewards(Database& db, const std::string& uuid);

}  // namespace server
