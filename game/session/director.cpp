/*
 * Runs the game's frame work and its conversation with the primary server. InitializeDirector
 * creates the requests, asks the platform for country and push token, and starts SignUp, which
 * waits a while for both, posts them, and on success may store an id, start the offerwall and ask
 * about automatic rewards. Those rewards are then redeemed one by one through Coupon. Separately,
 * LateUpdate ticks the models and handles the back key once the save is loaded, while FixedUpdate
 * waits for the server clock. Feature code is reached through the shared hooks table.
 */
#include "game/session/director.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/device_info.h"
#include "engine/routines/waits.h"
#include "engine/runtime/main_thread.h"
#include "engine/ui/input.h"
#include "framework/native/zr_util.h"
#include "framework/request/post_parameter.h"
#include "framework/savepage/data_manager_core.h"
#include "framework/session/cloud_save_manager.h"
#include "framework/session/session_post.h"
#include "framework/session/sub_server.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/core/common_status.h"
#include "game/ports/dialog_port.h"
#include "game/ports/main_menu_port.h"
#include "game/ports/popup_port.h"
#include "game/ports/screen_port.h"

namespace game {
namespace {

constexpr float kModelDeltaLimit = 1.0f / 30.0f;

// Returns a maker instead of a request, so the parameters and Director::Server are read when the
// maker runs. Path and fill are captured by value because the maker can outlive the arguments.
framework::LazyRequest::RequestMaker PostTo(const std::string& path,
                                            std::function<void(framework::PostParameter&)> fill = {}) {
    return [path, fill] {
        framework::PostParameter param;
        if (fill) {
            fill(param);
        }
        return param.MakeRequest(Director::Server + path);
    };
}

}  // namespace

std::string Director::Server = Director::DefaultServer();

std::string Director::DefaultServer() {
    const char* configured = std::getenv("HEROTOWN_PRIMARY_SERVER_URL");
    // A variable that is set but empty counts as unset and gives the local address.
    return configured != nullptr && *configured != '\0' ? configured : "http://127.0.0.1:8737";
}

DirectorHooks& Director::Hooks() {
    // Built on first use, so features can install entries before a director exists and whatever
    // the order of static initialisation.
    static DirectorHooks hooks;
    return hooks;
}

void Director::InitializeDirector() {
    DirectorBase::InitializeDirector();
    m_signUpRequested = false;
    HasPushToken = false;
    m_couponRequest = std::make_unique<framework::LazyRequest>(this, 0, false);
    // The two automatic reward requests are static but bound to this director. Until they exist,
    // CheckHasAutoReward returns without calling its callback, while TakeAutoRewards still calls
    // its own.
    hasAutoRewardRequest = std::make_unique<framework::LazyRequest>(this, 5, true);
    getAutoRewardRequest = std::make_unique<framework::LazyRequest>(this, 5, true);
    LoadLocale();
    DirectorHooks& hooks = Hooks();
    if (framework::Util::HasUniqueID()) {
        hooks.setAnalyticsUserId(framework::Util::GetUniqueID());
    }
    hooks.setAnalyticsUserProperty(
        "language", std::string(engine::DeviceInfo::LanguageName(engine::DeviceInfo::Language())));
    engine::Ref<Director> self(this);
    // The plug-in answers on its own thread; the value is stored on the main thread.
    framework::ZrUtil::GetPushToken([self](std::string token) {
        engine::MainThread::Post([self, token] {
            if (self) {
                self->HasPushToken = true;
                self->PushToken = token;
            }
        });
    });
    StartRoutine(SignUp());
}

void Director::LoadLocale() {
    // Cleared first because SignUp takes an empty locale to mean that the answer is still to come.
    CurLocale = "";
    framework::ZrUtil::GetCountry(
        [](std::string country) { engine::MainThread::Post([country] { CurLocale = country; }); });
}

engine::Routine Director::SignUp() {
    // The clock starts before the check-in wait, which has no limit itself but uses up the time of
    // the later ones. If check-in takes 6 s, both token loops are skipped (6 is not below 5) and
    // the sign-up goes out with whatever token and country are there.
    double t0 = engine::Time::RealtimeSinceStartup();
    auto waited = [t0] { return engine::Time::RealtimeSinceStartup() - t0; };
    if (framework::CloudSaveManager::CanUseCloud()) {
        while (!framework::SubServer::IsCheckedIn) {
            co_await engine::NextFrame{};
        }
    }
    if (framework::Util::HasUniqueID()) {
        while (!HasPushToken && waited() < kSignUpWait) {
            co_await engine::NextFrame{};
        }
    }
    while ((!HasPushToken || CurLocale.empty()) && waited() < kSignUpWait) {
        co_await engine::NextFrame{};
    }
    engine::Ref<Director> self(this);
    m_signUpRequest = std::make_unique<framework::LazyRequest>(this, 10, true);
    m_signUpRequest->TryRequest(
        [self] {
            framework::PostParameter param;
            param.addValue("token", self ? self->PushToken : std::string());
            param.addValue("country", self ? self->locale() : std::string());
            if (self) {
                // Set when the post is built, not when it is answered. A token that comes through
                // GcmTokenCallback after this starts another sign-up, since this post can no
                // longer carry it.
                self->m_signUpRequested = true;
            }
            return param.MakeRequest(Server + "/sign/sign");
        },
        [](framework::LazyRequest::Answer json, framework::LazyRequest::Result result) {
            if (result != framework::LazyRequest::Result::Success || !json) {
                return;
            }
            DirectorHooks& hooks = Hooks();
            // A device that already has an id keeps it; the server's uuid is taken only when there
            // is none.
            if (!framework::Util::HasUniqueID() && json->HasKey("uuid")) {
                CommonStatus::SetUUID(json->GetString("uuid"));
                if (framework::Util::HasUniqueID()) {
                    hooks.setAnalyticsUserId(framework::Util::GetUniqueID());
                }
            }
            // Asked again because SetUUID may just have supplied the id.
            if (framework::Util::HasUniqueID()) {
                hooks.startOfferwall();
            }
            CheckHasAutoReward(nullptr);
        });
}

void Director::GcmTokenCallback(const std::string& token) {
    // The token addresses this device's pushes: the log says only whether one came.
    engine::Log::Info("GCM Token Request Result : {}", token.empty() ? "none" : "received");
    HasPushToken = true;
    PushToken = token;
    // Before the first post the stored token is enough, as the sign-up still reads it when it
    // builds its parameters.
    if (m_signUpRequested) {
        StartRoutine(SignUp());
    }
}

void Director::GCMReceived(const std::string&) {
    // The push text is ignored; it only prompts a fresh question to the server, whose answer sets
    // the menu's mark.
    CheckHasAutoReward([](bool waiting) { MainMenuPort::Current().SetAutoRewardVisible(waiting); });
}

void Director::CheckHasAutoReward(std::function<void(bool)> callback) {
    if (!hasAutoRewardRequest) {
        return;
    }
    hasAutoRewardRequest->TryRequest(
        PostTo("/sign/hasautoreward"),
        [callback](framework::LazyRequest::Answer json, framework::LazyRequest::Result result) {
            // Only a successful answer with hasReward equal to 1 gives true, so a failed request
            // also clears an earlier true.
            hasAutoReward =
                result == framework::LazyRequest::Result::Success && json && json->GetInt32("hasReward") == 1;
            if (callback) {
                callback(hasAutoReward);
            }
        });
}

void Director::TakeAutoRewards(std::function<void()> callback) {
    // A request that cannot start (no director yet, or one still running) ends at once, so the
    // caller's busy overlay never waits for an answer that will not come.
    const auto refused = [&callback] {
        if (callback) {
            callback();
        }
    };
    if (!getAutoRewardRequest) {
        refused();
        return;
    }
    const bool started = getAutoRewardRequest->TryRequest(
        // Taking hands the rewards out: the server asks for this device's session.
        [] {
            framework::PostParameter param;
            return framework::MakeSessionPost(Director::Server + "/sign/autoreward", param);
        },
        [callback](framework::LazyRequest::Answer json, framework::LazyRequest::Result result) {
            std::shared_ptr<const framework::ZrJson::List> rewards =
                result == framework::LazyRequest::Result::Success && json ? json->GetList("rewards")
                                                                          : nullptr;
            // Looked up when the answer arrives, since the static request's callback holds no
            // director of its own.
            auto* director = dynamic_cast<Director*>(DirectorBase::Instance());
            if (rewards && director != nullptr) {
                // Goes from the last reward to the first, sending each as a coupon number. The
                // caller's callback below is not tied to the coupon answers.
                for (auto it = rewards->rbegin(); it != rewards->rend(); ++it) {
                    director->Coupon(framework::ZrJson::ToString(*it), [](framework::ZrJson answer) {
                        DialogPort::Current().ShowCouponResult(Hooks().applyCoupon(answer));
                    });
                }
                // Cleared only when a reward list came and a director was there to redeem it;
                // after a failed answer the flag stays as it was.
                hasAutoReward = false;
            }
            if (callback) {
                callback();
            }
        });
    // The answer lambda took its own copy of callback, so the original is still intact for refused
    // to call.
    if (!started) {
        refused();
    }
}

void Director::Coupon(std::string number, CouponCallback callback) {
    // Codes are sent in upper case, so "ab12" goes out as "AB12". The unsigned char parameter
    // matters because toupper is undefined for negative char values.
    std::transform(number.begin(), number.end(), number.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    m_couponRequest->ForceRequest(
        // A coupon pays once per player: the server redeems it in this device's session.
        [number] {
            framework::PostParameter param;
            param.addValue("CouponCode", number);
            return framework::MakeSessionPost(Director::Server + "/sign/coupon", param);
        },
        [callback](framework::LazyRequest::Answer json, framework::LazyRequest::Result result) {
            // On failure the callback is not called, so a caller can't use it to learn that the
            // request has ended.
            if (json && result == framework::LazyRequest::Result::Success && callback) {
                callback(*json);
            }
        });
}

void Director::LateUpdate() {
    framework::DataManagerCore* data = framework::DataManagerCore::Current();
    // Until loading completes, neither play time nor model ticks touch the record, and the back
    // key, which can lead to a save, is not handled.
    if (data == nullptr || !data->IsLoadCompleted()) {
        return;
    }
    TickModels();
    if (engine::Input::BackKeyReleased()) {
        BackKey();
    }
}

void Director::TickModels() {
    CommonStatus& status = CommonStatus::Instance();
    status.AddPlayTime(engine::Time::UnscaledDeltaTime());
    status.AddScaledPlayTime(engine::Time::DeltaTime());
    // A 0.1 s frame advances the models by only about 0.033 s, while the play times above get the
    // unclamped values.
    float delta = std::min(engine::Time::DeltaTime(), kModelDeltaLimit);
    DirectorHooks& hooks = Hooks();
    constexpr int32_t kPurchaseStore = 4;
    // Hero production stands still in tutorial states below 4. With no tutorial installed the hook
    // gives 6, so it runs.
    if (hooks.tutorialState() >= kPurchaseStore) {
        hooks.heroGeneratorAddTime(delta);
    }
    hooks.buffTick(delta);
    hooks.macroSpendTime(delta);
    hooks.captainUpdate(delta);
    hooks.dungeonDecoUpdate(delta);
    // The reset comes after this frame's delta was read, so the movements below still use the same
    // delta as the other models. The counter rises once for each tick that finds a raised scale;
    // scales of 1 or less are left alone.
    if (engine::Time::TimeScale() > 1.0f) {
        status.TimeScaleModified.Add(1);
        engine::Time::SetTimeScale(1.0f);
    }
    hooks.parallelMovements(delta);
}

void Director::BackKey() {
    // The order of the tests matters: CloseTopmostOnBackKey acts as well as answers, so it is
    // reached only on the dungeon screen, and a press that closed a popup goes no further to the
    // exit question.
    if (ScreenPort::Current().CurrentScreen() != ScreenStage::Dungeon ||
        PopupPort::Current().CloseTopmostOnBackKey() || !Hooks().tutorialFinished()) {
        return;
    }
    DialogPort::Current().AskYesOrNo(
        framework::TextManager::Get("AskReallyWantExit"),
        [] {
            // The save comes before Quit; with no data manager the game quits without one.
            if (framework::DataManagerCore* data = framework::DataManagerCore::Current()) {
                data->SaveData(false);
            }
            framework::ZrUtil::Quit();
        },
        nullptr);
}

void Director::FixedUpdate() {
    framework::SubServer* session =
        framework::SubServer::HasInstance() ? framework::SubServer::Instance() : nullptr;
    if (session == nullptr || session->Time() == nullptr) {
        return;
    }
    DirectorHooks& hooks = Hooks();
    hooks.freeGenerateUpdateAllTime(engine::Time::UnscaledDeltaTime());
    // The cast drops the fraction, so 125 s gives 2. The same minute is passed at many steps in a
    // row, and the receiver has to tell a new one from a repeat.
    hooks.playMinutes(static_cast<int32_t>(engine::Time::RealtimeSinceStartup() / 60.0));
    hooks.hardTowerUpdateKey();
}

void Director::OnApplicationPause(bool pause) {
    Hooks().storeUpgradeBattlePause(pause);
}

}  // namespace game
