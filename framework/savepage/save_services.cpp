/*
 * Holds the installed services as plain pointers it does not own, and the view hooks in one object
 * that all callers share.
 */
#include "framework/savepage/save_services.h"

#include "engine/core/log.h"
#include "engine/runtime/application.h"

namespace framework {
namespace {

ICheckInService* s_checkIn = nullptr;
ICloudSaveService* s_cloud = nullptr;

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

SaveServices::ViewHooks& SaveServices::Views() {
    // Built at the first call, so a hook can be installed during static initialisation whatever
    // the order of the files.
    static ViewHooks hooks;
    return hooks;
}

void SaveServices::ShowQuitNotice(const std::string& text) {
    if (Views().quitNotice.IsInstalled()) {
        Views().quitNotice(text);
        // With a notice installed, ending the app is left to that notice.
        return;
    }
    engine::Log::Error("{}", text);
    engine::Application::Quit();
}

}  // namespace framework
