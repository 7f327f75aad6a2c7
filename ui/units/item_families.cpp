/*
 * Gives the item popups one set of static calls over the separate equipment, pet and rune models.
 * Worn turns the id kept on a hero into the shared item, Wear writes a choice back, and Candidates
 * lists what is free to choose. The tier and captain marks come from the monitor, so Analyze
 * should run after items change hands and before they are read.
 */
#include "ui/units/item_families.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/sprite.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/items/equipment_model.h"
#include "game/items/pet_model.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/items/rune_model.h"
#include "game/ports/village_port.h"
#include "game/units/hero_base.h"

namespace ui {

namespace {

// Drops null entries as well as worn items and keeps the model's sort order. The list is taken by
// value, so erasing doesn't touch the caller's.
template <typename Item>
std::vector<std::shared_ptr<Item>> Unworn(std::vector<std::shared_ptr<Item>> items) {
    std::erase_if(items, [](const std::shared_ptr<Item>& item) { return !item || item->Equipped(); });
    return items;
}

}  // namespace

// The sprite name must be set before MakePixelPerfect, which takes its size from that sprite. With
// widerThan 100 and width 90, a 120 x 80 picture becomes 90 x 60; one 100 wide keeps its size. A
// widerThan of 0 turns shrinking off, while the scale applies either way.
void ItemImageFit::Apply(engine::Sprite& image, const std::string& spriteName) const {
    image.keepAspectRatio = engine::KeepAspect::Free;
    image.SetSpriteName(spriteName);
    image.MakePixelPerfect();
    if (widerThan > 0 && image.Width() > widerThan && image.Width() > 0) {
        // Integer division could flatten a very wide picture: 400 x 4 at width 90 gives 0, so the
        // height is held at 2.
        const int height = std::max(2, image.Height() * width / image.Width());
        image.SetDimensions(width, height);
    }
    image.transform()->SetLocalScale({scale, scale, scale});
}

// --- equipment ---

std::shared_ptr<game::Equipment> EquipmentItems::Worn(const game::HeroBase& hero) {
    const game::HeroEquipmentItem* worn = hero.Status().Equipment();
    // Null both when nothing is worn and when the id is not found.
    return worn != nullptr ? game::EquipmentStatus::Instance().Find(worn->UUID()) : nullptr;
}

void EquipmentItems::Wear(game::HeroBase& hero, Item* item) {
    hero.Status().SetEquipment(item);
}

std::vector<std::shared_ptr<game::Equipment>> EquipmentItems::Candidates(int32_t heroIndex) {
    return Unworn(game::EquipmentModel::GetSortedEquipmentsForInventory(heroIndex));
}

void EquipmentItems::AutoEquip(game::HeroBase& hero) {
    game::EquipmentModel::AutoEquip(hero);
}

void EquipmentItems::Analyze(int32_t tier) {
    game::RuneEquipmentMonitor::AnalyzeEquipment(tier);
}

bool EquipmentItems::TierMark(int32_t tier) {
    const auto& marks = game::RuneEquipmentMonitor::CanEquipEquipmentHeroExist();
    // A tier outside the marks, such as -1, counts as unmarked.
    return tier >= 0 && static_cast<size_t>(tier) < marks.size() && marks[static_cast<size_t>(tier)];
}

bool EquipmentItems::CaptainMark() {
    return game::RuneEquipmentMonitor::CaptainCanEquipEquipment();
}

// --- pets ---

std::shared_ptr<game::Pet> PetItems::Worn(const game::HeroBase& hero) {
    const game::EquippableItem* worn = hero.Status().Pet();
    return worn != nullptr ? game::PetStatus::Instance().Find(worn->UUID()) : nullptr;
}

void PetItems::Wear(game::HeroBase& hero, Item* item) {
    hero.Status().SetPet(item);
}

std::vector<std::shared_ptr<game::Pet>> PetItems::Candidates(int32_t heroIndex) {
    return Unworn(game::PetModel::GetSortedPetsForInventory(heroIndex));
}

void PetItems::AutoEquip(game::HeroBase& hero) {
    game::PetModel::AutoEquipPet(hero);
}

void PetItems::Analyze(int32_t tier) {
    game::RuneEquipmentMonitor::AnalyzePet(tier);
}

bool PetItems::TierMark(int32_t tier) {
    const auto& marks = game::RuneEquipmentMonitor::CanEquipPetHeroExist();
    return tier >= 0 && static_cast<size_t>(tier) < marks.size() && marks[static_cast<size_t>(tier)];
}

bool PetItems::CaptainMark() {
    return game::RuneEquipmentMonitor::CaptainCanEquipPet();
}

void PetItems::Closed() {
    // Wear changes only the hero's status, so pets already drawn in the village and the dungeon
    // are updated here, once, on closing.
    game::VillagePort::Current().UpdateAllHerosPet();
    game::BattleModel::Dungeon().UpdateAllHerosPet();
}

// --- runes ---

std::vector<std::shared_ptr<game::Rune>> RuneItems::Candidates(int32_t /*heroIndex*/) {
    // Runes are listed alike for every hero; the index is there to match the other families.
    return Unworn(game::RuneModel::GetSortedRunesForInventory());
}

}  // namespace ui
