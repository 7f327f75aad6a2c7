#pragma once
// The session's side of the data manager's outside services: the check-in and the cloud copy
// of the save page, over SubServer and CloudSaveManager. The game installs one at start-up
// (Install) and keeps it while the data manager may call it.

#include "framework/savepage/save_services.h"

namespace framework {

class SessionCheckInService : public ICheckInService {
public:
    void CheckIn(bool hasSaveFile, ReplyHandler onReply, FinishHandler onFinished) override;
    void SetActionCount(int32_t actionCount) override;
    void SetToken(const std::string& token) override;
};

class SessionCloudSaveService : public ICloudSaveService {
public:
    bool CanUseCloud() override;
    void LoadRequest(LoadHandler handler) override;
    void SaveRequest(std::vector<uint8_t> data, SaveHandler handler) override;
};

struct SessionSaveServices {
    SessionCheckInService checkIn;
    SessionCloudSaveService cloud;

    SessionSaveServices() {
        SaveServices::InstallCheckIn(&checkIn);
        SaveServices::InstallCloud(&cloud);
    }
    ~SessionSaveServices() {
        SaveServices::InstallCheckIn(nullptr);
        SaveServices::InstallCloud(nullptr);
    }
    SessionSaveServices(const SessionSaveServices&) = delete;
    SessionSaveServices& operator=(const SessionSaveServices&) = delete;
};

}  // namespace framework
