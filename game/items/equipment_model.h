#pragma once
// The equipment rules: making items for a hero (or the captain), the newbie package's item,
// combining three items into one, the sell, disassemble and combine amounts of a level, the
// inventory order, wearing a hero's best item, and the display texts. The equipment table is read
// when the rules are first used.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_dice.h"
#include "framework/values/sec_value_ratio.h"
#include "game/core/zr_resource.h"
#include "game/items/equipment_status.h"

namespace game {

class HeroBase;

class EquipmentModel {
public:
    static constexpr int32_t AttributeDenominator = 100000;

    static int32_t MaxLevel();
    static bool HasMoreLevel(const Equipment& item);
    static ZrResource DisassemReward(int32_t level);
    static ZrResource SellReward(int32_t level);
    static ZrResource CombinePrice(int32_t level);
    static framework::SecValueDice CombineProbability(int32_t level);
    // What one sale earns: each item above level 0 its level's reward, the level-0 items one soul
    // stone per full group of the balance's sell amount.
    static ZrResource SellRewardOf(const std::vector<std::shared_ptr<Equipment>>& items);

    // Each makes an item (tier drawn), adds it to the inventory, counts it as obtained and gives
    // it. Without an owner given, the owner is drawn among all 65 heroes and the captain; the
    // ForOpenedHero forms draw among the opened heroes and the captain. A level the table does
    // not hold makes nothing and gives none (logged).
    static std::shared_ptr<Equipment> Make();
    static std::shared_ptr<Equipment> Make(int32_t level);
    static std::shared_ptr<Equipment> Make(int32_t targetHeroIndex, int32_t level);
    static std::shared_ptr<Equipment> MakeForOpenedHero();
    static std::shared_ptr<Equipment> MakeForOpenedHero(int32_t level);
    // The captain's tier-5 item of level 5 with both raises at the range's maximum.
    static std::shared_ptr<Equipment> MakeForNewbiePackage1();

    // As runes combine (see RuneModel::CombineRunes); the new item of each group goes to an
    // opened hero or the captain.
    static std::optional<std::vector<std::shared_ptr<Equipment>>> CombineEquipments(
        const std::vector<std::shared_ptr<Equipment>>& items);

    static int32_t MakeUUID();

    // Level descending, then tier descending, then inventory order; the items of the given owner
    // (not -1) first, each part in that order.
    static std::vector<std::shared_ptr<Equipment>> GetSortedEquipmentsForInventory(int32_t targetHeroIndex);

    // The hero wears the first of its own items with the highest ATT + HP score; nothing changes
    // when it has none.
    static void AutoEquip(HeroBase& hero);

    static std::string ATTIncreaseString(const framework::SecValueRatio& ratio);
    static std::string HPIncreaseString(const framework::SecValueRatio& ratio);
    // The weapon sprite of the owner's hero row.
    static std::string SpriteName(int32_t targetHeroIndex);
    static std::string TierColorCode(int32_t tier);

    // Reads the table through the loader from now on (the packaged table when none).
    static void UseTable(framework::DataFile::Loader loader = nullptr);
};

}  // namespace game
