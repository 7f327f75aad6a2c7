#include "framework/session/sub_server.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/http/http_client.h"
#include "engine/platform/device_info.h"
#include "engine/platform/preferences.h"
#include "framework/context/request_context.h"
#include "framework/native/zr_util.h"
#include "framework/report/webhook_reporter.h"
#include "framework/request/post_parameter.h"
#include "framework/save/resource_log_set.h"
#include "framework/session/session_post.h"
#include "framework/util/util.h"

namespace framework {
namespace {

std::string RankingLocale(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::Korean:
            return "KR";
        case engine::SystemLanguage::Japanese:
            return "JP";
        case engine::SystemLanguage::Chinese:
        case engine::SystemLanguage::ChineseSimplified:
        case engine::SystemLanguage::ChineseTraditional:
            return "CN";
        default:
            return "EN";
    }
}

int64_t LocalTicks() {
    return Util::GetTickCount() * 10000;
}

}  // namespace

std::string SubServer::ServerURL = SubServer::DefaultServerURL();

std::string SubServer::DefaultServerURL() {
    const char* configured = std::getenv("HEROTOWN_SESSION_SERVER_URL");
    return configured != nullptr && *configured != '\0' ? configured : "http://127.0.0.1:8737";
}

SubServerHooks& SubServer::Hooks() {
    static SubServerHooks hooks;
    return hooks;
}

std::string SubServer::URL(const std::string& api) {
    return ServerURL + "/" + api;
}

std::string SubServer::URL(const std::string& api,
                           const std::vector<std::pair<std::string, std::string>>& param) {
    std::string url = URL(api);
    for (size_t i = 0; i < param.size(); ++i) {
        url += i == 0 ? "?" : "&";
        url += param[i].first + "=" + ZrRequest::GetParameter::EscapeURL(param[i].second);
    }
    return url;
}

int32_t SubServer::ActionCount() {
    return static_cast<int32_t>(RequestContext::Current().ActionCount());
}

void SubServer::SetActionCount(int32_t value) {
    Hooks().setActionCount(value);
}

std::string SubServer::Token() {
    return engine::Preferences::GetString(kSessionTokenPreference, "");
}

void SubServer::SetToken(const std::string& token) {
    engine::Preferences::SetString(kSessionTokenPreference, token);
    engine::Preferences::Save();
}

void SubServer::Initialize() {
    IsCheckedIn = false;
    m_signIn = std::make_unique<ZrRequest>(5, true);
    m_setNickName = std::make_unique<LazyRequest>(this, 1800000, true);
    m_ranking = std::make_unique<LazyRequest>(this, 5, true);
    m_statusRequest = std::make_unique<LazyRequest>(this, 0, true);
    m_bAuthorized = false;
    if (!m_localClock) {
        m_localClock = &LocalTicks;
    }
    SessionClock::Register(this);
}

void SubServer::OnDestroy() {
    SessionClock::Unregister(this);
    MonoSingleton<SubServer>::OnDestroy();
}

void SubServer::OnApplicationQuit() {
    SessionClock::Unregister(this);
    MonoSingleton<SubServer>::OnApplicationQuit();
}

std::optional<int32_t> SubServer::TodayNumber() const {
    if (!m_time) {
        return std::nullopt;
    }
    return m_time->YearMonthDayToNumber();
}

std::optional<int64_t> SubServer::CurrentSecond() const {
    if (!m_time) {
        return std::nullopt;
    }
    return m_time->CurrentSecond();
}

void SubServer::SignIn(std::function<void(ActionResult)> handler) {
    if (!m_signIn->CanRequest()) {
        handler(ActionResult::TooFrequent);
        return;
    }
    ZrRequest::GetParameter param;
    param["ranking_locale"] = RankingLocale(engine::DeviceInfo::Language());
    std::string score = Hooks().rankingScoreJson();
    // Escaped here and once more by the query: the server reads it escaped twice.
    param["score"] = ZrRequest::GetParameter::EscapeURL(score);
    param["version"] = engine::DeviceInfo::AppVersion();
    param["related_app"] = RequestContext::Current().RelatedApp();
    engine::Ref<SubServer> self(this);
    m_signIn->Get(URL("sign/"), &param, [self, handler](Answer json, ZrRequest::Result result) {
        if (self) {
            self->HandleSignIn(json, result, handler);
        }
    });
}

void SubServer::TakeServerTime(const ZrJson& json) {
    // Read as 64 bits: epoch seconds outgrow 32 bits in 2038.
    m_time.emplace(json.GetInt64("time"));
}

