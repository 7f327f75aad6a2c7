#pragma once
// A private place for one test's save page: the preferences and the persistent data folder live
// in a fresh temporary folder, and a scripted check-in service stands in for the session server.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/preferences.h"
#include "framework/json/zr_json.h"
#include "framework/savepage/save_services.h"
#include "framework/text/text_manager.h"
#include "tests/support/scoped_env.h"
#include "tests/support/script_table.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

// Answers each check-in at once with the scripted reply, or never when told to hang.
class ScriptedCheckIn : public framework::ICheckInService {
public:
    void CheckIn(bool hasSaveFile, ReplyHandler onReply, FinishHandler onFinished) override {
        ++calls;
        lastHasSaveFile = hasSaveFile;
        if (hang) {
            pendingFinish = std::move(onFinished);
            return;
        }
        std::string reply = replies.empty() ? std::string(R"({"result":0})") : replies.front();
        if (!replies.empty()) {
            replies.erase(replies.begin());
        }
        onReply(framework::ZrJson::ParseJson(reply));
        onFinished(succeed);
    }
    void SetActionCount(int32_t value) override { actionCount = value; }
    void SetToken(const std::string& value) override { token = value; }

    std::vector<std::string> replies;
    bool succeed = true;
    bool hang = false;
    int calls = 0;
    bool lastHasSaveFile = false;
    std::optional<int32_t> actionCount;
    std::string token;
    FinishHandler pendingFinish;
};

class SaveTestEnv {
public:
    SaveTestEnv() {
        engine::Preferences::Open(PrefsFile());
        engine::Preferences::DeleteAll();
        auto texts = testsupport::ScriptTable({{"NetworkError", {"n", "Network error", "n", "n", "n"}}});
        framework::TextManager::Instance().Reset(
            [texts](const std::string&) -> std::optional<std::vector<uint8_t>> { return texts; });
        framework::SaveServices::InstallCheckIn(&checkIn);
        quitNotice = framework::SaveServices::Views().quitNotice.Install(
            [this](const std::string& text) { quitNotices.push_back(text); });
    }
    ~SaveTestEnv() {
        framework::SaveServices::InstallCheckIn(nullptr);
        framework::SaveServices::InstallCloud(nullptr);
        engine::Preferences::Close();
    }
    SaveTestEnv(const SaveTestEnv&) = delete;
    SaveTestEnv& operator=(const SaveTestEnv&) = delete;

    std::filesystem::path PrefsFile() const { return folder.Path() / "prefs.json"; }
    // Drops the preferences held in memory and reads them back from the file, as a restart does.
    void ReopenPreferences() { engine::Preferences::Open(PrefsFile()); }

    TempFolder folder;
    ScopedEnv dataHome{"HEROTOWN_DATA_HOME", folder.Path().string()};
    ScopedEnv configHome{"HEROTOWN_CONFIG_HOME", (folder.Path() / "config").string()};
    ScriptedCheckIn checkIn;
    std::vector<std::string> quitNotices;
    framework::HookHandle quitNotice;
};

}  // namespace testing_support
