/*
 * Collects the report facts that come from the session, the achievements, the heroes' equipment
 * and runes, the stores and the town. GameSession hands AddGameFacts to the report context as its
 * addFacts source, so it runs on the caller's thread each time a status summary is built.
 * CountedHeroes fixes the order, captain first, and the per-hero lists are appended in that order.
 */
#include "game/session/game_report_facts.h"

#include "framework/session/cloud_save_manager.h"
#include "framework/session/sub_server.h"
#include "game/balance/captain_data_row.h"
#include "game/battle/store_upgrade_status.h"
#include "game/items/equipment_status.h"
#include "game/items/rune_status.h"
#include "game/progression/achievement_status.h"
#include "game/town/decoration_status.h"
#include "game/units/captain_status.h"
#include "game/units/hero_store_status.h"
#include "game/units/unit_model.h"

namespace game {

namespace {

// Each counted hero: the captain in its current costume, then every opened hero in the heroes'
// order.
struct CountedHero {
    // The status pointer is borrowed from the captain's or the store's singleton, so an entry is
    // meant for immediate use and not for keeping.
    int32_t heroIndex;
    const HeroStatus* status;
};

std::vector<CountedHero> CountedHeroes() {
    std::vector<CountedHero> heroes{{CaptainDataRow::CaptainIndex, &CaptainStatus::Instance().m_status}};
    for (int32_t type = 0; type < NumberOfHeroTypes; ++type) {
        for (int32_t tier = 0; tier < NumberOfHeroTiers; ++tier) {
            const HeroDataRow* row = UnitModel::Instance().GetData(type, tier);
            // A type and tier pair without a row in the table is passed over, and so is a hero
            // that has not been bought.
            if (row != nullptr && HeroStoreStatus::IsPurchased(type, tier)) {
                heroes.push_back({row->Index, HeroStoreStatus::Instance().Get(type, tier)});
            }
        }
    }
    return heroes;
}

// Gives -1 both for a hero without equipment and for a UUID that no longer finds an item, so the
// report does not tell the two apart.
int32_t EquippedLevel(const HeroStatus& status) {
    if (!status.HasEquipment()) {
        return -1;
    }
    std::shared_ptr<Equipment> item = EquipmentStatus::Instance().Find(status.m_equipmentUUID.Value());
    return item != nullptr ? item->Level() : -1;
}

// Appends normal, soul and gem slots to one flat list with no separators, and only the opened
// ones. With two normal slots holding a level 5 rune and nothing, one soul slot at level 3 and one
// gem slot at level 7, the list gains 5, -1, 3, 7.
void AddSlotLevels(const RuneDeck& deck, std::vector<int32_t>& levels) {
    auto add = [&levels](const std::shared_ptr<Rune>& rune) { levels.push_back(rune ? rune->Level() : -1); };
    for (int32_t i = 0; i < deck.OpenedNormalSlot(); ++i) {
        add(deck.GetNormalRune(i));
    }
    for (int32_t i = 0; i < deck.OpenedSoulSlot(); ++i) {
        add(deck.GetSoulRune(i));
    }
    for (int32_t i = 0; i < deck.OpenedGemSlot(); ++i) {
        add(deck.GetGemRune(i));
    }
}

void AddSessionFacts(StatusSummaryFacts& facts) {
    // Only the nickname needs the session object; without one it keeps its earlier value, while
    // the action count is read from a static function.
    if (framework::SubServer::HasInstance()) {
        facts.nickname = framework::SubServer::Instance()->NickName().value_or(std::string());
    }
    facts.actionCount = framework::SubServer::ActionCount();
    facts.cloudAccessId = framework::CloudSaveManager::GetAccessId();
}

}  // namespace

// Appends to lists and increments counters without clearing them, so it expects fresh facts; a
// second call on the same object would count every hero twice.
void AddGameFacts(StatusSummaryFacts& facts) {
    AddSessionFacts(facts);
    const AchievementStatus& achievements = AchievementStatus::Instance();
    facts.runeCombine = achievements.RuneCombine.Value();
    facts.equipmentCombine = achievements.EquipmentCombine.Value();
    facts.petCombine = achievements.PetCombine.Value();
    facts.bossMonsterKill = achievements.BossMonsterKill.Value();
    for (const CountedHero& hero : CountedHeroes()) {
        facts.equippedItemLevels.push_back(EquippedLevel(*hero.status));
        // A hero without a deck adds nothing, so positions in runeSlotLevels cannot be matched to
        // heroes by counting.
        if (const RuneDeck* deck = RuneStatus::Instance().GetDeck(hero.heroIndex)) {
            AddSlotLevels(*deck, facts.runeSlotLevels);
        }
        // The captain has an entry in the item levels but is left out of the tier counts. With two
        // opened heroes of tier 0 and one of tier 1, equippedItemLevels gains four entries and the
        // counts become 2 and 1.
        if (hero.heroIndex != CaptainDataRow::CaptainIndex) {
            ++facts.openHeroesPerTier[static_cast<size_t>(hero.status->Tier())];
        }
    }
    StoreUpgradeStatus& upgrades = StoreUpgradeStatus::Instance();
    for (int32_t type = 0; type < NumberOfHeroTypes; ++type) {
        // Types that are not bought leave no gap: if only types 0 and 3 are bought, with level 4
        // and no progress, the list gains 4, 0.
        if (HeroStoreStatus::IsPurchased(type)) {
            const StoreUpgradeProgress* progress = upgrades.Get(type);
            facts.heroBattleLevels.push_back(progress != nullptr ? progress->Level.Value() : 0);
        }
    }
    facts.decorationPoint = DecorationStatus::GetDecorationPoint();
}

}  // namespace game
