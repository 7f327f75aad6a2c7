#pragma once
// The models and views the director drives but that live in features built on top of the core
// (tutorial, generators, buffs, macro monitor, captain, dungeon decorations, missions, towers,
// battles, popups, the main menu, the offerwall and analytics). Each feature installs its part
// at start-up (Director::InstallHooks); a hook left empty is skipped.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/json/zr_json.h"

namespace game {

struct DirectorHooks {
    // The frame's model tick, with the clamped delta.
    std::function<int32_t()> tutorialState;
    std::function<bool()> tutorialFinished;
    std::function<void(float)> heroGeneratorAddTime;
    std::function<void(float)> buffTick;
    std::function<void(float)> macroSpendTime;
    std::function<void(float)> captainUpdate;
    std::function<void(float)> dungeonDecoUpdate;
    // The parallel movements of the frame (missiles, then tower and dungeon damage numbers).
    std::vector<std::function<void(float)>> parallelMovements;

    // The fixed step once the server clock is known.
    std::function<void(float)> freeGenerateUpdateAllTime;
    // Whole minutes of real play since start-up: the daily missions count each new one.
    std::function<void(int32_t)> playMinutes;
    std::function<void()> hardTowerUpdateKey;

    // Pause and resume, for the store-upgrade battle.
    std::function<void(bool)> storeUpgradeBattlePause;

    // The back key: whether the main village-and-dungeon screen is shown, whether a popup takes
    // the key (closing its topmost one), and the yes-or-no question whose yes runs the action.
    std::function<bool()> isDungeonScreen;
    std::function<bool()> popupTakesBackKey;
    std::function<void(const std::string&, std::function<void()>)> askYesOrNo;

    // Rewards: applies a reward text and gives its message; shows a coupon's message; shows or
    // hides the main menu's automatic-reward button.
    std::function<std::string(const framework::ZrJson&)> applyCoupon;
    std::function<void(const std::string&)> showCouponResult;
    std::function<void(bool)> setAutoRewardVisible;

    // The offerwall starts once the device has an id; analytics.
    std::function<void()> startOfferwall;
    std::function<void(const std::string&)> setAnalyticsUserId;
    std::function<void(const std::string&, const std::string&)> setAnalyticsUserProperty;
};

}  // namespace game
