#pragma once
// The village level: sacrificed items' experience raises it one level at a time, each level's
// bonus raising the attack and HP of every hero and the captain. The level and experience are the
// player record's; the model keeps the two tables.

#include <cstdint>
#include <memory>

#include "engine/routines/routine.h"
#include "framework/data/data_file.h"
#include "framework/singleton/model_base.h"
#include "game/core/zr_resource.h"
#include "game/town/village_upgrade_data.h"
#include "game/units/unit_links.h"

namespace game {

class Rune;
class Equipment;
class Pet;

class VillageUpgradeModel : public framework::ModelBase<VillageUpgradeModel> {
public:
    // The model loader's two steps; each finishes in its first step.
    engine::Routine loadDataFile() override;
    engine::Routine parseData() override { co_return; }

    // Reads the tables (tests give their own bytes) and lets the hero stats read the bonus.
    void LoadTables();
    void LoadTables(framework::DataFile::Loader loader);

    int32_t Level() const;
    int32_t Exp() const;
    int32_t MaxLevel();
    bool HasMoreLevel();
    const VillageUpgradeDataRow* GetData(int32_t lv);
    // The experience that leaves the current level; 0 at the top level, which has no row.
    int32_t NeedEXP();
    // The bonus of the levels left so far; none at level 0.
    const VillageUpgradeDataRow* CurrentIncreaseData();
    // Its ATT and HP increases, for the hero and captain stats (none before the tables load).
    StatIncreases CurrentIncreases();
    // The bonus the next level brings; none at the top level.
    const VillageUpgradeDataRow* NextIncreaseData();

    int32_t GetEXP(const Rune& rune);
    int32_t GetEXP(const Pet& pet);
    int32_t GetEXP(const Equipment& equip);

    // The gold that adding expSum experience at the current level costs; 0 gold at the top.
    ZrResource GetPrice(int32_t expSum);
    // Adds experience; reaching the need raises one level and drops the rest. Nothing changes at
    // the top level (false).
    bool IncreaseEXP(int32_t exp);

private:
    std::unique_ptr<VillageUpgradeData> m_data;
    std::unique_ptr<VillageUpgradeExpData> m_expData;
};

}  // namespace game
