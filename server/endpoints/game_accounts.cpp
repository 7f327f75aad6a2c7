// "gameservices/account": registers a game-services account, {"id", "secret"}. 0 when the
// account is registered (now or before, with this secret); -4 when the id belongs to another.
// Each client address registers a share of new accounts per hour (429 beyond it); registering
// a known account again, as the game does at each sign-in, takes nothing of it.

#include "server/endpoints/game_accounts.h"

#include <openssl/crypto.h>

#include "engine/digest/digest.h"
#include "server/endpoints/endpoints.h"
#include "server/endpoints/players.h"

namespace server {
namespace {

constexpr size_t kIdDigits = 32;
constexpr size_t kSecretDigits = 64;

const char* const kFind = "SELECT secret_hash FROM game_accounts WHERE account_id = ?1";
const char* const kAdd =
    "INSERT INTO game_accounts (account_id, secret_hash, created_at) VALUES (?1, ?2, ?3)";

// Demands the exact length and lower case, so an account id has a single spelling: "ab" passes for
// 2 digits, "AB" and "abc" do not.
bool IsLowerHex(const std::string& text, size_t digits) {
    return text.size() == digits && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string SecretHash(const std::string& secret) {
    return engine::Digest::SHA256Hex(secret);
}

// Takes the same time wherever the hashes differ. The sizes are compared first because
// CRYPTO_memcmp reads a.size() bytes from both.
bool SameHash(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<std::string> StoredHash(Database& db, const std::string& id) {
    auto query = db.Cached(kFind);
    query->Bind(1, id);
    if (!query->Step()) {
        return std::nullopt;
    }
    return query->Text(0);
}

ApiAnswer Register(const ApiRequest& request, ServerServices& services) {
    // One rule serves both fields, with the longer length as its limit; IsLowerHex then checks the
    // exact length of each.
    const TextRule hex{TextRule::Chars::Name, kSecretDigits, false};
    std::string id = request.fields.Text("id", hex);
    std::string secret = request.fields.Text("secret", hex);
    if (!IsLowerHex(id, kIdDigits) || !IsLowerHex(secret, kSecretDigits)) {
        throw BadRequest("\"id\" and \"secret\" must be 32 and 64 lower-case hexadecimal digits");
    }
    int64_t now = services.now();
    Registration outcome = services.storage.Write([&](Database& db) {
        // The limiter goes in as a callback so that it is asked only once the lookup has found no
        // such account. Asking it up front would charge known accounts for each repeated sign-in.
        return RegisterAccount(db, id, secret, now, [&] {
            return services.peerLimits.accountRegistrations.Allow(request.peer, now);
        });
    });
    if (outcome == Registration::Limited) {
        return ApiAnswer::Error(429, "too many new accounts; try again later");
    }
    // Registered and Known give the same answer, so repeating a registration with the same secret
    // is harmless to the game. Limited has already returned above.
    return ApiAnswer::Result(outcome == Registration::Taken ? results::kTokenMismatch : results::kSuccess);
}

}  // namespace

// The lookup comes first and settles every id that is already stored: an equal hash is Known,
// another is Taken, and neither changes the row. Only a new id reaches mayAdd and then the insert,
// so the lookup and the insert belong in one write, as in Register.
Registration RegisterAccount(Database& db, const std::string& id, const std::string& secret, int64_t now,
                             const std::function<bool()>& mayAdd) {
    const std::string hash = SecretHash(secret);
    if (std::optional<std::string> stored = StoredHash(db, id)) {
        return SameHash(*stored, hash) ? Registration::Known : Registration::Taken;
    }
    if (!mayAdd()) {
        return Registration::Limited;
    }
    db.Cached(kAdd)->Bind(1, id).Bind(2, hash).Bind(3, now).Run();
    return Registration::Registered;
}

std::optional<std::string> ProvenAccount(Database& db, const std::string& credential) {
    // Splits at the first colon, so a further colon falls into the secret and fails the hex check.
    // A well-formed credential is 32 + 1 + 64 = 97 characters long.
    size_t colon = credential.find(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    std::string id = credential.substr(0, colon);
    std::string secret = credential.substr(colon + 1);
    if (!IsLowerHex(id, kIdDigits) || !IsLowerHex(secret, kSecretDigits)) {
        return std::nullopt;
    }
    std::optional<std::string> stored = StoredHash(db, id);
    // An unknown id and a wrong secret give the same empty result, so the caller cannot tell them
    // apart.
    if (!stored || !SameHash(*stored, SecretHash(secret))) {
        return std::nullopt;
    }
    return id;
}

void AddGameAccountEndpoints(Router& router, ServerServices& services) {
    router.Add(ApiMethod::Post, "/gameservices/account",
               [&services](const ApiRequest& request) { return Register(request, services); });
}

}  // namespace server
