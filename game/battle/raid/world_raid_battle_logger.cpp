/*
 * Adds up the raid score per hero and in total, and ranks the heroes by it. Heroes are listed in
 * the order they were first seen, which is where the ranking starts from.
 */
#include "game/battle/raid/world_raid_battle_logger.h"

#include <utility>

#include "game/battle/hero.h"

namespace game {

WorldRaidBattleLogger::WorldRaidBattleLogger(int32_t multiplier) : m_multiplier(multiplier) {}

void WorldRaidBattleLogger::Prepare(int32_t heroIndex) {
    // emplace leaves a known hero alone, so a repeated call neither clears the score nor lists the
    // hero twice.
    if (m_logger.emplace(heroIndex, framework::SecValueInt64(0)).second) {
        m_order.push_back(heroIndex);
    }
}

void WorldRaidBattleLogger::Add(int64_t value, int32_t heroIndex) {
    auto found = m_logger.find(heroIndex);
    if (found == m_logger.end()) {
        Prepare(heroIndex);
        found = m_logger.find(heroIndex);
    }
    found->second.Add(value);
    m_totalScore.Add(value);
}

int64_t WorldRaidBattleLogger::ScoreOf(int32_t heroIndex) const {
    const auto found = m_logger.find(heroIndex);
    return found == m_logger.end() ? 0 : found->second.Value();
}

std::vector<WorldRaidBattleLogger::Pair> WorldRaidBattleLogger::GetSortedScores() const {
    std::vector<Pair> pairs;
    for (int32_t heroIndex : m_order) {
        pairs.push_back(Pair{ScoreOf(heroIndex), Hero::MakeByIndex(heroIndex)});
    }
    for (size_t a = 0; a + 1 < pairs.size(); ++a) {
        for (size_t i = a + 1; i < pairs.size(); ++i) {
            // Highest first. Equal scores are not swapped with each other but may still change
            // order: A 5, B 5, C 9 ends as C, B, A.
            if (pairs[a].Score < pairs[i].Score) {
                std::swap(pairs[a], pairs[i]);
            }
        }
    }
    return pairs;
}

}  // namespace game
