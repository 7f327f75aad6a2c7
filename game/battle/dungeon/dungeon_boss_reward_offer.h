#pragma once
// The rewards of boss fights that wait for the player's choice. A boss's death rolls three
// rewards and offers them; the reward popup shows the first offer waiting and calls Choose with
// the one the player picked, which pays it once and ends that offer. Offers are kept in the
// preference "DungeonBossReward", written at once, so a reward not yet chosen survives a quit,
// a crash and a restart; a second boss killed before the first offer was taken waits behind it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/dungeon/dungeon_boss_reward.h"

namespace game {

class DungeonBossRewardOffer {
public:
    static constexpr const char* PreferenceKey = "DungeonBossReward";

    // Adds an offer behind those waiting. An empty one is not kept.
    static void Offer(const std::vector<DungeonBossReward>& rewards);
    // The first offer waiting; empty when none.
    static std::vector<DungeonBossReward> Pending();
    static int32_t WaitingOffers();
    // Pays the reward at index of the first offer and ends that offer; gives what was paid.
    // Nothing is paid (and the offer stays) for an index outside the offer or with no offer.
    static std::optional<ZrResource> Choose(int32_t index);

    // The text an offer list is kept as ("type:grade,..." per offer, offers split by ";"), and
    // back; entries of an unknown type or grade make their whole offer unreadable (dropped).
    static std::string ToText(const std::vector<std::vector<DungeonBossReward>>& offers);
    static std::vector<std::vector<DungeonBossReward>> FromText(const std::string& text);

private:
    static std::vector<std::vector<DungeonBossReward>> Load();
    static void Store(const std::vector<std::vector<DungeonBossReward>>& offers);
};

}  // namespace game