void SubServer::HandleSignIn(const Answer& json, ZrRequest::Result result,
                             const std::function<void(ActionResult)>& handler) {
    if (!json || result == ZrRequest::Result::Failed) {
        handler(ActionResult::NetworkError);
        return;
    }
    SubServerHooks& hooks = Hooks();
    int32_t code = json->GetInt32("result");
    if (json->HasKey("time")) {
        TakeServerTime(*json);
        hooks.serverTimeArrived();
    }
    if (json->HasKey("nick")) {
        m_nickname = json->GetString("nick");
    }
    if (json->HasKey("logwebhook")) {
        SlackLogURL = json->GetString("logwebhook");
    }
    if (json->HasKey("abuserwebhook")) {
        SlackAbuserURL = json->GetString("abuserwebhook");
    }
    hooks.setRaidSwitch(json->GetInt32("raid") == 1);
    if (auto notice = json->GetList("notice")) {
        NoticeBoard = notice;
    }
    m_bSignFinished = true;
    hooks.rankingAnswer(*json);
    hooks.startPeriodicPostRank(*this);
    ValidSign = json->GetInt32("sign") == 0;

    if (code == 0) {
        m_bAuthorized = true;
        if (json->HasKey("token")) {
            SetToken(json->GetString("token"));
        }
        if (json->HasKey("action_count")) {
            SetActionCount(json->GetInt32("action_count"));
        }
        ConfirmZrToken(json, nullptr);
        if (json->HasKey("mission")) {
            GuideMissionEnabled = json->GetInt32("mission") == 1;
        }
        handler(ActionResult::Success);
        return;
    }
    m_bAuthorized = false;
    switch (code) {
        case -2:
            m_bAuthorized = true;
            hooks.countActionCountMismatch();
            handler(ActionResult::ACMissmatch);
            return;
        case -4:
            m_bAuthorized = true;
            handler(ActionResult::TokenMissmatch);
            return;
        case -6:
            handler(ActionResult::ClientUpdateForce);
            return;
        case -7: {
            engine::Ref<SubServer> self(this);
            handler(ActionResult::ClientUpdateSoft);
            if (self) {
                self->m_bAuthorized = true;
            }
            return;
        }
        case -10:
            handler(ActionResult::Blocked);
            return;
        case -20:
            handler(ActionResult::ServerMaintain);
            return;
        default:
            // -1 and any value the session does not know: a failure the loader can act on.
            handler(ActionResult::Unknown);
            return;
    }
}

void SubServer::OnApplicationPause(bool pause) {
    engine::Log::Info("[SubServer] OnApplicationPause : {}", pause ? "True" : "False");
    int64_t now = m_localClock ? m_localClock() : LocalTicks();
    if (pause) {
        m_statusReqTiming = now;
        return;
    }
    if (!m_bSignFinished) {
        return;
    }
    int64_t elapsed = now - m_statusReqTiming;
    engine::Log::Info("[SubServer] {} seconds since the pause", elapsed / 10000000);
    if (elapsed < kStatusRefreshTicks) {
        return;
    }
    RefreshStatus();
}

void SubServer::RefreshStatus() {
    engine::Ref<SubServer> self(this);
    std::string url = URL("sign/status");
    m_statusRequest->TryRequest(
        [url] {
            engine::HttpRequest request;
            request.url = url;
            return engine::HttpClient::Shared().Send(std::move(request));
        },
        [self](LazyRequest::Answer json, LazyRequest::Result result) {
            if (self && result == LazyRequest::Result::Success && json && json->HasKey("time")) {
                self->TakeServerTime(*json);
                engine::Log::Info("[SubServer] time refreshed");
            }
        });
}

void SubServer::SetNickName(const std::string& nickname, std::function<void(bool)> cb) {
    auto finish = [cb](bool success) {
        if (cb) {
            cb(success);
        }
        SetLoadingPopup(false);
    };
    if (!m_bAuthorized) {
        finish(false);
        return;
    }
    SetLoadingPopup(true);
    engine::Ref<SubServer> self(this);
    std::string url = URL("profiles/nick");
    bool tried = m_setNickName->TryRequest(
        [url, nickname] {
            PostParameter param;
            param.addValue("nick", nickname);
            return MakeSessionPost(url, param);
        },
        [self, nickname, finish](LazyRequest::Answer json, LazyRequest::Result result) {
            bool success = result == LazyRequest::Result::Success && json && json->GetInt32("result") == 0;
            if (success && self) {
                self->m_nickname = nickname;
            }
            finish(success);
        });
    if (!tried) {
        finish(false);
    }
}

void SubServer::PostRanking(const std::string& type,
                            const std::vector<std::pair<std::string, int64_t>>& scores,
                            std::function<void(const ZrJson&)> handler) {
    if (!m_bAuthorized) {
        return;
    }
    std::string url = URL("ranking/");
    m_ranking->TryRequest(
        [url, type, scores] {
            PostParameter param;
            param.addValue("type", type);
            param.addValue("score", [&scores](JsonWriter& writer) {
                writer.WriteStartObject();
                for (const auto& [name, value] : scores) {
                    writer.WritePropertyName(name);
                    writer.WriteValue(value);
                }
                writer.WriteEndObject();
            });
            return MakeSessionPost(url, param);
        },
        [handler](LazyRequest::Answer json, LazyRequest::Result) {
            if (json && json->GetInt32("result") == 0 && handler) {
                handler(*json);
            }
        });
}

void SubServer::SetLoadingPopup(bool visible) {
    Hooks().loadingNotice(visible);
}

void SubServer::ActionCountMissMatch() {
    Slack::PushAbusing("ActionCount Missmatch");
}

std::map<std::string, std::string> SubServer::makeDefaultParameter() {
    // The session token is left out: this summary goes to chat channels.
    const RequestContext& context = RequestContext::Current();
    return {
        {"uuid", Util::GetUniqueID()},
        {"action_count", std::to_string(context.ActionCount())},
        {"code", ZrRequest::GetParameter::EscapeURL(ZrUtil::GetCode())},
        {"purchase_count", std::to_string(context.PurchaseCount())},
        {"version", engine::DeviceInfo::AppVersion()},
        {"package", engine::DeviceInfo::PackageId()},
        {"related_app", context.RelatedApp()},
        {"os", "and"},
    };
}

void SubServer::addResourceInfo(std::map<std::string, std::string>& param) {
    auto amount = [](int type) {
        const ResourceLogSet* set = RequestContext::Current().TargetResource(type);
        return std::to_string(set != nullptr ? set->Value() : int64_t{0});
    };
    param["gold"] = amount(0);
    param["soulstone"] = amount(2);
    param["gem"] = amount(1);
}

}  // namespace framework
