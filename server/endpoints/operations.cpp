/*
 * Reads and changes the operators' settings: named server state, the notice board and two flags
 * per player. Nothing is cached in memory here, so each read reflects what the database holds at
 * that moment. An absent state row means the setting's default, which is why clearing a setting
 * deletes its row.
 */
#include "server/endpoints/operations.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace server {
namespace {

const char* const kReadState = "SELECT name, value FROM server_state";
const char* const kSetState =
    "INSERT INTO server_state (name, value) VALUES (?1, ?2) ON CONFLICT(name) DO UPDATE SET value = ?2";
const char* const kDeleteState = "DELETE FROM server_state WHERE name = ?1";
const char* const kReadNotices = "SELECT msg_id, text FROM notices ORDER BY msg_id";
const char* const kAddNotice = "INSERT INTO notices (text, created_at) VALUES (?1, ?2)";
const char* const kSetBlocked = "UPDATE players SET blocked = ?2 WHERE uuid = ?1";
const char* const kSetAbnormal = "UPDATE players SET abnormal = ?2 WHERE uuid = ?1";
const char* const kReadFlags = "SELECT blocked, abnormal FROM players WHERE uuid = ?1";
const char* const kTakeAbnormal = "UPDATE players SET abnormal = 0 WHERE uuid = ?1";

// Splits at the dots and reads the leading number of each part: "0.10.2" gives 0, 10, 2 and "1.x"
// gives 1, 0, since strtol returns 0 where no digits lead.
std::vector<long> Parts(const std::string& version) {
    std::vector<long> parts;
    std::stringstream stream(version);
    std::string part;
    while (std::getline(stream, part, '.')) {
        parts.push_back(std::strtol(part.c_str(), nullptr, 10));
    }
    return parts;
}

}  // namespace

Operations ReadOperations(Database& db) {
    Operations operations;
    Database::Reused state = db.Cached(kReadState);
    while (state->Step()) {
        const std::string name = state->Text(0);
        const std::string value = state->Text(1);
        if (name == "maintenance") {
            // Only the exact text "on" turns maintenance on. Rows with other names than these
            // three are ignored.
            operations.maintenance = value == "on";
        } else if (name == "latest_version") {
            operations.latestVersion = value;
        } else if (name == "required_version") {
            operations.requiredVersion = value;
        }
    }
    Database::Reused notices = db.Cached(kReadNotices);
    while (notices->Step()) {
        operations.notices.push_back({notices->Integer(0), notices->Text(1)});
    }
    return operations;
}

void SetServerState(Database& db, const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        db.Cached(kSetState)->Bind(1, name).Bind(2, *value).Run();
    } else {
        // Without a row ReadOperations leaves the default: maintenance off, or no version set.
        db.Cached(kDeleteState)->Bind(1, name).Run();
    }
}

int64_t AddNotice(Database& db, const std::string& text, int64_t now) {
    db.Cached(kAddNotice)->Bind(1, text).Bind(2, now).Run();
    return db.LastInsertId();
}

void ClearNotices(Database& db) {
    db.Execute("DELETE FROM notices");
}

bool SetPlayerFlag(Database& db, const std::string& uuid, const std::string& flag, bool on) {
    db.Cached(flag == "blocked" ? kSetBlocked : kSetAbnormal)
        ->Bind(1, uuid)
        .Bind(2, int64_t{on ? 1 : 0})
        .Run();
    // SQLite counts the rows an UPDATE matches, even when the value stays the same, so setting a
    // flag twice still returns true.
    return db.Changes() == 1;
}

// Reading uses up the abnormal flag: the first call returns it set and clears it, the next returns
// it clear. The blocked flag stays until an operator changes it. An unknown device gets both flags
// false.
PlayerFlags TakePlayerFlags(Database& db, const std::string& uuid) {
    PlayerFlags flags;
    {
        // The inner scope lets go of the read statement before the update below runs on the same
        // row.
        Database::Reused read = db.Cached(kReadFlags);
        read->Bind(1, uuid);
        if (read->Step()) {
            flags.blocked = read->Integer(0) != 0;
            flags.abnormal = read->Integer(1) != 0;
        }
    }
    if (flags.abnormal) {
        db.Cached(kTakeAbnormal)->Bind(1, uuid).Run();
    }
    return flags;
}

int CompareVersions(const std::string& a, const std::string& b) {
    const std::vector<long> left = Parts(a);
    const std::vector<long> right = Parts(b);
    for (size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        // The shorter version is padded with zeros: "1.2" equals "1.2.0", and against "1.2.1" the
        // third step compares 0 with 1 and returns -1.
        const long l = i < left.size() ? left[i] : 0;
        const long r = i < right.size() ? right[i] : 0;
        if (l != r) {
            return l < r ? -1 : 1;
        }
    }
    return 0;
}

}  // namespace server
