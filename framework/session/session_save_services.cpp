#include "framework/session/session_save_services.h"

#include <memory>

#include "engine/core/log.h"

#include "framework/session/cloud_save_manager.h"
#include "framework/session/sub_server.h"

namespace framework {

namespace {

engine::Task<void> RunCheckIn(bool hasSaveFile, ICheckInService::ReplyHandler onReply,
                              ICheckInService::FinishHandler onFinished) {
    bool succeeded = false;
    // Named before awaiting: g++ 12 may destroy temporaries of a co_await expression twice.
    std::function<void(SubServer::Answer)> reply = [onReply](SubServer::Answer json) {
        if (onReply) {
            onReply(std::move(json));
        }
    };
    try {
        engine::Task<bool> checkIn = SubServer::CheckIn(hasSaveFile, reply);
        succeeded = co_await std::move(checkIn);
    } catch (const std::exception& error) {
        engine::Log::Error("[SubServer] Check In : {}", error.what());
    }
    if (onFinished) {
        onFinished(succeeded);
    }
}

}  // namespace

void SessionCheckInService::CheckIn(bool hasSaveFile, ReplyHandler onReply, FinishHandler onFinished) {
    // The check-in runs to its end on its own.
    RunCheckIn(hasSaveFile, std::move(onReply), std::move(onFinished));
}

void SessionCheckInService::SetActionCount(int32_t actionCount) {
    SubServer::SetActionCount(actionCount);
}

void SessionCheckInService::SetToken(const std::string& token) {
    SubServer::SetToken(token);
}

bool SessionCloudSaveService::CanUseCloud() {
    return CloudSaveManager::CanUseCloud();
}

void SessionCloudSaveService::LoadRequest(LoadHandler handler) {
    CloudSaveManager::LoadRequest([handler](CloudSaveResult result, std::optional<engine::Bytes> bytes) {
        if (handler) {
            handler(result, bytes ? std::move(*bytes) : std::vector<uint8_t>());
        }
    });
}

void SessionCloudSaveService::SaveRequest(std::vector<uint8_t> data, SaveHandler handler) {
    CloudSaveManager::SaveRequest(data, std::move(handler));
}

}  // namespace framework
