#pragma once
// The pet rules: making pets for a hero (or the captain), combining three pets into one, the sell,
// disassemble and combine amounts of a level, the inventory order, wearing a hero's best pet, and
// the display texts. The pet table is read when the rules are first used.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_dice.h"
#include "framework/values/sec_value_ratio.h"
#include "game/balance/balance_types.h"
#include "game/core/zr_resource.h"
#include "game/items/pet_status.h"

namespace game {

class HeroBase;

class PetModel {
public:
    static constexpr int32_t AttributeDenominator = 100000;

    static int32_t MaxLevel();
    static bool HasMoreLevel(const Pet& pet);
    static ZrResource DisassemReward(int32_t level);
    static ZrResource SellReward(int32_t level);
    static ZrResource CombinePrice(int32_t level);
    static framework::SecValueDice CombineProbability(int32_t level);
    // What one sale earns (see RuneModel::SellRewardOf).
    static ZrResource SellRewardOf(const std::vector<std::shared_ptr<Pet>>& pets);

    // Each makes a pet, adds it to the inventory, counts it as obtained and gives it; none
    // (logged) for a level or tier the table does not hold. The tier is drawn unless given; the
    // owner is drawn among all heroes and the captain, or among the opened heroes and the captain.
    static std::shared_ptr<Pet> Make(int32_t targetHeroIndex, int32_t level, PetTier tier);
    static std::shared_ptr<Pet> Make(int32_t targetHeroIndex, int32_t level);
    static std::shared_ptr<Pet> Make(int32_t level);
    static std::shared_ptr<Pet> Make();
    static std::shared_ptr<Pet> MakeForOpenedHero(int32_t level);
    static std::shared_ptr<Pet> MakeForOpenedHero();

    // As runes combine; the new pet of each group goes to an opened hero or the captain.
    static std::optional<std::vector<std::shared_ptr<Pet>>> CombinePets(
        const std::vector<std::shared_ptr<Pet>>& pets);
    static int32_t MakeUUID();
    static std::vector<std::shared_ptr<Pet>> GetSortedPetsForInventory(int32_t targetHeroIndex);
    // The hero wears the first of its own pets with the highest damage, then double-attack, then
    // triple-attack chance; nothing changes when it has none.
    static void AutoEquipPet(HeroBase& hero);

    static std::string ATTIncreaseString(const framework::SecValueRatio& ratio);
    static std::string DoubleAttackString(const framework::SecValueRatio& ratio);
    static std::string TripleAttackString(const framework::SecValueRatio& ratio);
    static std::string SpriteName(int32_t targetHeroIndex);
    static std::string TierColorCode(int32_t tier);

    static void UseTable(framework::DataFile::Loader loader = nullptr);
};

}  // namespace game
