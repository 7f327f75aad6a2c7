#pragma once
// The game-services accounts that stand in for a platform's game services on the desktop. The
// game's game-services client registers its account here at each sign-in: an account id (32
// lower-case hex digits) and a secret (64), of which only the SHA-256 is kept; the first
// registration of an id holds it. Cloud requests then prove the account with the header
// kGameAccountHeader, "<account id>:<secret>".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "server/storage/database.h"

namespace server {

// Limited: a new account that mayAdd (asked for new accounts only) refused.
enum class Registration { Registered, Known, Taken, Limited };
Registration RegisterAccount(Database& db, const std::string& id, const std::string& secret, int64_t now,
                             const std::function<bool()>& mayAdd);

// The account the header's value proves, or none (absent, malformed, unknown or wrong secret).
std::optional<std::string> ProvenAccount(Database& db, const std::string& credential);

}  // namespace server
