#pragma once
// The damage log of one raid battle: per hero (keyed by the index of its data row, the captain
// 1000) the total of its modified hits, and their sum, the raid score. Heroes the dragon killed
// keep their keys and totals.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"

namespace game {

class Hero;

class WorldRaidBattleLogger {
public:
    // One line of the result.
    struct Pair {
        int64_t Score = 0;
        std::shared_ptr<game::Hero> Hero;
    };

    explicit WorldRaidBattleLogger(int32_t multiplier);

    // The hero's key with 0, kept in the order heroes are prepared.
    void Prepare(int32_t heroIndex);
    void Add(int64_t value, int32_t heroIndex);
    int64_t GetTotalScore() const { return m_totalScore.Value(); }
    int32_t Multiplier() const { return m_multiplier.Value(); }
    // The heroes prepared, living or not.
    int32_t NumberOfHeros() const { return static_cast<int32_t>(m_order.size()); }
    int64_t ScoreOf(int32_t heroIndex) const;
    // Highest first (an exchange sort over the preparation order), each with a hero made from
    // its key for display.
    std::vector<Pair> GetSortedScores() const;

private:
    std::map<int32_t, framework::SecValueInt64> m_logger;
    std::vector<int32_t> m_order;
    framework::SecValueInt64 m_totalScore{0};
    framework::SecValueInt32 m_multiplier;
};

}  // namespace game
