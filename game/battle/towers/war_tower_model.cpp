/*
 * Answers the lobby's questions about the tiers by combining three sources: the floor tables held
 * here, the saved progress in WarTowerStatus and the limits in CommonHeader. LoadTables has to run
 * before floors can be looked up; until then a tier has no rows and a floor count of zero. Most
 * queries only read, but RemainCount may reset the day's count and ExchangePowder spends the saved
 * powder.
 */
#include "game/battle/towers/war_tower_model.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "engine/platform/resources.h"
#include "framework/time/session_clock.h"
#include "game/balance/common_header.h"
#include "game/battle/towers/tower_floors.h"
#include "game/battle/war_tower_status.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"

namespace game {

namespace {

bool IsTier(int32_t tier) {
    return tier >= 0 && tier < WarTowerModel::NumberOfTiers;
}

// A negative tier turns into a huge index, so callers check IsTier first or index with at(), which
// throws.
size_t At(int32_t tier) {
    return static_cast<size_t>(tier);
}

const framework::SessionClock* Clock() {
    return framework::SessionClock::Current();
}

}  // namespace

engine::Routine WarTowerModel::loadDataFile() {
    LoadTables();
    co_return;
}

void WarTowerModel::LoadTables() {
    LoadTables([](const std::string& path) { return engine::Resources::Load(path); });
}

void WarTowerModel::LoadTables(framework::DataFile::Loader loader) {
    for (int32_t tier = 0; tier < NumberOfTiers; ++tier) {
        // The loader is copied for each table, as the next round needs it again.
        m_datas[At(tier)] =
            std::make_unique<WarToweData>(std::string("Data/") + kTableNames[At(tier)], loader);
    }
}

WarTowerDataRow* WarTowerModel::GetData(int32_t tier, int32_t floor) {
    if (!IsTier(tier) || !m_datas[At(tier)]) {
        return nullptr;
    }
    return tower_floors::RowInside(*m_datas[At(tier)], floor);
}

framework::SecValueInt32& WarTowerModel::GetCurrentFloor(int32_t tier) {
    return WarTowerStatus::Instance().CurrentFloors.at(At(tier));
}

int32_t WarTowerModel::GetMaxFloor(int32_t tier) {
    if (!IsTier(tier)) {
        return 0;
    }
    const std::unique_ptr<WarToweData>& table = Instance().m_datas[At(tier)];
    return table ? tower_floors::RowCount(*table) : 0;
}

bool WarTowerModel::IsRetryFloor(int32_t tier, int32_t floor) {
    if (!IsTier(tier)) {
        return false;
    }
    // With 30 floors and the current floor at 12, floors 0 to 11 are retries and 12 is a first
    // try. Once all are cleared the current floor is 30, which has no row yet still counts as a
    // retry through the first test.
    return floor == GetMaxFloor(tier) || floor < GetCurrentFloor(tier).Value();
}

bool WarTowerModel::CanEnter() {
    // The saved dungeon floor counts from 0, so a condition of 300 is met at a saved value of 299.
    return CommonStatus::Instance().DungeonFloor.Value() + 1 >= CommonHeader::WarTower().Condition.Value();
}

int32_t WarTowerModel::RemainTime(int32_t tier) {
    if (!IsTier(tier)) {
        return 0;
    }
    const int64_t last = WarTowerStatus::Instance().LastPlayTimes[At(tier)].Value();
    if (last == 0) {
        return 0;
    }
    const framework::SessionClock* clock = Clock();
    const std::optional<int64_t> now = clock != nullptr ? clock->CurrentSecond() : std::nullopt;
    if (!now) {
        return 0;
    }
    // In 64 bits: the sum of a 2038 epoch second and the limit would not fit 32.
    const int64_t left = last + CommonHeader::WarTower().TimeLimit.Value() - *now;
    // A win at second 10000 with a limit of 1200 leaves 700 at second 10500; at 11300 the
    // difference is -100 and becomes 0. The upper bound keeps the cast within 32 bits.
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<int32_t>::max()));
}

int32_t WarTowerModel::RemainCount(int32_t tier) {
    if (!IsTier(tier)) {
        return 0;
    }
    const framework::SessionClock* clock = Clock();
    const std::optional<int32_t> today = clock != nullptr ? clock->TodayNumber() : std::nullopt;
    if (!today) {
        return 0;
    }
    WarTowerStatus& status = WarTowerStatus::Instance();
    // Only a later day resets the count; a clock set back leaves it. The date is not moved on
    // here, so whoever counts a win must store its date too, or the next call clears that count
    // again.
    if (status.LastPlayDate[At(tier)].Value() < *today) {
        status.PlayCount[At(tier)].SetValue(0);
    }
    return std::max(CommonHeader::WarTower().TryLimit.Value() - status.PlayCount[At(tier)].Value(), 0);
}

int64_t WarTowerModel::ExchangePowder() {
    const CommonHeader_WarTower& header = CommonHeader::WarTower();
    framework::SecValueInt32& powder = WarTowerStatus::Instance().RedStonePowder;
    const int32_t need = header.RewardNeed.Value();
    // Refusing a need of zero or less also keeps the division below from dividing by zero.
    if (need <= 0 || powder.Value() < need) {
        return 0;
    }
    const int32_t measures = powder.Value() / need;
    const int64_t stones = static_cast<int64_t>(measures) * header.RewardGain.Value();
    // With 450 powder, a need of 200 and a gain of 1, two measures are taken, 50 powder stays and
    // 2 stones are earned.
    powder.SetValue(powder.Value() - measures * need);
    ZrResource::Earn(ZrResourceTypes::RedStone, stones);
    return stones;
}

}  // namespace game
