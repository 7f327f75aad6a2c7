#pragma once
// SubServer: the session with the game's session server. It signs the player in, keeps the
// session token (preference "SubAuthToken") and the server's copy of the action counter, holds
// the server clock and refreshes it after a pause of at least 11 s, carries the switches and
// addresses the sign-in answer delivers, changes the nickname, posts rankings and runs the
// check-in of the save page. A scene singleton; while it exists it is the clock that day
// markers read (SessionClock).
//
// The session token travels in the header X-Session-Token, never in a URL.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/routines/task.h"
#include "framework/json/zr_json.h"
#include "framework/request/lazy_request.h"
#include "framework/request/zr_request.h"
#include "framework/session/sub_server_hooks.h"
#include "framework/singleton/mono_singleton.h"
#include "framework/time/network_time.h"
#include "framework/time/session_clock.h"

namespace framework {

class SubServer : public MonoSingleton<SubServer>, public SessionClock {
public:
    enum class ActionResult {
        Unknown = 0,
        NetworkError = 1,
        TooFrequent = 2,
        Success = 3,
        ACMissmatch = 4,
        TokenMissmatch = 5,
        Blocked = 6,
        ClientUpdateSoft = 7,
        ClientUpdateForce = 8,
        ServerMaintain = 9,
    };
    using Answer = std::shared_ptr<const ZrJson>;

    // Whole seconds of pause after which a resume refreshes the server clock.
    static constexpr int64_t kStatusRefreshTicks = 110000000;

    static inline bool IsCheckedIn = false;
    static inline bool GuideMissionEnabled = true;
    static inline bool SaveDataWarning = false;
    static inline std::string SaveDataWarningDate;
    static inline int64_t SaveDataWarningPlayTime = 0;
    static inline std::shared_ptr<const ZrJson::List> NoticeBoard;
    // The session server's base address: the environment's HEROTOWN_SESSION_SERVER_URL, else
    // the local server.
    static std::string ServerURL;
    static inline std::optional<std::string> SlackLogURL;
    static inline std::optional<std::string> SlackAbuserURL;
    static inline bool ValidSign = false;

    static std::string DefaultServerURL();
    // Where the game installs its entries, one by one.
    static SubServerHooks& Hooks();

    static std::string URL(const std::string& api);
    // Pairs in order, values escaped; keys as they are.
    static std::string URL(const std::string& api,
                           const std::vector<std::pair<std::string, std::string>>& param);

    static int32_t ActionCount();
    static void SetActionCount(int32_t value);
    static std::string Token();
    static void SetToken(const std::string& token);

    const std::optional<std::string>& NickName() const { return m_nickname; }
    NetworkTime* Time() { return m_time ? &*m_time : nullptr; }
    bool IsAuthorized() const { return m_bAuthorized; }
    bool IsSignFinished() const { return m_bSignFinished; }

    void Initialize() override;
    void SignIn(std::function<void(ActionResult)> handler);
    void SetNickName(const std::string& nickname, std::function<void(bool)> cb);
    bool CanChangeNickName() const { return m_setNickName->CanTryRequest(); }
    void PostRanking(const std::string& type, const std::vector<std::pair<std::string, int64_t>>& scores,
                     std::function<void(const ZrJson&)> handler);
    static void SetLoadingPopup(bool visible);
    static void ActionCountMissMatch();

    // The request defaults as a map of texts (for the webhook reporter's summary).
    static std::map<std::string, std::string> makeDefaultParameter();
    // Adds "gold", "soulstone" and "gem" with the current amounts.
    static void addResourceInfo(std::map<std::string, std::string>& param);

    // The check-in of the save page: the answer goes to cb when the server's copy is to replace
    // the local save, else cb gets an object whose "result" is 0. False only when the request
    // failed.
    static engine::Task<bool> CheckIn(bool hasSaveFile, std::function<void(Answer)> cb);
    // Confirms the answer's one-time "zrtoken"; finishedCallback gets the outcome.
    static engine::Task<void> ConfirmZrToken(Answer json,
                                             std::function<void(ZrRequest::Result)> finishedCallback);
    static void handleCheckinResponseForNotOverwrite(const ZrJson& resp);
    // How long the check-in waits for the native plug-in's device code before going on without.
    static inline float DeviceCodeWaitSeconds = 10.0f;

    // The device's local clock in 100-nanosecond ticks; replaceable for tests.
    void SetLocalClock(std::function<int64_t()> clock) { m_localClock = std::move(clock); }

    std::optional<int32_t> TodayNumber() const override;
    std::optional<int64_t> CurrentSecond() const override;

protected:
    void OnApplicationPause(bool pause) override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void HandleSignIn(const Answer& json, ZrRequest::Result result,
                      const std::function<void(ActionResult)>& handler);
    void TakeServerTime(const ZrJson& json);
    void RefreshStatus();

    std::unique_ptr<ZrRequest> m_signIn;
    std::unique_ptr<LazyRequest> m_setNickName;
    std::unique_ptr<LazyRequest> m_ranking;
    std::unique_ptr<LazyRequest> m_statusRequest;
    int64_t m_statusReqTiming = 0;
    mutable std::optional<NetworkTime> m_time;
    bool m_bAuthorized = false;
    bool m_bSignFinished = false;
    std::optional<std::string> m_nickname;
    std::function<int64_t()> m_localClock;
};

}  // namespace framework
