#pragma once
// What a flow test over a signed-in main screen sets up and leaves behind, as one member: a fresh
// run's records and device id on the way in; on the way out no bridge, no game-services client
// or sign-in, the servers' default addresses, the records forgotten and time running again.
// Declared as the fixture's last member, it goes first, right after the fixture's own clean-up.

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/native/zr_util.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/util/util.h"
#include "game/session/director.h"
#include "tests/game/session/known_save_state.h"

namespace testing_support {

struct SignedInFlowState {
    SignedInFlowState() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::ResetAll();
        framework::Util::SetUUID("unknown");
    }
    ~SignedInFlowState() {
        framework::ZrUtil::UseBridge(nullptr);
        framework::SocialManager::SignedIn = false;
        framework::SocialManager::SignInRequestFinished = false;
        framework::SocialManager::UseClient(nullptr);
        framework::Util::SetUUID("unknown");
        game::Director::Server = game::Director::DefaultServer();
        framework::SubServer::ServerURL = framework::SubServer::DefaultServerURL();
        known_save_state::ResetAll();
        engine::Time::SetTimeScale(1.0f);
    }
    SignedInFlowState(const SignedInFlowState&) = delete;
    SignedInFlowState& operator=(const SignedInFlowState&) = delete;
};

}  // namespace testing_support
