#include "framework/savepage/save_services.h"

#include "engine/core/log.h"
#include "engine/runtime/application.h"

namespace framework {
namespace {

ICheckInService* s_checkIn = nullptr;
ICloudSaveService* s_cloud = nullptr;
std::function<void(const std::string&)> s_quitNotice;
std::function<void()> s_prepareAll;

}  // namespace

void SaveServices::InstallCheckIn(ICheckInService* service) {
    s_checkIn = service;
}
ICheckInService* SaveServices::CheckIn() {
    return s_checkIn;
}
void SaveServices::InstallCloud(ICloudSaveService* service) {
    s_cloud = service;
}
ICloudSaveService* SaveServices::Cloud() {
    return s_cloud;
}

void SaveServices::InstallQuitNotice(std::function<void(const std::string&)> show) {
    s_quitNotice = std::move(show);
}

void SaveServices::ShowQuitNotice(const std::string& text) {
    if (s_quitNotice) {
        s_quitNotice(text);
        return;
    }
    engine::Log::Error("{}", text);
    engine::Application::Quit();
}

void SaveServices::InstallStartupPreparation(std::function<void()> prepareAll) {
    s_prepareAll = std::move(prepareAll);
}

void SaveServices::PrepareStartupViews() {
    if (s_prepareAll) {
        s_prepareAll();
    }
}

}  // namespace framework
