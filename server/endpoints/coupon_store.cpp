/*
 * Stores coupons, records who redeemed them and queues codes as automatic rewards, all through SQL
 * on the database the caller passes in. A code goes through CouponCode before it is stored or
 * looked up, so the coupon tables hold one upper-case spelling. Giving a code to a device writes
 * two records: a waiting entry, which taking deletes, and a lasting grant, which redeeming checks.
 * Taking therefore hands out codes only; the reward itself comes from RedeemCoupon.
 */
#include "server/endpoints/coupon_store.h"

#include <cctype>
#include <stdexcept>

#include "server/api/answer.h"

namespace server {
namespace {

const char* const kAdd =
    "INSERT INTO coupons (code, reward, created_at) VALUES (?1, ?2, ?3) ON CONFLICT DO NOTHING";
const char* const kReward = "SELECT reward FROM coupons WHERE code = ?1";
const char* const kRedeem =
    "INSERT INTO coupon_redemptions (code, uuid, redeemed_at) VALUES (?1, ?2, ?3) ON CONFLICT DO NOTHING";
const char* const kGive = "INSERT INTO auto_rewards (uuid, code, created_at) VALUES (?1, ?2, ?3)";
const char* const kGiven = "INSERT OR IGNORE INTO auto_reward_codes (code, uuid) VALUES (?1, ?2)";
const char* const kGivenTo =
    "SELECT COUNT(*), COALESCE(SUM(uuid = ?2), 0) FROM auto_reward_codes WHERE code = ?1";
const char* const kWaiting = "SELECT code FROM auto_rewards WHERE uuid = ?1 ORDER BY id";
const char* const kTake = "DELETE FROM auto_rewards WHERE uuid = ?1";

bool Known(Database& db, const std::string& code, std::string* reward) {
    auto query = db.Cached(kReward);
    query->Bind(1, code);
    if (!query->Step()) {
        return false;
    }
    if (reward != nullptr) {
        *reward = query->Text(0);
    }
    return true;
}

// An automatic reward's code redeems only for the devices it was given to.
bool RedeemableBy(Database& db, const std::string& code, const std::string& uuid) {
    auto query = db.Cached(kGivenTo);
    query->Bind(1, code).Bind(2, uuid);
    query->Step();
    // No grants at all means an ordinary coupon, open to every device. With grants to devices A
    // and B the query gives 2 and 1 for A, who may redeem, but 2 and 0 for C, who may not.
    return query->Integer(0) == 0 || query->Integer(1) > 0;
}

}  // namespace

std::string CouponCode(const std::string& code) {
    if (code.empty() || code.size() > kCouponCodeBytes) {
        throw std::invalid_argument("a coupon code has 1 to 32 characters");
    }
    std::string upper;
    for (char c : code) {
        // isalnum and toupper are undefined for negative values, which a plain char can hold for
        // bytes from 0x80 up.
        unsigned char u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '-' && c != '_' && c != '.') {
            throw std::invalid_argument("a coupon code holds only letters, digits, '-', '_' and '.'");
        }
        upper += static_cast<char>(std::toupper(u));
    }
    return upper;
}

bool AddCoupon(Database& db, const std::string& code, const std::string& reward, int64_t now) {
    nlohmann::json parsed = nlohmann::json::parse(reward, nullptr, false);
    // With exceptions off, text that does not parse gives a discarded value, which is not an
    // object either. "result" is refused because the redeem endpoint puts its own result in the
    // answer beside these keys.
    if (!parsed.is_object() || parsed.contains("result")) {
        throw std::invalid_argument("a reward is a JSON object of reward keys");
    }
    db.Prepare(kAdd).Bind(1, CouponCode(code)).Bind(2, parsed.dump()).Bind(3, now).Run();
    return db.Changes() == 1;
}

bool GiveAutoReward(Database& db, const std::string& code, const std::string& uuid, int64_t now) {
    std::string upper = CouponCode(code);
    if (!Known(db, upper, nullptr)) {
        return false;
    }
    db.Prepare(kGive).Bind(1, uuid).Bind(2, upper).Bind(3, now).Run();
    db.Prepare(kGiven).Bind(1, upper).Bind(2, uuid).Run();
    return true;
}

int RedeemCoupon(Database& db, const std::string& code, const std::string& uuid, int64_t now,
                 nlohmann::json& reward) {
    std::string upper;
    try {
        upper = CouponCode(code);
    } catch (const std::invalid_argument&) {
        return results::kCouponUnknown;
    }
    std::string text;
    if (!Known(db, upper, &text) || !RedeemableBy(db, upper, uuid)) {
        return results::kCouponUnknown;
    }
    // The insert is itself the once-per-device test: when it conflicts with an earlier redemption
    // it adds no row, and Changes() is not 1.
    db.Cached(kRedeem)->Bind(1, upper).Bind(2, uuid).Bind(3, now).Run();
    if (db.Changes() != 1) {
        return results::kCouponRedeemed;
    }
    // The caller's reward is written only on success. The text parses because AddCoupon stored the
    // dump of a parsed object.
    reward = nlohmann::json::parse(text);
    return results::kSuccess;
}

std::vector<std::string> WaitingAutoRewards(Database& db, const std::string& uuid) {
    std::vector<std::string> codes;
    auto query = db.Cached(kWaiting);
    query->Bind(1, uuid);
    while (query->Step()) {
        codes.push_back(query->Text(0));
    }
    return codes;
}

std::vector<std::string> TakeWaitingAutoRewards(Database& db, const std::string& uuid) {
    std::vector<std::string> codes = WaitingAutoRewards(db, uuid);
    db.Cached(kTake)->Bind(1, uuid).Run();
    return codes;
}

}  // namespace server
