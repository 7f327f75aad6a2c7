#pragma once
// What the raid's result does once its panel opens: it posts the battle's score and, when the
// server takes it, counts the daily raid clear, earns the battle's soul stones and makes the
// equipment the phase reached awards; the panel shows the outcome. Also what a claimed ended
// raid pays.

#include <memory>

#include "framework/json/zr_json.h"

namespace game {

class WorldRaidBattleLogger;

class WorldRaidResult {
public:
    static void Post(const std::shared_ptr<WorldRaidBattleLogger>& logger);
    // What the reward popup pays when it opens over a claim's reply: the gems of its "rank"
    // reward and the soul stones of its "try" reward.
    static void EarnClaimedReward(const framework::ZrJson& reply);
};

}  // namespace game
