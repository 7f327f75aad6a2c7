#pragma once
// The store upgrades: the table of upgrade levels and the rules on each store's saved progress
// (its level, the damage dealt to the level's enemy, the day's tries and their price, the daily
// reset of the tries).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/routines/routine.h"
#include "framework/data/data_file.h"
#include "framework/singleton/model_base.h"
#include "framework/values/sec_value_ratio.h"
#include "game/battle/storeupgrade/store_upgrade_data_file.h"
#include "game/battle/storeupgrade/store_upgrade_links.h"
#include "game/core/check_result.h"
#include "game/core/zr_resource.h"

namespace game {

class StoreUpgradeProgress;

class StoreUpgradeModel : public framework::ModelBase<StoreUpgradeModel> {
public:
    // The model loader's two steps; each finishes in its first step.
    engine::Routine loadDataFile() override;
    engine::Routine parseData() override;

    // Makes the table reader (tests give their own bytes), then opens it and runs the daily test.
    void LoadTables();
    void LoadTables(framework::DataFile::Loader loader);
    void ParseTables();

    // The row of a store type at a level; none at or beyond the table's last level.
    std::shared_ptr<const StoreUpgradeDataRow> GetData(int32_t type, int32_t level);
    // The table's row count (0 before the table loads).
    static int32_t MaxLevel();
    StoreUpgadeDataFile* Table() { return m_table.get(); }

    StoreUpgradeLinks& Links() { return m_links; }

private:
    std::unique_ptr<StoreUpgadeDataFile> m_table;
    StoreUpgradeLinks m_links;
};

// The rules on one store's progress.
namespace store_upgrade {

// The progress of a store type; none outside 0..12.
StoreUpgradeProgress* Get(int32_t type);
// The row of the progress's current level; none at the maximum level.
std::shared_ptr<const StoreUpgradeDataRow> Data(const StoreUpgradeProgress& progress);
bool IsMaxLevel(const StoreUpgradeProgress& progress);
// The damage dealt to the level's enemy as a share 0..1 of its HP; 1 at the maximum level.
float Progress(const StoreUpgradeProgress& progress);
// Adds damage (capped at the enemy's HP) and answers the soul stones of the 10 % marks it crossed.
int32_t AccumulateDamage(StoreUpgradeProgress& progress, int64_t damage);
// The next level with no damage; a level no other store has reached is posted to the log channel.
void LevelUp(StoreUpgradeProgress& progress);
// The HP ratio the level gives every hero of the store: identity at level 0, else level x 20 / 100.
framework::SecValueRatio CurrentIncreaseRatio(const StoreUpgradeProgress& progress);
// The gold of the next try; none while the day's first (free) try is unused or at the maximum level.
std::optional<ZrResource> TryPrice(const StoreUpgradeProgress& progress);
// Makes one try: pays its price, if any, and counts it. False at the maximum level or when the
// gold does not suffice; nothing is paid or counted then. The popup asks the player first.
bool MakeTry(StoreUpgradeProgress& progress);
void DateChanged(StoreUpgradeProgress& progress);
// The progress of every purchased store, in type order.
void IterateOpenedProgress(const std::function<void(StoreUpgradeProgress&)>& callback);
// The reason a free try is refused while the store upgrades are not open yet, as a text key.
inline constexpr const char* kModeClosed = "HeroBattleConditionMessage";
// Whether a free try waits: some purchased store below its maximum level has not tried today. Refused with
// kModeClosed while the store upgrades are not open, with no reason once every store has tried.
CheckResult FreeTry();
// Resets every store's tries once the server clock has passed the daily missions' next refresh
// time after the last reset (at once for a record never reset); true when it did.
bool TestDateChangedAndReset();

}  // namespace store_upgrade

}  // namespace game
