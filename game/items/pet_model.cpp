/*
 * Makes, combines, prices and describes pets, using the pet table for numbers and the shared
 * PetStatus for the inventory. The table is created at the first request. The shorter Make
 * overloads fill in the missing owner, level or tier and end in the one that rolls the three
 * ratios and adds the pet. CombinePets uses the same path: for each group of three it removes the
 * pets, makes one new pet and takes the price.
 */
#include "game/items/pet_model.h"

#include <algorithm>

#include "engine/text/format.h"
#include "framework/text/language_free_text.h"
#include "game/balance/common_header.h"
#include "game/core/common_status.h"
#include "game/items/item_inventory_order.h"
#include "game/items/item_level_rewards.h"
#include "game/items/item_texts.h"
#include "game/items/pet_data_file.h"
#include "game/units/hero_base.h"
#include "game/units/unit_model.h"

namespace game {

namespace {

// The loader is kept beside the table it builds, so that UseTable can set it while no table exists
// yet.
struct Table {
    framework::DataFile::Loader loader;
    std::unique_ptr<PetDataFile> file;
};

Table& Loaded() {
    static Table table;
    return table;
}

// The reference, and row pointers taken from it, last only until UseTable drops the table, so they
// should not be stored.
PetDataFile& DataFile() {
    Table& table = Loaded();
    if (!table.file) {
        table.file =
            table.loader ? std::make_unique<PetDataFile>(table.loader) : std::make_unique<PetDataFile>();
    }
    return *table.file;
}

// 0 is the attack label, 1 double attack, 2 triple attack; the index is not checked, so it must be
// one of these.
framework::LanguageFreeText& Label(int which) {
    static framework::LanguageFreeText labels[] = {framework::LanguageFreeText("ATT"),
                                                   framework::LanguageFreeText("DoubleAttack"),
                                                   framework::LanguageFreeText("TrippleAttack")};
    return labels[which];
}

// Table values count hundred-thousandths: 12340 becomes the ratio 0.1234.
framework::SecValueRatio Ratio(int32_t value) {
    return framework::SecValueRatio(value, PetModel::AttributeDenominator);
}

std::string ChanceString(std::string label, const framework::SecValueRatio& ratio) {
    // Thousandths divided by 10 leave one decimal: 0.125 gives 125, then 12.5.
    return engine::Format("{0} {1:#,##0.#}%", std::move(label),
                          static_cast<float>(ratio.Get(int64_t{1000})) / 10.0f);
}

// The chance in percent is worked out at the first test and kept by the pet: 0.0525 gives 525,
// then 5.25. Later tests read the kept number, so code that changes a ratio must also empty the
// optional.
bool PercentTest(std::optional<float>& kept, const framework::SecValueRatio& chance) {
    if (!kept) {
        kept = static_cast<float>(chance.Get(int64_t{10000})) / 100.0f;
    }
    return framework::SecValueDice::Test(*kept);
}

}  // namespace

bool Pet::TestTripleAttack() {
    return PercentTest(TripleAttackValue, m_tripleAttack);
}

bool Pet::TestDoubleAttack() {
    return PercentTest(DoubleAttackValue, m_doubleAttack);
}

std::string Pet::DamageRatioString() const {
    return PetModel::ATTIncreaseString(m_attIncrease);
}

std::string Pet::DoubleAttackString() const {
    return PetModel::DoubleAttackString(m_doubleAttack);
}

std::string Pet::TripleAttackString() const {
    return PetModel::TripleAttackString(m_tripleAttack);
}

std::string Pet::SpriteName() const {
    return PetModel::SpriteName(TargetHeroIndex());
}

std::string Pet::TierColorCode() const {
    return PetModel::TierColorCode(Tier);
}

void PetModel::UseTable(framework::DataFile::Loader loader) {
    Loaded().loader = std::move(loader);
    // Without this reset a table that was already built would stay in use and the new loader would
    // never be asked.
    Loaded().file.reset();
}

int32_t PetModel::MaxLevel() {
    return DataFile().Count();
}

bool PetModel::HasMoreLevel(const Pet& pet) {
    // Levels start at 0, so a table of 10 rows ends at level 9: a pet of level 8 can still rise,
    // one of level 9 cannot.
    return pet.Level() + 1 < MaxLevel();
}

ZrResource PetModel::DisassemReward(int32_t level) {
    return ItemLevelRewards::DisassemRewardAt(DataFile().Rewards(level), level);
}

ZrResource PetModel::SellReward(int32_t level) {
    return ItemLevelRewards::SellRewardAt(DataFile().Rewards(level), level);
}

ZrResource PetModel::CombinePrice(int32_t level) {
    return ItemLevelRewards::CombinePriceAt(DataFile().Rewards(level), level);
}

framework::SecValueDice PetModel::CombineProbability(int32_t level) {
    return ItemLevelRewards::LevelupProbAt(DataFile().Rewards(level), level);
}

ZrResource PetModel::SellRewardOf(const std::vector<std::shared_ptr<Pet>>& pets) {
    // The game:: prefix is needed because the member function of the same name hides the shared
    // one.
    return game::SellRewardOf(pets, SellReward, CommonHeader::Pet().Lv1SellAmount.Value());
}

std::shared_ptr<Pet> PetModel::Make(int32_t targetHeroIndex, int32_t level, PetTier tier) {
    // The row is looked up before anything else, so an unknown level or tier uses up no id and
    // leaves the inventory and the counter alone.
    const PetDataRow* row = DataFile().Get(tier, level);
    if (row == nullptr) {
        return nullptr;
    }
    const int32_t damage = row->DamageIncreaseRange.RandomChoice();
    const int32_t doubleAttack = row->DoubleAttackRange.RandomChoice();
    const int32_t tripleAttack = row->TripleAttackRange.RandomChoice();
    auto pet = std::make_shared<Pet>(MakeUUID(), targetHeroIndex, Index(tier), level, Ratio(damage),
                                     Ratio(doubleAttack), Ratio(tripleAttack));
    // Add refuses an id that is already held; the pet is then dropped and not counted as obtained.
    // MakeUUID skips held ids, so this is not expected to happen.
    if (!PetStatus::Instance().Add(pet)) {
        return nullptr;
    }
    CommonStatus::Instance().PetGet.Add(1);
    return pet;
}

std::shared_ptr<Pet> PetModel::Make(int32_t targetHeroIndex, int32_t level) {
    // The tier is drawn on each call, so two pets made for the same owner and level can differ in
    // tier.
    return Make(targetHeroIndex, level, CommonHeader::Pet().ChooseTier());
}

std::shared_ptr<Pet> PetModel::Make(int32_t level) {
    return Make(item_order::AnyOwner(), level);
}

std::shared_ptr<Pet> PetModel::Make() {
    return Make(0);
}

std::shared_ptr<Pet> PetModel::MakeForOpenedHero(int32_t level) {
    return Make(item_order::OpenedOwner(), level);
}

std::shared_ptr<Pet> PetModel::MakeForOpenedHero() {
    return MakeForOpenedHero(0);
}

std::optional<std::vector<std::shared_ptr<Pet>>> PetModel::CombinePets(
    const std::vector<std::shared_ptr<Pet>>& pets) {
    // Six pets make two groups; four pets, or none, are refused.
    if (pets.empty() || pets.size() % 3 != 0) {
        return std::nullopt;
    }
    const int32_t level = pets.front()->Level();
    // All pets must share one level, and the table must have a level above it. These tests come
    // before the first removal, so a refused call changes nothing.
    if (std::any_of(pets.begin(), pets.end(), [level](const auto& pet) { return pet->Level() != level; }) ||
        !HasMoreLevel(*pets.front())) {
        return std::nullopt;
    }
    // Price and chance depend only on the shared level, so one reading serves all groups.
    ZrResource price = CombinePrice(level);
    const framework::SecValueDice chance = CombineProbability(level);
    std::vector<std::shared_ptr<Pet>> made;
    for (size_t group = 0; group < pets.size(); group += 3) {
        for (size_t i = group; i < group + 3; ++i) {
            // The pets argument must be a separate list, not PetStatus's own m_pets, because each
            // removal shrinks that one while this loop goes by index.
            PetStatus::Instance().Remove(pets[i], true);
        }
        const bool success = chance.Play();
        // A group gives a pet even when it fails: three pets of level 2 become one of level 3 on
        // success or one of level 2 on failure. The owner is drawn anew and need not be one of the
        // old owners.
        if (std::shared_ptr<Pet> pet = MakeForOpenedHero(success ? level + 1 : level)) {
            made.push_back(std::move(pet));
        }
        // Taken once per group, whether it succeeded or failed.
        price.Consume();
        ItemOwners::Current().NotifyCombined(ItemKind::Pet);
        if (!success) {
            // The consolation amounts are those of the level that went in and come on top of the
            // new pet.
            ItemLevelRewards::FailedRewardsAt(DataFile().Rewards(level), level).Earn();
        }
    }
    return made;
}

int32_t PetModel::MakeUUID() {
    return PetStatus::Instance().MakeUUID();
}

std::vector<std::shared_ptr<Pet>> PetModel::GetSortedPetsForInventory(int32_t targetHeroIndex) {
    return item_order::ForInventory(PetStatus::Instance().m_pets, targetHeroIndex,
                                    [](const Pet& pet) { return pet.Tier; });
}

void PetModel::AutoEquipPet(HeroBase& hero) {
    // Only pets made for this hero are looked at; one that belongs to another hero is never put
    // on, however strong.
    std::vector<std::shared_ptr<Pet>> own = PetStatus::Instance().GetPets(
        [&hero](const Pet& pet) { return pet.TargetHeroIndex() == hero.HeroIndex(); });
    if (own.empty()) {
        return;
    }
    // Keep the pets with the highest value of each measure in turn, in inventory order.
    auto keepBest = [&own](auto measure) {
        // Reading the front needs a list that is not empty. The best value always belongs to some
        // pet, so the erase below leaves at least one and the next round can start the same way.
        int64_t best = measure(*own.front());
        for (const auto& pet : own) {
            best = std::max(best, measure(*pet));
        }
        std::erase_if(own, [&](const auto& pet) { return measure(*pet) != best; });
    };
    // Measures are compared in ten-thousandths although they are rolled in hundred-thousandths:
    // 0.12341 and 0.12342 both read 1234, count as equal, and the next measure decides.
    keepBest([](const Pet& pet) { return pet.DamageRatio().Get(int64_t{10000}); });
    if (own.size() > 1) {
        keepBest([](const Pet& pet) { return pet.DoubleAttack().Get(int64_t{10000}); });
    }
    if (own.size() > 1) {
        keepBest([](const Pet& pet) { return pet.TripleAttack().Get(int64_t{10000}); });
    }
    // The status gets a raw pointer; the pet lives on through PetStatus, since this local list
    // ends with the method.
    hero.Status().SetPet(own.front().get());
}

std::string PetModel::ATTIncreaseString(const framework::SecValueRatio& ratio) {
    return item_texts::Increase(Label(0).Get(), ratio);
}

std::string PetModel::DoubleAttackString(const framework::SecValueRatio& ratio) {
    return ChanceString(Label(1).Get(), ratio);
}

std::string PetModel::TripleAttackString(const framework::SecValueRatio& ratio) {
    return ChanceString(Label(2).Get(), ratio);
}

std::string PetModel::SpriteName(int32_t targetHeroIndex) {
    const HeroDataRow* row = UnitModel::Instance().GetData(targetHeroIndex);
    // An index without a table row gives an empty name.
    return row != nullptr ? row->PetName : std::string();
}

std::string PetModel::TierColorCode(int32_t tier) {
    return item_texts::TierColorCode(tier);
}

}  // namespace game
