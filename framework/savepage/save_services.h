#pragma once
// The outside services the data manager calls while it loads and saves the page: the server
// session's check-in, the cloud copy of the page and the notice that ends the app after a network
// failure. The session and the views install them at start-up; until then each reads as absent.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/hooks/hook.h"
#include "framework/json/zr_json.h"
#include "framework/savepage/cloud_save_result.h"

namespace framework {

class ICheckInService {
public:
    using ReplyHandler = std::function<void(std::shared_ptr<const ZrJson>)>;
    using FinishHandler = std::function<void(bool)>;

    virtual ~ICheckInService() = default;
    // Checks the device in with the session server. onReply receives the answer (none when there
    // was none); onFinished then gets false only when the request itself failed. Both run on the
    // main thread.
    virtual void CheckIn(bool hasSaveFile, ReplyHandler onReply, FinishHandler onFinished) = 0;
    // The session's action count and token, as a check-in answer brings them.
    virtual void SetActionCount(int32_t actionCount) = 0;
    virtual void SetToken(const std::string& token) = 0;
};

class ICloudSaveService {
public:
    using LoadHandler = std::function<void(CloudSaveResult, std::vector<uint8_t>)>;
    using SaveHandler = std::function<void(CloudSaveResult)>;

    virtual ~ICloudSaveService() = default;
    virtual bool CanUseCloud() = 0;
    // Downloads the cloud copy; the handler gets LoadSuccess with the page bytes, or a failure.
    virtual void LoadRequest(LoadHandler handler) = 0;
    // Uploads a page; the handler gets the outcome.
    virtual void SaveRequest(std::vector<uint8_t> data, SaveHandler handler) = 0;
};

class SaveServices {
public:
    // The caller keeps an installed service alive while it is installed; nullptr removes it.
    static void InstallCheckIn(ICheckInService* service);
    static ICheckInService* CheckIn();
    static void InstallCloud(ICloudSaveService* service);
    static ICloudSaveService* Cloud();

    struct ViewHooks {
        // Shows a text in a notice whose closing quits the app.
        Hook<void(const std::string&)> quitNotice;
        // Runs the start-up views' preparation once the models have loaded.
        Hook<void()> prepareStartupViews;
    };
    // Where the game installs the views' entries.
    static ViewHooks& Views();

    // The quit notice; with none installed the text is logged as an error and the app is asked
    // to quit.
    static void ShowQuitNotice(const std::string& text);
    static void PrepareStartupViews() { Views().prepareStartupViews(); }
};

}  // namespace framework
