#pragma once
// The desktop's game services: one account per user of this machine, an account id (128 random
// bits in hex) and a secret (256), kept in the file "game-services-account" of the user's
// settings folder, readable by the user alone. Each sign-in registers the account with the
// game's session server, which from then on opens the account's cloud copies to whoever proves
// the account with ServerCredential, on any device. Sign-in fails when the file can be neither
// read nor written, or the server does not take the account.
//
// An installation that kept only an account id in its data folder keeps that id, so its cloud
// copy stays its own.
//
// Achievements reported here are logged and kept in the file "game-services-achievements" of
// the app's data folder: a JSON object from achievement id to the highest progress reported.
// The achievements and leaderboards screens are only logged.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/session/game_services.h"

namespace engine {
class HttpOperation;
}

namespace framework {

class DesktopGameServices : public GameServicesClient {
public:
    // configFolder: where the account file lives (the user's settings folder by default);
    // dataFolder: where an earlier version kept the account id (the app's data folder by
    // default). The account is registered at the session server's address at sign-in.
    explicit DesktopGameServices(std::filesystem::path configFolder = {},
                                 std::filesystem::path dataFolder = {});
    ~DesktopGameServices() override;

    void Authenticate(std::function<void(bool)> callback) override;
    std::string LocalUserId() const override { return m_accountId; }
    std::string ServerCredential() const override;
    void ReportAchievement(const std::string& id, double progress) override;
    // The desktop has no such screens: each request is logged.
    void ShowAchievements() override;
    void ShowLeaderboards() override;
    // The kept progress of every achievement reported so far (an empty object when none).
    nlohmann::json ReportedAchievements() const;

private:
    std::filesystem::path DataFolder() const;

    std::filesystem::path m_configFolder;
    std::filesystem::path m_dataFolder;
    std::string m_accountId;
    std::string m_secret;
    std::shared_ptr<engine::HttpOperation> m_registration;
};

}  // namespace framework
