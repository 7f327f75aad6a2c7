#pragma once
// A game session on loopback for tests of the session's client side: fresh preferences, the
// request defaults of a device with an id, recording hooks, and the session server's base
// address pointed at a test server. Needs a runtime of its own.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "framework/session/cloud_save_manager.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/util/util.h"
#include "tests/framework/request/test_request_context.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

inline const std::string kSessionDevice = "0b6f7c3a-1d2e-4f50-8a9b-0c1d2e3f4a5b";

class SessionFixture {
public:
    explicit SessionFixture(const std::string& baseUrl) {
        engine::Preferences::Open(folder.Path() / "prefs.json");
        framework::Util::SetUUID(kSessionDevice);
        framework::SubServer::ServerURL = baseUrl;
        framework::SubServer::IsCheckedIn = false;
        framework::SubServer::SaveDataWarning = false;
        framework::SubServer::SaveDataWarningPlayTime = 0;
        framework::SubServerHooks& hooks = framework::SubServer::Hooks();
        installed += hooks.totalPlayTimeInSecond.Install([this] { return playTime; });
        installed += hooks.setActionCount.Install([this](int32_t value) {
            context.actionCount = value;
            actionCounts.push_back(value);
        });
        installed += hooks.countActionCountMismatch.Install([this] { ++mismatches; });
        installed +=
            hooks.askOverwrite.Install([this](const std::string& text, std::function<void(bool)> answer) {
                questions.push_back(text);
                answer(confirmOverwrite);
            });
    }
    ~SessionFixture() {
        installed.RemoveAll();
        framework::SubServer::ServerURL = framework::SubServer::DefaultServerURL();
        framework::SocialManager::SignedIn = false;
        framework::SocialManager::UseClient(nullptr);
        framework::Util::SetUUID("unknown");
        engine::Preferences::Close();
    }

    TempFolder folder;
    TestRequestContext context;
    int64_t playTime = 0;
    bool confirmOverwrite = false;
    std::vector<int32_t> actionCounts;
    std::vector<std::string> questions;
    int mismatches = 0;
    framework::HookHandles installed;
};

}  // namespace testing_support
