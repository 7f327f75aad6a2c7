#pragma once
// What the operators set for every sign-in, kept in the database so a running server follows
// at once: maintenance, the latest and the required client version, the notice board, and per
// player a block and a one-time abnormal-behaviour answer. Set by `herotown-server operate`.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/storage/database.h"

namespace server {

struct Notice {
    int64_t msgId = 0;
    std::string text;
};

struct Operations {
    bool maintenance = false;
    std::optional<std::string> latestVersion;
    std::optional<std::string> requiredVersion;
    std::vector<Notice> notices;
};

Operations ReadOperations(Database& db);
void SetServerState(Database& db, const std::string& name, const std::optional<std::string>& value);
int64_t AddNotice(Database& db, const std::string& text, int64_t now);
void ClearNotices(Database& db);
// False when no player has that device id.
bool SetPlayerFlag(Database& db, const std::string& uuid, const std::string& flag, bool on);
// The player's flags: blocked, and whether the abnormal answer waits (taken when read).
struct PlayerFlags {
    bool blocked = false;
    bool abnormal = false;
};
PlayerFlags TakePlayerFlags(Database& db, const std::string& uuid);

// Compares dotted version numbers ("0.10.2" > "0.9"); missing parts count 0, a part that is not
// a number counts 0.
int CompareVersions(const std::string& a, const std::string& b);

}  // namespace server
