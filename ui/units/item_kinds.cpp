/*
 * Answers the questions the item popups ask about runes, equipment and pets. Each member of
 * ItemKind passes the call to Rules of its item type, which leads on to that type's model, status
 * record and constants. The After functions are to be called once the items have changed: they
 * work out the equip marks again and then renew the notices. OwnerTitle stands apart and turns a
 * hero index into a caption.
 */
#include "ui/units/item_kinds.h"

#include "game/balance/common_header.h"
#include "game/items/equipment_model.h"
#include "game/items/pet_model.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "game/ports/main_menu_port.h"
#include "game/units/hero_data_row.h"
#include "game/units/unit_model.h"
#include "ui/units/laboratory_popup.h"

namespace ui {

namespace {

// Where each kind's answers come from: its rules, its record, and the few calls named apart.
template <typename T>
struct Rules;

// The general Rules is only declared, so an item type without a specialization of its own fails to
// compile. A new kind has to supply every name used by the ItemKind members below.
template <>
struct Rules<game::Rune> {
    using Model = game::RuneModel;
    using Status = game::RuneStatus;
    using Items = RuneKind::Items;
    static const game::ItemInventoryConstants& Constants() { return game::CommonHeader::Rune(); }
    static Items Sorted() { return Model::GetSortedRunesForInventory(); }
    static Items Held(const RuneKind::Selection& selection) { return Status::Instance().GetRunes(selection); }
    static void Remove(const RuneKind::ItemPtr& item) { Status::Instance().RemoveRune(item); }
    static std::optional<Items> Combine(const Items& items) { return Model::CombineRunes(items); }
    // Runes are worn through decks: no equip marks to work out again.
    static void Analyze() {}
    // Selling runes leaves the laboratory's notices as they were.
    static constexpr bool kSaleTellsLaboratory = false;
    // Levels count from 0 but are shown from 1: an item of level 0 reads as 1 after the prefix.
    static std::string LevelText(const game::Rune& item) {
        return RuneKind::kLevelPrefix + std::to_string(item.Level() + 1);
    }
    // The third text stays empty, because runes have only a base and an extra attribute.
    static RuneKind::Attributes AttributeTexts(const game::Rune& item) {
        return {item.BaseAttributeString(), item.ExtraAttributeString(), {}};
    }
    // Runes belong to no hero; OwnerTitle turns the negative index into an empty title.
    static int32_t OwnerIndex(const game::Rune& /*item*/) { return -1; }
};

template <>
struct Rules<game::Equipment> {
    using Model = game::EquipmentModel;
    using Status = game::EquipmentStatus;
    using Items = EquipmentKind::Items;
    static const game::ItemInventoryConstants& Constants() { return game::CommonHeader::Equipment(); }
    static Items Sorted() { return Model::GetSortedEquipmentsForInventory(-1); }
    static Items Held(const EquipmentKind::Selection& selection) {
        return Status::Instance().GetEquipments(selection);
    }
    static void Remove(const EquipmentKind::ItemPtr& item) { Status::Instance().Remove(item); }
    static std::optional<Items> Combine(const Items& items) { return Model::CombineEquipments(items); }
    static void Analyze() { game::RuneEquipmentMonitor::AnalyzeEquipment(); }
    // Read by AfterSale, which then renews the laboratory's notices as well.
    static constexpr bool kSaleTellsLaboratory = true;
    // The tier's colour code opens the text and "[-]" ends the colour, so text appended after it
    // isn't tinted. Level 2 shows as 3 between the two.
    static std::string LevelText(const game::Equipment& item) {
        return item.TierColorCode() + EquipmentKind::kLevelPrefix + std::to_string(item.Level() + 1) + "[-]";
    }
    static EquipmentKind::Attributes AttributeTexts(const game::Equipment& item) {
        return {item.ATTIncreaseString(), item.HPIncreaseString(), {}};
    }
    static int32_t OwnerIndex(const game::Equipment& item) { return item.TargetHeroIndex(); }
};

template <>
struct Rules<game::Pet> {
    using Model = game::PetModel;
    using Status = game::PetStatus;
    using Items = PetKind::Items;
    static const game::ItemInventoryConstants& Constants() { return game::CommonHeader::Pet(); }
    static Items Sorted() { return Model::GetSortedPetsForInventory(-1); }
    static Items Held(const PetKind::Selection& selection) { return Status::Instance().GetPets(selection); }
    static void Remove(const PetKind::ItemPtr& item) { Status::Instance().Remove(item, true); }
    static std::optional<Items> Combine(const Items& items) { return Model::CombinePets(items); }
    static void Analyze() { game::RuneEquipmentMonitor::AnalyzePet(); }
    static constexpr bool kSaleTellsLaboratory = true;
    static std::string LevelText(const game::Pet& item) {
        return item.TierColorCode() + PetKind::kLevelPrefix + std::to_string(item.Level() + 1) + "[-]";
    }
    // Pets are the kind that fills all three texts.
    static PetKind::Attributes AttributeTexts(const game::Pet& item) {
        return {item.DamageRatioString(), item.DoubleAttackString(), item.TripleAttackString()};
    }
    static int32_t OwnerIndex(const game::Pet& item) { return item.TargetHeroIndex(); }
};

}  // namespace

// From here on the members only forward. Calls whose names are the same for all kinds go straight
// to Model or Status, the others through a function of Rules that hides the differing name.
template <typename T>
const game::ItemInventoryConstants& ItemKind<T>::Constants() {
    return Rules<T>::Constants();
}
// Hands out a reference to the status record's own value, so what a caller writes to it changes
// the size of the inventory.
template <typename T>
framework::SecValueInt32& ItemKind<T>::InventorySize() {
    return Rules<T>::Status::Instance().InventorySize;
}
template <typename T>
bool ItemKind<T>::InventoryIsFull() {
    return Rules<T>::Status::InventoryIsFull();
}
template <typename T>
typename ItemKind<T>::Items ItemKind<T>::Sorted() {
    return Rules<T>::Sorted();
}
template <typename T>
typename ItemKind<T>::Items ItemKind<T>::Held(const Selection& selection) {
    return Rules<T>::Held(selection);
}
template <typename T>
void ItemKind<T>::Remove(const ItemPtr& item) {
    Rules<T>::Remove(item);
}
template <typename T>
int32_t ItemKind<T>::MaxLevel() {
    return Rules<T>::Model::MaxLevel();
}
template <typename T>
bool ItemKind<T>::HasMoreLevel(const Item& item) {
    return Rules<T>::Model::HasMoreLevel(item);
}
template <typename T>
game::ZrResource ItemKind<T>::DisassemReward(int32_t level) {
    return Rules<T>::Model::DisassemReward(level);
}
template <typename T>
game::ZrResource ItemKind<T>::SellReward(int32_t level) {
    return Rules<T>::Model::SellReward(level);
}
template <typename T>
game::ZrResource ItemKind<T>::CombinePrice(int32_t level) {
    return Rules<T>::Model::CombinePrice(level);
}
template <typename T>
framework::SecValueDice ItemKind<T>::CombineProbability(int32_t level) {
    return Rules<T>::Model::CombineProbability(level);
}
template <typename T>
std::optional<typename ItemKind<T>::Items> ItemKind<T>::Combine(const Items& items) {
    return Rules<T>::Combine(items);
}
// Call it after the removal, so that the marks are worked out from the items still held. For runes
// Analyze is empty and only the notices are renewed.
template <typename T>
void ItemKind<T>::AfterDisassembly() {
    Rules<T>::Analyze();
    LaboratoryPopup::UpdateNoti();
}
// A sale of runes ends here without effect, since Analyze is empty and kSaleTellsLaboratory is
// false; equipment and pets renew both marks and notices.
template <typename T>
void ItemKind<T>::AfterSale() {
    Rules<T>::Analyze();
    if (Rules<T>::kSaleTellsLaboratory) {
        LaboratoryPopup::UpdateNoti();
    }
}
// Combining also has the main menu check its laboratory notice, which the other two don't ask for.
template <typename T>
void ItemKind<T>::AfterCombine() {
    Rules<T>::Analyze();
    LaboratoryPopup::UpdateNoti();
    game::MainMenuPort::Current().CheckLaboratoryNoti();
}
template <typename T>
std::string ItemKind<T>::LevelText(const Item& item) {
    return Rules<T>::LevelText(item);
}
template <typename T>
typename ItemKind<T>::Attributes ItemKind<T>::AttributeTexts(const Item& item) {
    return Rules<T>::AttributeTexts(item);
}
template <typename T>
int32_t ItemKind<T>::OwnerIndex(const Item& item) {
    return Rules<T>::OwnerIndex(item);
}

// The member bodies are in this file only, so other files link against these three instantiations.
// They stand after the Rules specializations and the bodies they need.
template struct ItemKind<game::Rune>;
template struct ItemKind<game::Equipment>;
template struct ItemKind<game::Pet>;

namespace item_kinds {

// Gives the hero's name with its tier: tier 3 adds " (S)". A negative index or a hero without a
// data row gives an empty string, so callers needn't check OwnerIndex first.
std::string OwnerTitle(int32_t heroIndex) {
    static constexpr std::array<const char*, 5> kTiers = {" (C)", " (B)", " (A)", " (S)", " (SS)"};
    if (heroIndex < 0) {
        return {};
    }
    const game::HeroDataRow* row = game::UnitModel::Instance().GetData(heroIndex);
    if (row == nullptr) {
        return {};
    }
    std::string title = row->Name();
    // A tier outside the table leaves the name alone. The test for negative values has to come
    // before the cast, which would turn -1 into a huge index.
    if (row->Tier >= 0 && row->Tier < static_cast<int32_t>(kTiers.size())) {
        title += kTiers[static_cast<size_t>(row->Tier)];
    }
    return title;
}

}  // namespace item_kinds

}  // namespace ui
