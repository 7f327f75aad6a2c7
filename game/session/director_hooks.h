#pragma once
// The models the director drives but that live in features built on top of the core (tutorial,
// generators, buffs, macro monitor, captain, dungeon decorations, missions, towers, battles,
// coupons, the offerwall and analytics). Each feature installs its entries at start-up through
// the composition root (Director::Hooks()); an entry not installed does nothing. What the director
// shows goes through the view ports (screen, popups, dialogs, main menu).

#include <cstdint>
#include <string>

#include "framework/hooks/hook.h"
#include "framework/json/zr_json.h"

namespace game {

struct DirectorHooks {
    // The tutorial's state and whether it has finished. Without a tutorial the game plays as
    // after it: state `NumberOfStates` (6), finished.
    static constexpr int32_t kTutorialFinishedState = 6;
    framework::Hook<int32_t()> tutorialState{kTutorialFinishedState};
    framework::Hook<bool()> tutorialFinished{true};

    // The frame's model tick, with the clamped delta, in this order.
    framework::Hook<void(float)> heroGeneratorAddTime;
    framework::Hook<void(float)> buffTick;
    framework::Hook<void(float)> macroSpendTime;
    framework::Hook<void(float)> captainUpdate;
    framework::Hook<void(float)> dungeonDecoUpdate;
    // The parallel movements of the frame (missiles, then tower and dungeon damage numbers).
    framework::Hook<void(float)> parallelMovements;

    // The fixed step once the server clock is known.
    framework::Hook<void(float)> freeGenerateUpdateAllTime;
    // Whole minutes of real play since start-up: the daily missions count each new one.
    framework::Hook<void(int32_t)> playMinutes;
    framework::Hook<void()> hardTowerUpdateKey;

    // Pause and resume, for the store-upgrade battle.
    framework::Hook<void(bool)> storeUpgradeBattlePause;

    // Applies a reward text and gives its message ("" until coupons are installed).
    framework::Hook<std::string(const framework::ZrJson&)> applyCoupon;

    // The offerwall starts once the device has an id; analytics.
    framework::Hook<void()> startOfferwall;
    framework::Hook<void(const std::string&)> setAnalyticsUserId;
    framework::Hook<void(const std::string&, const std::string&)> setAnalyticsUserProperty;
};

}  // namespace game
