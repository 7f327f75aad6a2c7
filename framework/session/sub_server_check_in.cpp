// The check-in of the save page and the confirmation of one-time action tokens.

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/routines/jobs.h"
#include "framework/native/zr_util.h"
#include "framework/session/cloud_save_manager.h"
#include "framework/session/save_date_text.h"
#include "framework/session/sub_server.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"

namespace framework {
namespace {

SubServer::Answer NothingToTake() {
    return std::make_shared<const ZrJson>(ZrJson::Map{{"result", ZrJsonValue{int32_t{0}}}});
}

int64_t LocalPlayTime() {
    return SubServer::Hooks().totalPlayTimeInSecond();
}

// Waits on a worker for the device code, at most `seconds`.
bool WaitForDeviceCode(float seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!ZrUtil::Initialized()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string OverwriteQuestion(const std::string& date, int64_t local, int64_t server) {
    try {
        return TextManager::Get("AskSaveDataOverwrite", {date, local, server});
    } catch (const std::exception& error) {
        engine::Log::Error("[SubServer] Check In : {}", error.what());
        return date;
    }
}

engine::Task<bool> AskOverwrite(const std::string& text) {
    SubServerHooks& hooks = SubServer::Hooks();
    if (!hooks.askOverwrite.IsInstalled()) {
        co_return false;
    }
    engine::TaskCompletion<bool> choice;
    hooks.askOverwrite(text, [choice](bool confirmed) mutable { choice.SetResult(confirmed); });
    engine::Task<bool> chosen = choice.GetTask();
    co_return co_await std::move(chosen);
}

}  // namespace

engine::Task<bool> SubServer::CheckIn(bool hasSaveFile, std::function<void(Answer)> cb) {
    auto give = [&cb](const Answer& json) {
        if (cb) {
            cb(json);
        }
    };
    if (!CloudSaveManager::CanUseCloud()) {
        give(NothingToTake());
        IsCheckedIn = true;
        co_return true;
    }
    // Everything awaited below is named first: g++ 12 may destroy temporaries of a co_await
    // expression twice.
    // Waited for on a worker only while the device code has not arrived; once it is there the
    // check-in goes on at once, without a frame's hop back to the main thread.
    bool codeArrived = ZrUtil::Initialized();
    if (!codeArrived) {
        float bound = DeviceCodeWaitSeconds;
        std::function<bool()> waitJob = [bound] { return WaitForDeviceCode(bound); };
        engine::Task<bool> waiting = engine::Jobs::Run(waitJob);
        codeArrived = co_await std::move(waiting);
    }
    if (!codeArrived) {
        engine::Log::Warning("[SubServer] Check In : the device code did not arrive; checking in without it");
    }
    engine::Log::Info("[SubServer] Check In : Start CheckIn");
    ZrRequest::GetParameter param;
    param["access_id"] = CloudSaveManager::GetAccessId();
    param["playtime"] = std::to_string(LocalPlayTime());
    CloudSaveManager::AddAccountProof(param);
    // The session token goes in the request's header with the defaults, never in the query.
    const std::string url = URL("sign/checkin");
    engine::Task<Answer> request = ZrRequest::Get(url, &param);
    Answer json = co_await std::move(request);
    if (!json) {
        give(NothingToTake());
        IsCheckedIn = true;
        co_return false;
    }
    if (json->GetInt32("result") == 1) {
        engine::Log::Info("Check In : Save Data Loaded");
    }
    bool taken = false;
    if (json->HasKey("date")) {
        int64_t serverPlayTime = json->GetInt64("playtime");
        int64_t localPlayTime = LocalPlayTime();
        if (localPlayTime < serverPlayTime) {
            bool english = LocaleManager::CurrentLanguage() == SupportedLanguages::English;
            SaveDataWarningDate = SaveDateText(json->GetInt64("savedate"), english);
            if (hasSaveFile) {
                std::string text = OverwriteQuestion(SaveDataWarningDate, localPlayTime, serverPlayTime);
                engine::Task<bool> question = AskOverwrite(text);
                taken = co_await std::move(question);
            } else {
                taken = true;
            }
            if (taken) {
                give(json);
            }
        }
        SaveDataWarning = LocalPlayTime() < serverPlayTime;
        if (SaveDataWarning) {
            SaveDataWarningPlayTime = serverPlayTime;
        }
    }
    if (!taken) {
        handleCheckinResponseForNotOverwrite(*json);
    }
    engine::Log::Info("[SubServer] Check In : CheckIn Finished");
    engine::Task<void> confirmation = ConfirmZrToken(json, {});
    co_await std::move(confirmation);
    IsCheckedIn = true;
    co_return true;
}

void SubServer::handleCheckinResponseForNotOverwrite(const ZrJson& resp) {
    if (resp.HasKey("action_count")) {
        SetActionCount(resp.GetInt32("action_count"));
    }
    if (resp.HasKey("token")) {
        SetToken(resp.GetString("token"));
    }
}

engine::Task<void> SubServer::ConfirmZrToken(Answer json,
                                             std::function<void(ZrRequest::Result)> finishedCallback) {
    if (!json || !json->HasKey("zrtoken")) {
        co_return;
    }
    ZrRequest::PostParameter param;
    param.AddValue("zrtoken", json->GetString("zrtoken"));
    if (json->HasKey("uuid")) {
        param.AddValue("uuid", json->GetString("uuid"));
    }
    ZrRequest channel(1, true);
    ZrRequest::Result outcome = ZrRequest::Result::Failed;
    const std::string url = URL("profiles/action");
    ZrRequest::Callback record = [&outcome](ZrRequest::Answer, ZrRequest::Result result) {
        outcome = result;
    };
    engine::Task<void> posted = channel.Post(url, param, record);
    co_await std::move(posted);
    if (finishedCallback) {
        finishedCallback(outcome);
    }
}

}  // namespace framework
