#pragma once
// The inventory order equipment and pets share, and the owner draws of their makers.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "game/items/item_owners.h"
#include "game/units/hero_status.h"

namespace game::item_order {

// Level descending, then tier descending, then inventory order; the items of the given owner
// (not -1) first, each part keeping that order.
template <typename Item, typename TierOf>
std::vector<std::shared_ptr<Item>> ForInventory(std::vector<std::shared_ptr<Item>> items,
                                                int32_t targetHeroIndex, TierOf tierOf) {
    std::stable_sort(items.begin(), items.end(), [&tierOf](const auto& left, const auto& right) {
        return tierOf(*left) > tierOf(*right);
    });
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& left, const auto& right) { return left->Level() > right->Level(); });
    if (targetHeroIndex != -1) {
        std::stable_partition(items.begin(), items.end(), [targetHeroIndex](const auto& item) {
            return item->TargetHeroIndex() == targetHeroIndex;
        });
    }
    return items;
}

// Uniform among the 65 hero indexes and the captain.
inline int32_t AnyOwner() {
    const int32_t pick = engine::Random::Range(0, HeroIdentity::NumberOfHeros + 1);
    return pick < HeroIdentity::NumberOfHeros ? pick : HeroIdentity::CaptainIndex;
}

// Uniform among the opened heroes, in the heroes' order, and the captain after them.
inline int32_t OpenedOwner() {
    std::vector<int32_t> owners = ItemOwners::Current().OpenedHeroIndexes();
    owners.push_back(HeroIdentity::CaptainIndex);
    return owners[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(owners.size())))];
}

}  // namespace game::item_order
