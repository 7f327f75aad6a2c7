/*
 * Signs the desktop user in with an account made on this machine and keeps achievement progress in
 * a local file. Authenticate loads or creates the account, posts it to the session server and
 * adopts it only when the server answers with result 0. Until then the id and the credential stay
 * empty, so code that reads them must wait for the callback. Achievements do not depend on the
 * sign-in; they are read from and written to the data folder directly.
 */
#include "framework/session/desktop_game_services.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>

#include "engine/core/log.h"
#include "engine/digest/digest.h"
#include "engine/http/http_client.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/paths.h"
#include "framework/json/zr_json.h"
#include "framework/session/sub_server.h"

namespace framework {
namespace {

constexpr const char* kAccountFile = "game-services-account";
constexpr const char* kAchievementsFile = "game-services-achievements";
constexpr size_t kIdBytes = 16;
constexpr size_t kSecretBytes = 32;
constexpr int kRegistrationTimeoutMs = 5000;

struct Account {
    std::string id;
    std::string secret;
};

// Two digits per byte, so 16 bytes need exactly 32 characters. Upper-case digits are refused,
// since accounts are written in lower case.
bool IsHex(const std::string& text, size_t bytes) {
    return text.size() == bytes * 2 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::optional<Account> ReadAccount(const std::filesystem::path& file) {
    std::ifstream in(file);
    Account account;
    // A missing file is not tested for: the reads then leave both strings empty, and the check
    // below rejects them just as it does a damaged file.
    std::getline(in, account.id);
    std::getline(in, account.secret);
    if (!IsHex(account.id, kIdBytes) || !IsHex(account.secret, kSecretBytes)) {
        return std::nullopt;
    }
    return account;
}

// The account id an earlier version kept alone in the data folder, or "".
std::string EarlierAccountId(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string id;
    std::getline(in, id);
    return IsHex(id, kIdBytes) ? id : std::string();
}

// Looks for a complete account first, then for an id without a secret, and only then draws a new
// id. The result is empty when a new account could not be written: an account that was registered
// but not kept would be lost at the next start, and with it the way to its cloud copy.
std::optional<Account> LoadOrMakeAccount(const std::filesystem::path& configFolder,
                                         const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = configFolder / kAccountFile;
    if (std::optional<Account> kept = ReadAccount(file)) {
        return kept;
    }
    std::string id = EarlierAccountId(dataFolder / kAccountFile);
    // An id taken over from the data folder gets a fresh secret, as none was stored with it.
    Account account{id.empty() ? engine::Digest::RandomHex(kIdBytes) : id,
                    engine::Digest::RandomHex(kSecretBytes)};
    // The folder has to exist before the write. The two lines written here are the ones
    // ReadAccount expects, id first.
    if (!engine::Paths::EnsurePrivateFolder(configFolder) ||
        !engine::AtomicFile::Write(file, account.id + "\n" + account.secret + "\n")) {
        engine::Log::Error("the game-services account could not be kept in {}", file.string());
        return std::nullopt;
    }
    return account;
}

bool Registered(const engine::HttpResponse& response) {
    if (response.networkError || response.status != 200) {
        return false;
    }
    std::shared_ptr<const ZrJson> answer = ZrJson::ParseJson(response.body);
    // Status 200 alone is not enough: the body must be readable and hold "result" equal to 0, so
    // an answer without that key counts as a refusal.
    return answer && answer->HasKey("result") && answer->GetInt32("result") == 0;
}

}  // namespace

DesktopGameServices::DesktopGameServices(std::filesystem::path configFolder, std::filesystem::path dataFolder)
    : m_configFolder(std::move(configFolder)), m_dataFolder(std::move(dataFolder)) {}

// The completion handler captures this object, so a registration still running must not outlive
// it.
DesktopGameServices::~DesktopGameServices() {
    if (m_registration) {
        m_registration->Abort();
    }
}

void DesktopGameServices::Authenticate(std::function<void(bool)> callback) {
    const std::filesystem::path config =
        m_configFolder.empty() ? engine::Paths::ConfigPath() : m_configFolder;
    std::optional<Account> account = LoadOrMakeAccount(config, DataFolder());
    if (!account) {
        // The callback runs here, before Authenticate returns, when there is no account to
        // register; otherwise it runs when the request completes. Callers have to cope with both.
        callback(false);
        return;
    }
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = SubServer::URL("gameservices/account");
    request.headers = {{"Content-Type", "application/json"}};
    request.body = nlohmann::json{{"id", account->id}, {"secret", account->secret}}.dump();
    request.timeoutMs = kRegistrationTimeoutMs;
    // A repeated sign-in gives up the earlier request, so that two registrations do not compete to
    // set the members below.
    if (m_registration) {
        m_registration->Abort();
    }
    m_registration = engine::HttpClient::Shared().Send(std::move(request));
    // The account is copied into the handler because the local one is gone by the time the answer
    // comes.
    m_registration->OnDone([this, account = *account, callback](const engine::HttpResponse& response) {
        const bool registered = Registered(response);
        if (registered) {
            m_accountId = account.id;
            m_secret = account.secret;
        } else {
            engine::Log::Error("the game-services account was not registered (status {})", response.status);
        }
        callback(registered);
    });
}

std::string DesktopGameServices::ServerCredential() const {
    // The id doubles as the sign-in flag: it is set together with the secret, so a half-filled
    // credential such as ":" is never returned.
    return m_accountId.empty() ? std::string() : m_accountId + ":" + m_secret;
}

std::filesystem::path DesktopGameServices::DataFolder() const {
    return m_dataFolder.empty() ? engine::Paths::PersistentDataPath() : m_dataFolder;
}

nlohmann::json DesktopGameServices::ReportedAchievements() const {
    std::optional<std::string> text = engine::AtomicFile::Read(DataFolder() / kAchievementsFile);
    // With exceptions turned off, unreadable text parses to a discarded value. That is not an
    // object, so a damaged file is treated like a missing one and yields an empty object.
    nlohmann::json kept = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
    return kept.is_object() ? kept : nlohmann::json::object();
}

void DesktopGameServices::ShowAchievements() {
    engine::Log::Info("game services: the achievements screen was asked for");
}

void DesktopGameServices::ShowLeaderboards() {
    engine::Log::Info("game services: the leaderboards screen was asked for");
}

void DesktopGameServices::ReportAchievement(const std::string& id, double progress) {
    engine::Log::Info("game services: achievement {} at {}", id, progress);
    nlohmann::json kept = ReportedAchievements();
    const auto known = kept.find(id);
    // Progress only rises: with 60 kept, a report of 40 or 60 writes nothing and 75 replaces it.
    // The number test comes before get, which throws on a value of another type.
    if (known != kept.end() && known->is_number() && known->get<double>() >= progress) {
        return;
    }
    kept[id] = progress;
    const std::filesystem::path file = DataFolder() / kAchievementsFile;
    if (!engine::AtomicFile::Write(file, kept.dump())) {
        engine::Log::Error("the reported achievements could not be kept in {}", file.string());
    }
}

}  // namespace framework
