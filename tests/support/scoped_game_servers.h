#pragma once
// Points the game at a test's servers for a scope: the primary server (Director::Server) and the
// session server (SubServer::ServerURL), not checked in, the device id "unknown", and a desktop
// native bridge over the data folder installed and started. At its end the bridge has finished
// what was posted to it and is removed, and the addresses, the check-in state, the operators' log
// address and the device id are what they were before. The game built over it goes first.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/native/desktop_native_bridge.h"
#include "framework/native/zr_util.h"
#include "framework/session/sub_server.h"
#include "game/session/director.h"
#include "tests/support/scoped_device_id.h"

namespace testing_support {

class ScopedGameServers {
public:
    ScopedGameServers(const std::filesystem::path& dataFolder, const std::string& primary,
                      std::optional<std::string> session = std::nullopt)
        : ScopedGameServers(framework::DesktopNativeBridge::Options{dataFolder, {}, {}}, primary,
                            std::move(session)) {}
    // The bridge made with its own options (a quit handler, say).
    ScopedGameServers(framework::DesktopNativeBridge::Options bridge, const std::string& primary,
                      std::optional<std::string> session = std::nullopt)
        : m_primary(game::Director::Server),
          m_session(framework::SubServer::ServerURL),
          m_checkedIn(framework::SubServer::IsCheckedIn),
          m_logChannel(framework::SubServer::SlackLogURL),
          m_bridge(std::make_shared<framework::DesktopNativeBridge>(std::move(bridge))) {
        framework::ZrUtil::UseBridge(m_bridge);
        framework::ZrUtil::Init();
        game::Director::Server = primary;
        framework::SubServer::ServerURL = session.value_or(primary);
        framework::SubServer::IsCheckedIn = false;
    }
    ~ScopedGameServers() {
        m_bridge->Drain();
        framework::ZrUtil::UseBridge(nullptr);
        game::Director::Server = m_primary;
        framework::SubServer::ServerURL = m_session;
        framework::SubServer::IsCheckedIn = m_checkedIn;
        framework::SubServer::SlackLogURL = m_logChannel;
    }
    ScopedGameServers(const ScopedGameServers&) = delete;
    ScopedGameServers& operator=(const ScopedGameServers&) = delete;

    framework::DesktopNativeBridge& Bridge() { return *m_bridge; }

private:
    ScopedDeviceId m_deviceId;
    std::string m_primary;
    std::string m_session;
    bool m_checkedIn;
    std::optional<std::string> m_logChannel;
    std::shared_ptr<framework::DesktopNativeBridge> m_bridge;
};

}  // namespace testing_support
