/*
 * Turns rows of the level table into items held by EquipmentStatus, and answers price, chance and
 * reward questions from the same table. The making functions settle an owner, a tier and a level,
 * then go through Hold, which gives the item its id, adds it and counts it. Combining takes items
 * out three at a time and makes each replacement along that same path. The table sits in one
 * function-local static, opened on first use and kept until UseTable drops it.
 */
#include "game/items/equipment_model.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/text/language_free_text.h"
#include "game/balance/common_header.h"
#include "game/core/common_status.h"
#include "game/items/equipment_data_file.h"
#include "game/items/item_inventory_order.h"
#include "game/items/item_level_rewards.h"
#include "game/items/item_owners.h"
#include "game/items/item_texts.h"
#include "game/units/hero_base.h"
#include "game/units/unit_model.h"

namespace game {

namespace {

struct Table {
    framework::DataFile::Loader loader;
    std::unique_ptr<EquipmentDataFile> file;
};

Table& Loaded() {
    static Table table;
    return table;
}

// Opens the table on the first call, through the set loader or, when that is empty, the default
// constructor. The reference holds only until UseTable resets the file.
EquipmentDataFile& DataFile() {
    Table& table = Loaded();
    if (!table.file) {
        table.file = table.loader ? std::make_unique<EquipmentDataFile>(table.loader)
                                  : std::make_unique<EquipmentDataFile>();
    }
    return *table.file;
}

framework::LanguageFreeText& txtATT() {
    static framework::LanguageFreeText text("ATT");
    return text;
}

framework::LanguageFreeText& txtHP() {
    static framework::LanguageFreeText text("HP");
    return text;
}

// The value is a numerator over 100,000, so a drawn 2500 means a raise of 2.5%.
framework::SecValueRatio Raise(int32_t value) {
    return framework::SecValueRatio(value, EquipmentModel::AttributeDenominator);
}

// Gives null when EquipmentStatus refuses the item; the obtained counter then stays as it was,
// because it is raised only after a successful Add.
std::shared_ptr<Equipment> Hold(int32_t targetHeroIndex, EquipmentTier tier, int32_t level, int32_t att,
                                int32_t hp) {
    auto item = std::make_shared<Equipment>(EquipmentModel::MakeUUID(), targetHeroIndex, Index(tier), level,
                                            Raise(att), Raise(hp));
    if (!EquipmentStatus::Instance().Add(item)) {
        return nullptr;
    }
    CommonStatus::Instance().EquipmnetGet.Add(1);
    return item;
}

}  // namespace

// Dropping the open file makes the next DataFile call build one from the new loader. Pointers
// obtained from Rewards before this call must not be used afterwards.
void EquipmentModel::UseTable(framework::DataFile::Loader loader) {
    Loaded().loader = std::move(loader);
    Loaded().file.reset();
}

int32_t EquipmentModel::MaxLevel() {
    return DataFile().Count();
}

// Levels start at 0, so a table of 10 rows ends at level 9: an item of level 8 can still rise (9 <
// 10), one of level 9 cannot. An unreadable table counts 0 levels, which leaves no item a higher
// one.
bool EquipmentModel::HasMoreLevel(const Equipment& item) {
    return item.Level() + 1 < MaxLevel();
}

// Rewards may give null for a level not held; the At form turns that into an amount of 0, so no
// check is needed here or in the three lookups below.
ZrResource EquipmentModel::DisassemReward(int32_t level) {
    return ItemLevelRewards::DisassemRewardAt(DataFile().Rewards(level), level);
}

ZrResource EquipmentModel::SellReward(int32_t level) {
    return ItemLevelRewards::SellRewardAt(DataFile().Rewards(level), level);
}

ZrResource EquipmentModel::CombinePrice(int32_t level) {
    return ItemLevelRewards::CombinePriceAt(DataFile().Rewards(level), level);
}

framework::SecValueDice EquipmentModel::CombineProbability(int32_t level) {
    return ItemLevelRewards::LevelupProbAt(DataFile().Rewards(level), level);
}

ZrResource EquipmentModel::SellRewardOf(const std::vector<std::shared_ptr<Equipment>>& items) {
    // The namespace must be spelled out, since the member of the same name hides the shared
    // template.
    return game::SellRewardOf(items, SellReward, CommonHeader::Equipment().Lv1SellAmount.Value());
}

std::shared_ptr<Equipment> EquipmentModel::Make() {
    return Make(0);
}

std::shared_ptr<Equipment> EquipmentModel::Make(int32_t level) {
    return Make(item_order::AnyOwner(), level);
}

std::shared_ptr<Equipment> EquipmentModel::Make(int32_t targetHeroIndex, int32_t level) {
    // The tier comes first because a row is looked up by tier and level together.
    const EquipmentTier tier = CommonHeader::Equipment().ChooseTier();
    const EquipmentDataRow* row = DataFile().Get(tier, level);
    if (row == nullptr) {
        return nullptr;
    }
    // ATT and HP are two separate draws from one range, so they usually differ.
    const int32_t att = row->Range.RandomChoice();
    const int32_t hp = row->Range.RandomChoice();
    return Hold(targetHeroIndex, tier, level, att, hp);
}

std::shared_ptr<Equipment> EquipmentModel::MakeForOpenedHero() {
    return MakeForOpenedHero(0);
}

std::shared_ptr<Equipment> EquipmentModel::MakeForOpenedHero(int32_t level) {
    std::vector<int32_t> owners = ItemOwners::Current().OpenedHeroIndexes();
    // With the captain appended the list is never empty, even when no hero is opened. Three opened
    // heroes give four entries and an index of 0 to 3.
    owners.push_back(HeroIdentity::CaptainIndex);
    return Make(owners[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(owners.size())))],
                level);
}

