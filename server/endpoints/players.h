#pragma once
// The session server's players: one per device id, each with its session token, its action
// counter, its nickname, whether an operator blocked it and the locale whose ranking boards it
// is on (the one it signed up with). Every session request names its device ("uuid") and carries the
// player's token in the header; a device the server has not seen becomes a player with a fresh
// token on its first sign-in or check-in.

#include <cstdint>
#include <optional>
#include <string>

#include "server/api/router.h"
#include "server/storage/database.h"

namespace server {

namespace results {
// The session's answers beyond success and failure, as the game reads them.
inline constexpr int kActionCountMismatch = -2;
// A one-time action token that is unknown, not the player's, or already confirmed; a cloud
// download whose copy has less play time than the device's.
inline constexpr int kRefused = -3;
inline constexpr int kTokenMismatch = -4;
// No cloud copy under the access id.
inline constexpr int kNoCopy = -5;
// The sign-in's refusals: a client older than the required version, one older than the latest,
// a blocked player and the server under maintenance.
inline constexpr int kClientUpdateForce = -6;
inline constexpr int kClientUpdate = -7;
inline constexpr int kBlocked = -10;
inline constexpr int kMaintenance = -20;
}  // namespace results

struct Player {
    std::string uuid;
    std::string token;
    int64_t actionCount = 0;
    std::optional<std::string> nick;
    bool blocked = false;
    // None for a player kept before players had a locale, until its next board request.
    std::optional<std::string> locale;
};

std::optional<Player> FindPlayer(Database& db, const std::string& uuid);
// A new player with a fresh token and no actions yet, on the boards of locale.
Player CreatePlayer(Database& db, const std::string& uuid, const std::string& locale, int64_t now);

// The player of a session request: the known one whose token the request carries, or none when
// the token does not match (or the device is unknown and createUnknown is false).
enum class Admission { Admitted, Created, WrongToken, Unknown };
struct AdmittedPlayer {
    Admission admission = Admission::Unknown;
    Player player;
};
AdmittedPlayer AdmitPlayer(Database& db, const ApiRequest& request, const std::string& uuid, int64_t now,
                           bool createUnknown);

// Counts one action for the player and issues the one-time token that confirms it.
struct IssuedAction {
    int64_t actionCount = 0;
    std::string zrtoken;
};
IssuedAction IssueAction(Database& db, const std::string& uuid, int64_t now);

// The device id a session request must name.
std::string RequiredDeviceId(const Fields& fields);

// The locale of the player's ranking boards: the one it signed up with, whatever a request
// names. A player without one takes the request's for good.
std::string BoardLocale(Database& db, const Player& player, const Fields& fields);

}  // namespace server
