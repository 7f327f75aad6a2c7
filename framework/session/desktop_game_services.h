#pragma once
// The desktop's game services: the player is this installation. Its account id is made once
// (128 random bits in hex) and kept in the file "game-services-account" of the app's data
// folder, so every later run signs in to the same account. Sign-in fails only when the file can
// be neither read nor written.

#include <filesystem>
#include <string>

#include "framework/session/game_services.h"

namespace framework {

class DesktopGameServices : public GameServicesClient {
public:
    // folder: where the account file lives (the app's data folder by default).
    explicit DesktopGameServices(std::filesystem::path folder = {});

    void Authenticate(std::function<void(bool)> callback) override;
    std::string LocalUserId() const override { return m_accountId; }

private:
    std::filesystem::path m_folder;
    std::string m_accountId;
};

}  // namespace framework
