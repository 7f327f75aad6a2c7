/*
 * Looks up, creates and admits players, whose session token is the proof that a request comes from
 * their device. AdmitPlayer is the gate: endpoints call it inside their database write and go on
 * only when it returns Admitted. Other helpers issue counted action tokens and settle the locale a
 * player is ranked under.
 */
#include "server/endpoints/players.h"

#include <openssl/crypto.h>

#include "server/device_ids.h"
#include "server/endpoints/ranking_scores.h"

namespace server {
namespace {

const char* const kFind = "SELECT token, action_count, nick, blocked, locale FROM players WHERE uuid = ?1";
const char* const kCreate =
    "INSERT INTO players (uuid, token, action_count, nick, created_at, updated_at, locale)"
    " VALUES (?1, ?2, 0, NULL, ?3, ?3, ?4)";
const char* const kSetLocale = "UPDATE players SET locale = ?2 WHERE uuid = ?1 AND locale IS NULL";
const char* const kCount =
    "UPDATE players SET action_count = action_count + 1, updated_at = ?2 WHERE uuid = ?1";
const char* const kIssue =
    "INSERT INTO action_tokens (zrtoken, uuid, confirmed, created_at) VALUES (?1, ?2, 0, ?3)";

// Compares without revealing through timing how much of the token matched.
bool SameToken(const std::string& given, const std::string& stored) {
    return given.size() == stored.size() && CRYPTO_memcmp(given.data(), stored.data(), given.size()) == 0;
}

}  // namespace

std::optional<Player> FindPlayer(Database& db, const std::string& uuid) {
    auto query = db.Cached(kFind);
    query->Bind(1, uuid);
    if (!query->Step()) {
        return std::nullopt;
    }
    Player player;
    player.uuid = uuid;
    player.token = query->Text(0);
    player.actionCount = query->Integer(1);
    // A new player's nick is stored as NULL, so it stays unset here and differs from an empty
    // text.
    if (!query->IsNull(2)) {
        player.nick = query->Text(2);
    }
    player.blocked = query->Integer(3) != 0;
    if (!query->IsNull(4)) {
        player.locale = query->Text(4);
    }
    return player;
}

Player CreatePlayer(Database& db, const std::string& uuid, const std::string& locale, int64_t now) {
    Player player;
    player.uuid = uuid;
    player.token = NewSecretToken();
    player.locale = locale;
    db.Cached(kCreate)->Bind(1, uuid).Bind(2, player.token).Bind(3, now).Bind(4, locale).Run();
    return player;
}

// An unknown device is created only if the caller asks for it, and then needs no token, since it
// has just been given one. A wrong token returns an empty player, so nothing stored leaks to the
// caller.
AdmittedPlayer AdmitPlayer(Database& db, const ApiRequest& request, const std::string& uuid, int64_t now,
                           bool createUnknown) {
    std::optional<Player> known = FindPlayer(db, uuid);
    if (!known) {
        if (!createUnknown) {
            return {Admission::Unknown, {}};
        }
        return {Admission::Created, CreatePlayer(db, uuid, RankingLocale(request.fields), now)};
    }
    if (!SameToken(request.sessionToken, known->token)) {
        return {Admission::WrongToken, {}};
    }
    return {Admission::Admitted, *known};
}

// The player must exist: value() throws when the lookup finds no row. Counting comes before
// reading, so the returned count includes this action; a stored 4 is returned as 5. The new token
// is stored unconfirmed.
IssuedAction IssueAction(Database& db, const std::string& uuid, int64_t now) {
    db.Cached(kCount)->Bind(1, uuid).Bind(2, now).Run();
    IssuedAction issued;
    issued.actionCount = FindPlayer(db, uuid).value().actionCount;
    issued.zrtoken = NewSecretToken();
    db.Cached(kIssue)->Bind(1, issued.zrtoken).Bind(2, uuid).Bind(3, now).Run();
    return issued;
}

std::string RequiredDeviceId(const Fields& fields) {
    return fields.Text("uuid", {TextRule::Chars::DeviceId, 36, false});
}

// The first locale stored for a player stays. Later requests get that one whatever their fields
// say, and the update's "locale IS NULL" condition keeps it from replacing a value already in the
// row.
std::string BoardLocale(Database& db, const Player& player, const Fields& fields) {
    if (player.locale) {
        return *player.locale;
    }
    const std::string locale = RankingLocale(fields);
    db.Cached(kSetLocale)->Bind(1, player.uuid).Bind(2, locale).Run();
    return locale;
}

}  // namespace server