std::shared_ptr<Equipment> EquipmentModel::MakeForNewbiePackage1() {
    constexpr int32_t level = 5;
    const EquipmentDataRow* row = DataFile().Get(EquipmentTier::Tier5, level);
    if (row == nullptr) {
        return nullptr;
    }
    return Hold(HeroIdentity::CaptainIndex, EquipmentTier::Tier5, level, row->Range.Max(), row->Range.Max());
}

// Every check comes before the first removal, so a nullopt result means that nothing was taken or
// paid. Six items of level 2 form two groups, each rolled, paid and replaced on its own.
std::optional<std::vector<std::shared_ptr<Equipment>>> EquipmentModel::CombineEquipments(
    const std::vector<std::shared_ptr<Equipment>>& items) {
    if (items.empty() || items.size() % 3 != 0) {
        return std::nullopt;
    }
    const int32_t level = items.front()->Level();
    if (std::any_of(items.begin(), items.end(),
                    [level](const auto& item) { return item->Level() != level; }) ||
        !HasMoreLevel(*items.front())) {
        return std::nullopt;
    }
    // One price and one chance serve all groups because the items share a level; the price is
    // still consumed once per group.
    ZrResource price = CombinePrice(level);
    const framework::SecValueDice chance = CombineProbability(level);
    EquipmentStatus& status = EquipmentStatus::Instance();
    std::vector<std::shared_ptr<Equipment>> made;
    for (size_t group = 0; group < items.size(); group += 3) {
        for (size_t i = group; i < group + 3; ++i) {
            status.Remove(items[i]);
        }
        const bool success = chance.Play();
        // A failed group also yields an item, at the old level. Level + 1 is within the table
        // because HasMoreLevel was checked above. A null result is skipped, so the returned list
        // can be shorter than the number of groups.
        if (std::shared_ptr<Equipment> item = MakeForOpenedHero(success ? level + 1 : level)) {
            made.push_back(std::move(item));
        }
        price.Consume();
        ItemOwners::Current().NotifyCombined(ItemKind::Equipment);
        if (!success) {
            ItemLevelRewards::FailedRewardsAt(DataFile().Rewards(level), level).Earn();
        }
    }
    return made;
}

int32_t EquipmentModel::MakeUUID() {
    return EquipmentStatus::Instance().MakeUUID();
}

std::vector<std::shared_ptr<Equipment>> EquipmentModel::GetSortedEquipmentsForInventory(
    int32_t targetHeroIndex) {
    // ForInventory takes the list by value, so sorting leaves the stored order alone.
    return item_order::ForInventory(EquipmentStatus::Instance().m_equipments, targetHeroIndex,
                                    [](const Equipment& item) { return item.Tier(); });
}

void EquipmentModel::AutoEquip(HeroBase& hero) {
    std::shared_ptr<Equipment> best;
    int64_t bestScore = 0;
    for (const auto& item : EquipmentStatus::Instance().m_equipments) {
        if (item->TargetHeroIndex() != hero.HeroIndex()) {
            continue;
        }
        // Both raises are brought to parts of 10,000 and added: 2.5% ATT and 3% HP score 250 + 300
        // = 550.
        const int64_t score =
            item->ATTIncrease().Get(int64_t{10000}) + item->HPIncrease().Get(int64_t{10000});
        // The strict comparison keeps the earlier item on a tie, and the test for no best yet lets
        // an item with a score of 0 be chosen.
        if (!best || score > bestScore) {
            best = item;
            bestScore = score;
        }
    }
    if (best) {
        // The hero's status receives a plain pointer; ownership stays with the shared pointers in
        // EquipmentStatus.
        hero.Status().SetEquipment(best.get());
    }
}

std::string EquipmentModel::ATTIncreaseString(const framework::SecValueRatio& ratio) {
    return item_texts::Increase(txtATT().Get(), ratio);
}

std::string EquipmentModel::HPIncreaseString(const framework::SecValueRatio& ratio) {
    return item_texts::Increase(txtHP().Get(), ratio);
}

std::string EquipmentModel::SpriteName(int32_t targetHeroIndex) {
    const HeroDataRow* row = UnitModel::Instance().GetData(targetHeroIndex);
    // An owner without a hero row gets an empty name.
    return row != nullptr ? row->WeaponName : std::string();
}

std::string EquipmentModel::TierColorCode(int32_t tier) {
    return item_texts::TierColorCode(tier);
}

}  // namespace game
