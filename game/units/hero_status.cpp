/*
 * Changes one hero's saved status and passes the consequences on through the unit links. Equipment
 * and pets are stored as UUIDs, with -1 for none, and looked up on demand. Opening sets up
 * production first, then marks the hero open, and then refreshes the gold, decoration and item
 * results.
 */
#include "game/units/hero_status.h"

#include "framework/report/webhook_reporter.h"
#include "game/ports/village_port.h"
#include "game/units/hero_generator.h"
#include "game/units/hero_store_status.h"
#include "game/units/unit_model.h"

namespace game {

namespace {
UnitLinks& Links() {
    return UnitModel::Instance().Links();
}

bool EveryStoreOpened() {
    return HeroStoreStatus::GetOpenedTowerNumber() == NumberOfHeroTypes;
}
}  // namespace

// Returns the stored field itself, so a caller can change the level through it. Without a table
// row the value stays -1 and the next call tries again.
framework::SecValueInt32& HeroStatus::ReinforceLevel() {
    if (m_reinforceLevel.Value() == -1) {
        if (const HeroDataRow* row = UnitModel::Instance().GetData(m_type, m_tier)) {
            m_reinforceLevel.SetValue(row->OpenGrade.Value());
        }
    }
    return m_reinforceLevel;
}

HeroEquipmentItem* HeroStatus::GetEquipment() const {
    if (!HasEquipment()) {
        return nullptr;
    }
    return Links().FindEquipment(m_equipmentUUID.Value());
}

EquippableItem* HeroStatus::GetPet() const {
    if (!HasPet()) {
        return nullptr;
    }
    return Links().FindPet(m_petUUID.Value());
}

void HeroStatus::SetEquipment(HeroEquipmentItem* equipment) {
    // The worn item is found through the stored UUID, so it must be taken off before that id is
    // overwritten. Putting on the item already worn leaves it equipped, since off comes before on.
    if (HeroEquipmentItem* worn = GetEquipment()) {
        worn->SetEquipped(false);
    }
    m_equipmentUUID.SetValue(equipment != nullptr ? equipment->UUID() : -1);
    if (equipment != nullptr) {
        equipment->SetEquipped(true);
    }
    Links().AnalyzeEquipment(m_tier);
}

void HeroStatus::SetPet(EquippableItem* pet) {
    // The old pet too has to be looked up before its id is replaced.
    if (EquippableItem* worn = GetPet()) {
        worn->SetEquipped(false);
    }
    m_petUUID.SetValue(pet != nullptr ? pet->UUID() : -1);
    if (pet != nullptr) {
        pet->SetEquipped(true);
    }
    Links().AnalyzePet(m_tier);
}

void HeroStatus::Open() {
    // Opening again would reset a bought evolution and re-open the rune deck.
    if (m_type == CaptainTypeValue || IsOpened()) {
        return;
    }
    UnitLinks& links = Links();
    HeroGenerator::Setup(m_type, m_tier);
    if (m_tier == ToInt(HeroTier::TierC)) {
        links.AddTowerToLand(m_type);
    }
    const HeroDataRow* row = UnitModel::Instance().GetData(m_type, m_tier);
    // Without a row the hero still opens, but both rune steps are skipped.
    const int32_t heroIndex = row != nullptr ? row->Index : -1;
    if (row != nullptr) {
        links.OpenRuneDeck(heroIndex);
    }
    m_isOpened.SetValue(1);
    Evolution.SetValue(0);
    // Counted after the hero is open, so its own profit is in the sum.
    UnitModel::Instance().CalcGoldEarnPerSecond();
    VillagePort::Current().UpdateDecorationPoint();
    links.AnalyzeEquipment(m_tier);
    links.AnalyzePet(m_tier);
    if (row != nullptr) {
        links.CheckRunes(heroIndex);
    }
    // Tier C is the tier that adds the store's building, so the check for a full set runs for it
    // alone.
    if (m_tier == ToInt(HeroTier::TierC) && EveryStoreOpened()) {
        framework::Slack::Push(framework::SlackChannel::Log, "All Store Opened");
    }
}

}  // namespace game
