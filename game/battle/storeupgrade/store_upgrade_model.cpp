/*
 * Loads the upgrade table and applies the level, damage, price and daily-try rules to each store's
 * saved progress. The rules are free functions that look up the progress's current row through the
 * model, and a missing row is read as the maximum level. Before the table is loaded, each store
 * therefore counts as being at its maximum: tries are refused and damage is not added. LoadTables
 * has to run before ParseTables, which fixes the row size and then runs the daily reset.
 */
#include "game/battle/storeupgrade/store_upgrade_model.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "framework/report/webhook_reporter.h"
#include "game/balance/common_header.h"
#include "game/battle/store_upgrade_status.h"
#include "game/progression/daily_mission_model.h"
#include "game/units/hero_store_status.h"

namespace game {

namespace {
// Bytes of one table row: level, price, soul stones, then 13 x (attack, HP).
constexpr int32_t RowSize = 4 + 8 + 4 + StoreUpgadeDataFile::NumberOfStores * (4 + 8);
}  // namespace

engine::Routine StoreUpgradeModel::loadDataFile() {
    LoadTables();
    co_return;
}

engine::Routine StoreUpgradeModel::parseData() {
    ParseTables();
    co_return;
}

void StoreUpgradeModel::LoadTables() {
    m_table = std::make_unique<StoreUpgadeDataFile>();
}

void StoreUpgradeModel::LoadTables(framework::DataFile::Loader loader) {
    m_table = std::make_unique<StoreUpgadeDataFile>(std::move(loader));
}

void StoreUpgradeModel::ParseTables() {
    if (m_table) {
        // The size comes to 4 + 8 + 4 + 13 x 12 = 172 bytes, the sum of what readRow takes from a
        // row, so a column added there must be added to RowSize too.
        m_table->RequireRowSize(RowSize);
    }
    store_upgrade::TestDateChangedAndReset();
}

std::shared_ptr<const StoreUpgradeDataRow> StoreUpgradeModel::GetData(int32_t type, int32_t level) {
    return m_table ? m_table->Get(type, level) : nullptr;
}

int32_t StoreUpgradeModel::MaxLevel() {
    StoreUpgadeDataFile* table = Instance().Table();
    return table != nullptr ? table->Length() : 0;
}

namespace store_upgrade {

StoreUpgradeProgress* Get(int32_t type) {
    return StoreUpgradeStatus::Instance().Get(type);
}

std::shared_ptr<const StoreUpgradeDataRow> Data(const StoreUpgradeProgress& progress) {
    return StoreUpgradeModel::Instance().GetData(progress.Type, progress.Level.Value());
}

bool IsMaxLevel(const StoreUpgradeProgress& progress) {
    return Data(progress) == nullptr;
}

namespace {
float ProgressOf(const StoreUpgradeProgress& progress, const StoreUpgradeDataRow* row) {
    if (row == nullptr) {
        return 1.0f;
    }
    const double share =
        static_cast<double>(progress.accumulatedDamage.Value()) / static_cast<double>(row->EnemyHP.Value());
    return std::clamp(static_cast<float>(share), 0.0f, 1.0f);
}

// The 10 % marks passed at a share: trunc(share x 100) / 10, the product taken in float.
int32_t MarksAt(float share) {
    return static_cast<int32_t>(share * 100.0f) / 10;
}
}  // namespace

float Progress(const StoreUpgradeProgress& progress) {
    return ProgressOf(progress, Data(progress).get());
}

int32_t AccumulateDamage(StoreUpgradeProgress& progress, int64_t damage) {
    const std::shared_ptr<const StoreUpgradeDataRow> row = Data(progress);
    if (!row) {
        return 0;
    }
    const float before = ProgressOf(progress, row.get());
    const int64_t enemyHP = row->EnemyHP.Value();
    // Damage beyond the enemy's HP is dropped, so hits on a full bar cross no further marks and
    // pay 0. With 1000 HP and 10 stones per mark, going from 150 to 420 damage moves the marks
    // from 1 to 4 and pays 30.
    progress.accumulatedDamage.SetValue(std::min(progress.accumulatedDamage.Value() + damage, enemyHP));
    const float after = ProgressOf(progress, row.get());
    return row->SoulStone.Value() * (MarksAt(after) - MarksAt(before));
}

void LevelUp(StoreUpgradeProgress& progress) {
    const int32_t level = progress.Level.Value() + 1;
    progress.Level.SetValue(level);
    // The saved damage belongs to the old level's enemy, so it restarts together with the level.
    progress.accumulatedDamage.SetValue(0);
    for (int32_t type = 0; type < StoreUpgradeStatus::NumberOfStores; ++type) {
        const StoreUpgradeProgress* other = Get(type);
        // One other store at or above the new level is enough to keep the log quiet. With stores
        // at 3 and 5, raising the first to 4 posts nothing, while raising the second to 6 does.
        if (type != progress.Type && other != nullptr && other->Level.Value() >= level) {
            return;
        }
    }
    framework::Slack::PushLog("HeroBattle Lv " + std::to_string(level));
}

framework::SecValueRatio CurrentIncreaseRatio(const StoreUpgradeProgress& progress) {
    const int32_t level = progress.Level.Value();
    if (level == 0) {
        return framework::SecValueRatio::Identity();
    }
    return framework::SecValueRatio(level * CommonHeader::StoreUpgrade().EffectIncrease.Value(), 100);
}

std::optional<ZrResource> TryPrice(const StoreUpgradeProgress& progress) {
    const int32_t tries = progress.TryCount.Value();
    if (tries == 0) {
        return std::nullopt;
    }
    const std::shared_ptr<const StoreUpgradeDataRow> row = Data(progress);
    if (!row) {
        return std::nullopt;
    }
    return CommonHeader::StoreUpgrade().TryPrice(tries, row->Price.Value());
}

bool MakeTry(StoreUpgradeProgress& progress) {
    // The maximum level must be ruled out first: TryPrice answers none both there and for the free
    // first try, and the step below takes none as free.
    if (IsMaxLevel(progress)) {
        return false;
    }
    if (std::optional<ZrResource> price = TryPrice(progress)) {
        if (!price->IsEnoughForConsume()) {
            return false;
        }
        price->Consume();
    }
    // The count rises only after the price is settled, because TryPrice reads it: counting first
    // would charge for the free try.
    progress.TryCount.Add(1);
    return true;
}

void DateChanged(StoreUpgradeProgress& progress) {
    progress.TryCount.SetValue(0);
}

void IterateOpenedProgress(const std::function<void(StoreUpgradeProgress&)>& callback) {
    for (int32_t type = 0; type < StoreUpgradeStatus::NumberOfStores; ++type) {
        StoreUpgradeProgress* progress = Get(type);
        if (progress != nullptr && HeroStoreStatus::IsPurchased(type)) {
            callback(*progress);
        }
    }
}

CheckResult FreeTry() {
    if (!CommonHeader::StoreUpgrade().CanEnter()) {
        return CheckResult::Refused(kModeClosed);
    }
    for (int32_t type = 0; type < StoreUpgradeStatus::NumberOfStores; ++type) {
        const StoreUpgradeProgress* progress = Get(type);
        // A store at its maximum level is passed over even with no tries today, since MakeTry
        // would refuse it.
        if (progress != nullptr && HeroStoreStatus::IsPurchased(type) && !IsMaxLevel(*progress) &&
            progress->TryCount.Value() == 0) {
            return CheckResult::Allowed();
        }
    }
    return CheckResult::Refused();
}

bool TestDateChangedAndReset() {
    StoreUpgradeModel& model = StoreUpgradeModel::Instance();
    const std::optional<ServerDay> clock = model.Links().ServerClock();
    // Without a clock the record stays untouched, so a later call can still make the reset.
    if (!clock) {
        return false;
    }
    StoreUpgradeStatus& status = StoreUpgradeStatus::Instance();
    const int64_t stamp = status.TimeStamp.Value();
    if (stamp != 0 && clock->second < DailyMissionModel::GetNextRefreshTime(stamp)) {
        return false;
    }
    status.YearMonthDayNumber.SetValue(clock->today);
    // Saving the current second moves the next refresh time on. With the old stamp kept, each
    // later call would clear the tries again and hand out more free ones.
    status.TimeStamp.SetValue(clock->second);
    for (StoreUpgradeProgress& progress : status.m_datas) {
        DateChanged(progress);
    }
    return true;
}

}  // namespace store_upgrade

}  // namespace game
