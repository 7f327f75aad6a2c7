#pragma once
// Cloud copies of save pages, each under an access id and owned by the game-services account
// that first uploaded it: any device signed in to that account reads and replaces it, no other
// account does, and the access id alone opens nothing. A copy stored before copies belonged to
// accounts opens only to the device that stored it (with a proven account, which its next
// upload then records).

#include <cstdint>
#include <optional>
#include <string>

#include "server/storage/database.h"

namespace server {

struct CloudCopy {
    std::string ownerUuid;
    std::optional<std::string> ownerAccount;
    std::string bytes;
    int64_t playTime = 0;
    int64_t savedAt = 0;
};

std::optional<CloudCopy> FindCopy(Database& db, const std::string& accessId);

// Whether the device uuid, signed in to account (none: not proven), may read and replace copy.
bool MayOpen(const CloudCopy& copy, const std::optional<std::string>& account, const std::string& uuid);

// The copies an account owns.
int64_t CopiesOf(Database& db, const std::string& account);

}  // namespace server
