/*
 * Reads cloud copies and holds the rule for who may open one. FindCopy only looks up the row and
 * checks no owner, so callers must ask MayOpen before they use or replace what it returns.
 */
#include "server/endpoints/cloud_copies.h"

namespace server {
namespace {

const char* const kCopy =
    "SELECT owner_uuid, owner_account, bytes, playtime, saved_at FROM cloud_saves WHERE access_id = ?1";
const char* const kCount = "SELECT COUNT(*) FROM cloud_saves WHERE owner_account = ?1";

}  // namespace

std::optional<CloudCopy> FindCopy(Database& db, const std::string& accessId) {
    auto query = db.Cached(kCopy);
    query->Bind(1, accessId);
    if (!query->Step()) {
        return std::nullopt;
    }
    CloudCopy copy;
    copy.ownerUuid = query->Text(0);
    // A NULL account stays an empty optional, which MayOpen takes as a copy still tied to its
    // device.
    if (!query->IsNull(1)) {
        copy.ownerAccount = query->Text(1);
    }
    copy.bytes = query->Text(2);
    copy.playTime = query->Integer(3);
    copy.savedAt = query->Integer(4);
    return copy;
}

bool MayOpen(const CloudCopy& copy, const std::optional<std::string>& account, const std::string& uuid) {
    if (!account) {
        return false;
    }
    // Once an account is recorded the device no longer counts: the storing device signed in to
    // another account is refused.
    return copy.ownerAccount ? *copy.ownerAccount == *account : copy.ownerUuid == uuid;
}

int64_t CopiesOf(Database& db, const std::string& account) {
    auto query = db.Cached(kCount);
    query->Bind(1, account);
    query->Step();
    return query->Integer(0);
}

}  // namespace server
