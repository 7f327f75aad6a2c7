/*
 * Loading runs as two routines joined by flags that LateUpdate polls each frame. Start launches
 * SignIn, and the server's answer comes back through SubServerSignIn, which sets m_signFinished on
 * success, or once a notice that lets loading go on is closed. LateUpdate sees that flag and
 * starts Entrance. A recorded failure ends LateUpdate's work for good, so Entrance does not start
 * after one. The outcomes that block, open the store page or quit leave m_signFinished false,
 * which keeps the loading screen up.
 */
#include "screens/loading/main_scene_loading.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routines/waits.h"
#include "engine/scene/game_object.h"
#include "framework/native/web_opener.h"
#include "framework/savepage/data_manager_core.h"
#include "framework/savepage/model_loader.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/core/sound_manager.h"
#include "game/ports/dialog_port.h"
#include "game/ports/main_menu_port.h"
#include "game/ports/screen_port.h"
#include "game/ports/startup_port.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "screens/loading/sign_in_reaction.h"
#include "ui/popup/loading_notification_popup.h"
#include "ui/popup/notice_popup.h"
#include "ui/popup/popup_manager.h"
#include "ui/widgets/startup_object.h"

namespace screens {

namespace {

using Then = SignInReaction::Then;

// While there is no data manager yet this is false, so SignIn keeps waiting instead of failing.
bool DataLoaded() {
    framework::DataManagerCore* data = framework::DataManagerCore::Current();
    return data != nullptr && data->IsLoadCompleted();
}

std::optional<std::string> LoadFailure() {
    framework::DataManagerCore* data = framework::DataManagerCore::Current();
    return data != nullptr ? data->LoadFailure() : std::nullopt;
}

// Falls back to the key itself, so that a missing text still leaves something to show or log and
// does not break off the notice.
std::string TextOf(const char* key) {
    try {
        return framework::TextManager::Get(key);
    } catch (const std::exception& missing) {
        engine::Log::Error("{}", missing.what());
        return key;
    }
}

}  // namespace

// A progress of 0 or 1 reads 0%, 58 reads 57% and 101 reads 100%.
std::string MainSceneLoading::ProgressText(int32_t progress) {
    return "Loading..." + std::to_string(std::max(progress - 1, 0)) + "%";
}

void MainSceneLoading::Start() {
    if (Stuffs) {
        Stuffs->SetActive(true);
    }
    m_bFinished = false;
    StartRoutine(SignIn());
}

void MainSceneLoading::SetLabel(const std::string& text) {
    if (Progress) {
        Progress->SetText(text);
    }
}

void MainSceneLoading::LateUpdate() {
    if (m_bFinished || m_failure) {
        return;
    }
    // Looked at before m_signFinished: if a failure and the sign-in's answer are both there in one
    // frame, the failure wins and Entrance stays unstarted.
    if (std::optional<std::string> failure = LoadFailure()) {
        // The data manager's notice quits; until then the label says why loading stopped.
        m_failure = std::move(failure);
        SetLabel(*m_failure);
        return;
    }
    SetLabel(ProgressText(framework::ModelLoader::Progress()));
    if (m_signFinished) {
        // Set before the routine starts, so the next LateUpdate returns at the top and Entrance
        // runs once only.
        m_bFinished = true;
        StartRoutine(Entrance());
    }
}

engine::Routine MainSceneLoading::SignIn() {
    co_await engine::WaitUntil{[] { return DataLoaded(); }};
    co_await engine::WaitUntil{[] { return framework::Util::HasUniqueID(); }};
    // The answer may come after this object is gone; the callback then finds the reference empty
    // and does nothing.
    engine::Ref<MainSceneLoading> self(this);
    framework::SubServer::Instance()->SignIn([self](ActionResult result) {
        if (self) {
            self->SubServerSignIn(result);
        }
    });
}

// If no popup can be shown, the callback runs at once, as if the player had closed the notice.
// Without that, an outcome that lets loading go on would leave it waiting forever. On the quitting
// path the callback is not called.
void MainSceneLoading::Notice(const char* key, bool closeApp, std::function<void()> callback) {
    if (ui::PopupManager::Instance() != nullptr &&
        ui::LoadingNotificationPopup::Show(key, closeApp, callback) != nullptr) {
        return;
    }
    // No popups (headless): a notice that quits still quits, the others are only logged.
    if (closeApp) {
        game::DialogPort::Current().ShowQuitNotice(TextOf(key));
        return;
    }
    engine::Log::Warning("main scene loading: {}", TextOf(key));
    if (callback) {
        callback();
    }
}

void MainSceneLoading::NetworkNotice() {
    // The player learns which server was tried and how the local one starts.
    const std::string address = framework::SubServer::ServerURL;
    engine::Log::Warning("main scene loading: no answer from the session server at {}", address);
    std::string text = TextOf("NetworkError");
    // The server line is optional: if its text is missing, the notice still shows the general
    // network error.
    try {
        text += "\n" + framework::TextManager::Get("NetworkErrorServer", address);
    } catch (const std::exception& missing) {
        engine::Log::Error("{}", missing.what());
    }
    if (ui::PopupManager::Instance() != nullptr &&
        ui::LoadingNotificationPopup::ShowText(text, true, nullptr) != nullptr) {
        return;
    }
    game::DialogPort::Current().ShowQuitNotice(text);
}

void MainSceneLoading::SubServerSignIn(ActionResult result) {
    m_result = result;
    if (result == ActionResult::Success) {
        m_signFinished = true;
        return;
    }
    engine::Log::Info("main scene loading: the session sign-in answered {}", ResultName(result));
    const SignInReaction reaction = ReactionTo(result);
    // Time stops before the notice opens; ReactionTo asks for this on a forced update and on
    // server maintenance.
    if (reaction.stopsTime) {
        engine::Time::SetTimeScale(0.0f);
    }
    engine::Ref<MainSceneLoading> self(this);
    switch (reaction.then) {
        case Then::Continue:
            Notice(reaction.notice, false, [self] {
                if (self) {
                    self->m_signFinished = true;
                }
            });
            return;
        case Then::Blocked:
            if (ui::PopupManager::Instance() == nullptr ||
                ui::LoadingNotificationPopup::ShowBlocked() == nullptr) {
                engine::Log::Error("main scene loading: {}", TextOf(reaction.notice));
            }
            return;
        case Then::StorePage:
            Notice(reaction.notice, false,
                   [] { framework::WebOpener::OpenURL(framework::WebOpener::StorePageAddress()); });
            return;
        case Then::Quit:
            // Maintenance has its own text. Unknown, NetworkError and TooFrequent share the
            // network notice, which is skipped while another loading notice is already showing.
            if (result == ActionResult::ServerMaintain) {
                Notice(reaction.notice, true, nullptr);
            } else if (!ui::LoadingNotificationPopup::IsShowing()) {
                NetworkNotice();
            }
            return;
    }
}

engine::Routine MainSceneLoading::Entrance() {
    game::SoundManager::Instance().PlayMainBGM();
    // Waits on every start-up view, so a view that is slow to report itself prepared holds the
    // main menu and the tutorial back.
    co_await engine::WaitUntil{[] { return ui::StartupObject::AllPrepared(); }};
    if (game::TutorialModel::Finished()) {
        game::StartupPort::Current().InitCharacterOffer();
        game::MainMenuPort::Current().UpdateInfo();
        if (framework::SubServer::NoticeBoard && ui::PopupManager::Instance() != nullptr) {
            try {
                ui::NoticePopup::Show(*framework::SubServer::NoticeBoard);
                // Cleared only after Show has returned; if Show throws, this line is skipped and
                // the board is kept.
                framework::SubServer::NoticeBoard.reset();
            } catch (const std::exception& failure) {
                // The board stays for a later start; loading goes on.
                engine::Log::Error("main scene loading: the notices could not be shown: {}", failure.what());
            }
        }
    } else {
        game::StartupPort::Current().TutorialLoadFinished();
    }
    game::StartupPort::Current().TestAndStartFirstWorldRewarding();
    engine::Destroy(gameObject());
}

}  // namespace screens
