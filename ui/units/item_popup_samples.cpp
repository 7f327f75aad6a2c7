/*
 * Fills the item models with samples and then opens the popup that is to be pictured. Both show
 * functions run PrepareSampleItems first, which sets up the sample heroes and then, by popup kind,
 * makes pets, equipment or runes and puts some of them on. The heroes come first because the item
 * loops walk their tier rows.
 */
#include "ui/units/item_popup_samples.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/hero.h"
#include "game/items/equipment_model.h"
#include "game/items/pet_model.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "game/town/hero_upgrade.h"
#include "ui/popup/popup_manager.h"
#include "ui/units/hero_popup_samples.h"
#include "ui/units/item_select_popup.h"

namespace ui {

namespace {

constexpr int32_t kItemsPerHero = 2;
constexpr int32_t kSampleLevels = 3;
constexpr int32_t kSampleRunes = 12;
constexpr int32_t kRuneTypes = 16;
constexpr int32_t kRuneLevels = 4;

bool ShowsPets(ZrPopupType kind) {
    return kind == ZrPopupType::PetEquipPopup || kind == ZrPopupType::PetEquipSelectPopup;
}

bool ShowsEquipment(ZrPopupType kind) {
    return kind == ZrPopupType::EquipmentEquipPopup || kind == ZrPopupType::EquipmentEquipSelectPopup;
}

// The level counter runs on from hero to hero, so neighbours differ: the first hero gets levels 0
// and 1, the second 2 and 0, the third 1 and 2.
void MakeForHeroes(ZrPopupType kind) {
    int32_t level = 0;
    for (const std::shared_ptr<game::Hero>& hero : game::HeroUpgrade::TierRows(0)) {
        for (int32_t i = 0; i < kItemsPerHero; ++i, ++level) {
            if (ShowsPets(kind)) {
                std::shared_ptr<game::Pet> pet =
                    game::PetModel::Make(hero->HeroIndex(), level % kSampleLevels);
                // A hero who already has a pet keeps it. Pets are made for the captain too, but
                // none is put on.
                if (i == 0 && pet && !hero->Status().Pet() && !hero->IsCaptain()) {
                    hero->Status().SetPet(pet.get());
                }
            } else {
                std::shared_ptr<game::Equipment> item =
                    game::EquipmentModel::Make(hero->HeroIndex(), level % kSampleLevels);
                if (i == 0 && item && !hero->Status().Equipment()) {
                    hero->Status().SetEquipment(item.get());
                }
            }
        }
    }
}

}  // namespace

void PrepareSampleItems(ZrPopupType kind) {
    PrepareSampleHeroes();
    if (ShowsPets(kind) || ShowsEquipment(kind)) {
        MakeForHeroes(kind);
        return;
    }
    std::vector<std::shared_ptr<game::Rune>> runes;
    for (int32_t i = 0; i < kSampleRunes; ++i) {
        // Twelve runes stay below the sixteen types, so the types are 0 to 11, while the levels
        // run through 0 to 3 three times.
        runes.push_back(game::RuneModel::Make(i % kRuneTypes, i % kRuneLevels));
    }
    // The rune equipment popup shows some worn: the first open slot of each tier C row.
    if (kind != ZrPopupType::RuneEquipmentPopup) {
        return;
    }
    size_t next = 0;
    for (const std::shared_ptr<game::Hero>& hero : game::HeroUpgrade::TierRows(0)) {
        game::RuneDeck* deck = game::RuneStatus::Instance().GetDeck(hero->HeroIndex());
        // A hero without a deck, or with slot 0 taken, uses up no rune, as next moves on only when
        // one is put on.
        if (deck != nullptr && !deck->GetRune(0) && next < runes.size() && runes[next]) {
            deck->EquipSlot(0, runes[next++]);
        }
    }
}

void ShowItemEquipSample(ZrPopupType kind) {
    PrepareSampleItems(kind);
    PopupManager::CreatePopup(kind, true, PopupAddType::Overlap);
}

void ShowItemSelectSample(ZrPopupType kind) {
    PrepareSampleItems(kind);
    std::vector<std::shared_ptr<game::Hero>> rows = game::HeroUpgrade::TierRows(0);
    // With fewer than two rows the index falls back to -1.
    const int32_t heroIndex = rows.size() > 1 ? rows[1]->HeroIndex() : -1;
    switch (kind) {
        case ZrPopupType::EquipmentEquipSelectPopup:
            // No callback is given, so a choice in the sample closes the popup and hands the item
            // to nobody.
            EquipmentEquipSelectPopup::Show(nullptr, heroIndex, true);
            break;
        case ZrPopupType::PetEquipSelectPopup:
            PetEquipSelectPopup::Show(nullptr, heroIndex, true);
            break;
        default:
            RuneEquipSelectPopup::Show(nullptr, -1, true);
            break;
    }
}

}  // namespace ui
