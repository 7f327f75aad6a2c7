#pragma once
// The compact JSON summary of a player's heroes that ranking and raid scores carry as "info":
// average stats per tier (hexadecimal texts), the opened and evolved heroes, the captain's
// costume, the store-upgrade battle levels and the petted heroes. The server hands the text of
// other players back, so reading checks every index and position before it is used.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/zr_json.h"
#include "game/battle/common/hero_summary.h"
#include "game/battle/hero.h"

namespace game {

class HeroSerializer {
public:
    // att, hp, dps, lvr, eqa, eqh.
    using AverageStats = std::array<int64_t, 6>;

    static constexpr int32_t kTierCount = 5;
    static constexpr int32_t kHeroCount = 65;
    static constexpr int32_t kCaptainIndex = 1000;

    // The summary of the local player's heroes; also written to the log.
    static std::string Serialize();
    // The summary's text from its parts; also written to the log.
    static std::string Serialize(const HeroSummaryInput& input);
    // The parts of the local player's summary: each hero's stat for the challenge tower.
    static HeroSummaryInput Gather();

    // Parses the text unless it is empty.
    explicit HeroSerializer(std::string_view text);

    bool HasData() const;
    // None for a tier outside 0..4; six zeros when the summary lacks the tier.
    std::optional<AverageStats> AverageStat(int32_t tier) const;
    // 0 without levels or for a type outside the list.
    int32_t HeroBattleLevel(int32_t type);
    int32_t GetEvolutionStep(int32_t heroIndex) const;
    // The opened heroes' indices; indices that name no hero are left out.
    const std::vector<int32_t>& GetHeroIndices();
    // One hero object per listed index, made once.
    const std::vector<std::shared_ptr<Hero>>& GetHeroList();
    // The petted heroes' indices (the captain's is 1000); indices that name no hero are left out.
    const std::vector<int32_t>& GetPettedHerosIndice();
    bool IsPetted(int32_t heroIndex);
    bool IsPetted(const HeroBase& hero) { return IsPetted(hero.HeroIndex()); }
    // -1 when missing or not a costume.
    int32_t GetCaptainCostume() const;

private:
    std::vector<int32_t> ReadIndices(std::string_view key, bool withCaptain) const;

    std::shared_ptr<const framework::ZrJson> m_json;
    std::optional<std::vector<std::shared_ptr<Hero>>> m_heros;
    std::optional<std::vector<int32_t>> m_heroIndices;
    std::optional<std::vector<int32_t>> m_pettedHeroIndice;
    std::optional<std::vector<int32_t>> m_heroBattleLevels;
};

}  // namespace game
