#include "framework/session/social_manager.h"

#include <mutex>

#include "engine/core/log.h"

namespace framework {
namespace {

std::mutex g_mutex;
std::shared_ptr<GameServicesClient> g_client;

std::shared_ptr<GameServicesClient> Client() {
    std::lock_guard lock(g_mutex);
    return g_client;
}

}  // namespace

void SocialManager::UseClient(std::shared_ptr<GameServicesClient> client) {
    std::lock_guard lock(g_mutex);
    g_client = std::move(client);
}

void SocialManager::SignIn() {
    SignInRequestFinished = false;
    std::shared_ptr<GameServicesClient> client = Client();
    auto answer = [client](bool success) {
        SignedIn = success;
        SignInRequestFinished = true;
        engine::Log::Info("SocialManager : Succeed = {}, id = {}", success ? "True" : "False",
                          client ? client->LocalUserId() : std::string());
    };
    if (!client) {
        answer(false);
        return;
    }
    client->Authenticate(answer);
}

std::string SocialManager::Credential() {
    std::shared_ptr<GameServicesClient> client = Client();
    return client && SignedIn ? client->ServerCredential() : std::string();
}

void SocialManager::ReportAchievement(const std::string& id, double progress) {
    if (std::shared_ptr<GameServicesClient> client = Client()) {
        client->ReportAchievement(id, progress);
    }
}

void SocialManager::ShowAchievements() {
    if (std::shared_ptr<GameServicesClient> client = Client()) {
        client->ShowAchievements();
    }
}

void SocialManager::ShowLeaderboards() {
    if (std::shared_ptr<GameServicesClient> client = Client()) {
        client->ShowLeaderboards();
    }
}

std::string SocialManager::PlayerId() {
    std::shared_ptr<GameServicesClient> client = Client();
    return client ? client->LocalUserId() : std::string();
}

}  // namespace framework
