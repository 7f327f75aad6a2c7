#pragma once
// The three server rankings and the player's own entry in one of them.

#include <cstdint>
#include <string>

namespace game {

enum class RankingType : int32_t { Dungeon = 0, ChallengeTower = 1, Raid = 2, NumberOfTypes = 3 };

struct MyRankingElement {
    RankingType Type = RankingType::Dungeon;
    int64_t m_score = 0;
    int32_t Ranking = 0;
    // As the server sends it.
    std::string Ratio;

    // The score as shown: points with thousands separators for the raid, a floor otherwise.
    std::string Score() const;
};

}  // namespace game
