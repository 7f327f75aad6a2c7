#pragma once
// What the raid's result does once its panel opens: it posts the battle's score and, when the
// server takes it, counts the daily raid clear, earns the battle's soul stones and makes the
// equipment the phase reached awards; the panel shows the outcome.

#include <memory>

namespace game {

class WorldRaidBattleLogger;

class WorldRaidResult {
public:
    static void Post(const std::shared_ptr<WorldRaidBattleLogger>& logger);
};

}  // namespace game
