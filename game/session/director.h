#pragma once
// Director: the game's director, a scene object that exists once and survives scene changes.
// Each frame after all per-frame updates it adds the play time and ticks the models with the
// frame time clamped to 1/30 s, undoing (and counting) any time scale above 1; at each fixed
// step it runs the server-clock bound refreshes; it turns the back key into the exit question;
// and it talks to the primary server: the sign-up that gives the device its id, coupons, and
// automatic rewards.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/routines/routine.h"
#include "framework/request/lazy_request.h"
#include "framework/singleton/director_base.h"
#include "game/session/director_hooks.h"

namespace game {

class Director : public framework::DirectorBase {
public:
    static constexpr const char* kAppName = "vuvezazidiz";
    static constexpr const char* RelatedApp = "reroduvuzadezad";
    // The longest the sign-up waits for the push token and the locale, in seconds.
    static constexpr double kSignUpWait = 5.0;

    // The primary server's base address: the environment's HEROTOWN_PRIMARY_SERVER_URL, else
    // the local server.
    static std::string Server;
    static std::string DefaultServer();

    static inline std::string CurLocale;

    // Where the features install their entries, one by one.
    static DirectorHooks& Hooks();

    std::string AppName() const override { return kAppName; }
    std::string locale() override { return CurLocale; }
    void Coupon(std::string number, CouponCallback callback) override;
    void InitializeDirector() override;

    static void LoadLocale();
    static void CheckHasAutoReward(std::function<void(bool)> callback);
    static void TakeAutoRewards(std::function<void()> callback);
    static bool HasAutoReward() { return hasAutoReward; }

    // Entry points of the native push plug-in.
    void GcmTokenCallback(const std::string& token);
    void GCMReceived(const std::string& arg);

    std::string PushToken;
    bool HasPushToken = false;
    bool SignUpRequested() const { return m_signUpRequested; }

protected:
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool pause) override;

private:
    engine::Routine SignUp();
    void TickModels();
    void BackKey();

    static inline bool hasAutoReward = false;
    static inline std::unique_ptr<framework::LazyRequest> hasAutoRewardRequest;
    static inline std::unique_ptr<framework::LazyRequest> getAutoRewardRequest;

    bool m_signUpRequested = false;
    std::unique_ptr<framework::LazyRequest> m_couponRequest;
    std::unique_ptr<framework::LazyRequest> m_signUpRequest;
};

}  // namespace game
