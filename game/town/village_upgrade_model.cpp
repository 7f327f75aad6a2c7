/*
 * Pairs the player record's village level and experience with two tables, one for the level rows
 * and one for what sacrificed items are worth. The row at index L holds both the experience that
 * leaves level L and the bonus gained by leaving it, so the current bonus sits one row back. Until
 * LoadTables has run, the lookups answer with null, 0 or false instead of failing.
 */
#include "game/town/village_upgrade_model.h"

#include "engine/platform/resources.h"
#include "game/core/common_status.h"
#include "game/items/equipment_status.h"
#include "game/items/pet_status.h"
#include "game/items/rune_status.h"
#include "game/units/unit_model.h"

namespace game {

engine::Routine VillageUpgradeModel::loadDataFile() {
    LoadTables();
    co_return;
}

void VillageUpgradeModel::LoadTables() {
    LoadTables([](const std::string& path) { return engine::Resources::Load(path); });
}

void VillageUpgradeModel::LoadTables(framework::DataFile::Loader loader) {
    m_data = std::make_unique<VillageUpgradeData>(loader);
    m_expData = std::make_unique<VillageUpgradeExpData>(loader);
}

StatIncreases VillageUpgradeModel::CurrentIncreases() {
    StatIncreases increases;
    if (const VillageUpgradeDataRow* row = CurrentIncreaseData()) {
        increases.ATT = row->ATTInc;
        increases.HP = row->HPInc;
    }
    return increases;
}

int32_t VillageUpgradeModel::Level() const {
    return CommonStatus::Instance().VillageLevel.Value();
}

int32_t VillageUpgradeModel::Exp() const {
    return CommonStatus::Instance().VillageEXP.Value();
}

int32_t VillageUpgradeModel::MaxLevel() {
    return m_data ? m_data->Length() : 0;
}

bool VillageUpgradeModel::HasMoreLevel() {
    // With no table MaxLevel is 0, so this is false and NextIncreaseData gives null.
    return Level() < MaxLevel();
}

const VillageUpgradeDataRow* VillageUpgradeModel::GetData(int32_t lv) {
    return m_data ? m_data->Get(lv) : nullptr;
}

int32_t VillageUpgradeModel::NeedEXP() {
    const VillageUpgradeDataRow* row = GetData(Level());
    return row != nullptr ? row->NeedEXP.Value() : 0;
}

const VillageUpgradeDataRow* VillageUpgradeModel::CurrentIncreaseData() {
    // At level 3 the bonus comes from row 2, while row 3 holds the need and the bonus of the next
    // step. Level 0 is tested first so that row -1 is never asked for.
    return Level() > 0 ? GetData(Level() - 1) : nullptr;
}

const VillageUpgradeDataRow* VillageUpgradeModel::NextIncreaseData() {
    return HasMoreLevel() ? GetData(Level()) : nullptr;
}

int32_t VillageUpgradeModel::GetEXP(const Rune& rune) {
    return m_expData ? m_expData->Rune(rune.Level()) : 0;
}

int32_t VillageUpgradeModel::GetEXP(const Pet& pet) {
    return m_expData ? m_expData->Pet(pet.Tier, pet.Level()) : 0;
}

int32_t VillageUpgradeModel::GetEXP(const Equipment& equip) {
    return m_expData ? m_expData->Equip(equip.Tier(), equip.Level()) : 0;
}

ZrResource VillageUpgradeModel::GetPrice(int32_t expSum) {
    const VillageUpgradeDataRow* row = GetData(Level());
    // Covers the top level and unloaded tables, and keeps the division below from having a zero
    // divisor.
    if (row == nullptr || row->NeedEXP.Value() <= 0) {
        return ZrResource(ZrResourceTypes::Gold, 0);
    }
    // Parts of ten thousand of the level's need.
    const auto share = static_cast<int32_t>(static_cast<double>(expSum) /
                                            static_cast<double>(row->NeedEXP.Value()) * 10000.0);
    // With a need of 200, an expSum of 50 gives a share of 2500, and the price is what PriceRatio
    // yields for 2500. Fractions are cut: 1 of 3 gives 3333.
    return ZrResource(ZrResourceTypes::Gold, row->PriceRatio.Get(static_cast<int64_t>(share)));
}

bool VillageUpgradeModel::IncreaseEXP(int32_t exp) {
    const VillageUpgradeDataRow* row = GetData(Level());
    if (row == nullptr) {
        return false;
    }
    CommonStatus& status = CommonStatus::Instance();
    status.VillageEXP.Add(exp);
    // One call raises at most one level. With 90 stored, a need of 100 and 30 added, the level
    // goes up by 1 and the experience restarts at 0, not 20.
    if (status.VillageEXP.Value() >= row->NeedEXP.Value()) {
        status.VillageLevel.Add(1);
        status.VillageEXP.SetValue(0);
    }
    return true;
}

}  // namespace game
