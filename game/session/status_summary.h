#pragma once
// The status summary every report carries: forty lines about the player (nickname, play time,
// resource ledgers, progress counters, item levels, draw counts, identifiers and device), in a
// fixed order. The player record gives most of it; what lives elsewhere (the session, heroes,
// runes, the town, the device) comes in as plain facts, gathered by whoever owns them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/report/summary_lines.h"
#include "game/core/common_status.h"

namespace game {

struct StatusSummaryFacts {
    static constexpr int32_t kTiers = CommonStatusData::HeroTierCount;

    std::string nickname;
    // Achievement counters.
    int64_t runeCombine = 0;
    int64_t equipmentCombine = 0;
    int64_t petCombine = 0;
    int64_t bossMonsterKill = 0;
    // Per counted hero (the captain in its costume, then every opened hero): its equipped item's
    // level, or -1 without one.
    std::vector<int32_t> equippedItemLevels;
    // Per opened rune slot of those heroes (normal, soul, then gem slots): the rune's level, or
    // -1 for an empty slot.
    std::vector<int32_t> runeSlotLevels;
    // Opened heroes per tier C, B, A, S, SS (the captain not counted).
    std::array<int32_t, kTiers> openHeroesPerTier{};
    // The store-upgrade battle level of every hero type whose store is bought, in type order.
    std::vector<int32_t> heroBattleLevels;
    int64_t decorationPoint = 0;
    std::string appVersion;
    std::string package;
    std::string deviceId;
    // Written masked, never as they are.
    std::string cloudAccessId;
    std::string code;
    std::string token;
    int64_t actionCount = 0;
    std::string country;
    std::string deviceModel;
    std::string operatingSystem;
};

class StatusSummary {
public:
    using Line = framework::SummaryParams::Line;

    // The summary with `extra` lines right after the play time.
    static std::string Build(CommonStatus& record, const StatusSummaryFacts& facts,
                             const std::vector<Line>& extra);

    // The parts the summary computes from its facts.
    static std::string EquipLevel(const std::vector<int32_t>& equippedItemLevels);
    static std::string RuneLevel(const std::vector<int32_t>& runeSlotLevels);
    static std::string OpenHeros(const std::array<int32_t, StatusSummaryFacts::kTiers>& perTier);
    static std::string HeroBattle(const std::vector<int32_t>& levels);
    static std::string WarTower(const CommonStatus& record);
    static std::string Macro(int32_t blocks, float blockedSeconds);
};

}  // namespace game
