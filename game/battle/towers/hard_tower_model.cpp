/*
 * Tracks hard tower progress and regrows its keys from elapsed server time. Floor queries combine
 * a table created on demand with the progress count in CommonStatus. Key growth has no timer of
 * its own: UpdateKey works out what is due when it is called, and RemainKeyGenTime calls it before
 * computing the wait. Both treat a clock of 0 as unknown.
 */
#include "game/battle/towers/hard_tower_model.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "framework/session/sub_server.h"
#include "game/balance/common_header.h"
#include "game/balance/various_model.h"
#include "game/battle/towers/tower_floors.h"
#include "game/core/common_status.h"

namespace game {

namespace {
constexpr const char* kWasHardMode = "WasHardMode";

int64_t KeyCapacity() {
    return VariousModel::GetMaxHardKeyUpgradable()->EffectLong();
}

int64_t KeysHeld() {
    return ZrResource::Value(ZrResourceTypes::HardTowerKey);
}
}  // namespace

std::unique_ptr<HardTowerData>& HardTowerModel::Table() {
    static std::unique_ptr<HardTowerData> table;
    return table;
}

HardTowerData& HardTowerModel::Data() {
    std::unique_ptr<HardTowerData>& table = Table();
    if (!table) {
        table = std::make_unique<HardTowerData>();
    }
    return *table;
}

// The old table is destroyed here, so row pointers into it end with it; a null table makes the
// next Data call create the packaged one.
void HardTowerModel::UseTable(std::unique_ptr<HardTowerData> table) {
    Table() = std::move(table);
}

HardTowerDataRow* HardTowerModel::GetData(int32_t floor) {
    return tower_floors::Row(Data(), floor);
}

int32_t HardTowerModel::MaxFloor() {
    return tower_floors::RowCount(Data());
}

// With a condition of 300, a TowerFloor of 299 is enough.
bool HardTowerModel::CanEnter() {
    return CommonStatus::Instance().TowerFloor.Value() + 1 >=
           CommonHeader::Tower().HardTowerCondition.Value();
}

int32_t HardTowerModel::LastFloor() {
    return std::min(CommonStatus::Instance().HardTowerFloor.Value(), MaxFloor() - 1);
}

// The second test covers a finished tower, where floors at or past the row count are reported as
// cleared too.
bool HardTowerModel::IsCleared(int32_t floor) {
    const int32_t cleared = CommonStatus::Instance().HardTowerFloor.Value();
    return floor < cleared || cleared >= MaxFloor();
}

bool HardTowerModel::Clear(int32_t floor) {
    framework::SecValueInt32& cleared = CommonStatus::Instance().HardTowerFloor;
    if (floor != cleared.Value()) {
        return false;
    }
    cleared.SetValue(cleared.Value() + 1);
    return true;
}

bool HardTowerModel::WasHardMode() {
    return engine::Preferences::GetInt(kWasHardMode, 0) == 1;
}

void HardTowerModel::SetWasHardMode(bool value) {
    engine::Preferences::SetInt(kWasHardMode, value ? 1 : 0);
}

int64_t HardTowerModel::CurrentTime() {
    // A clock that was set replaces the session's entirely; when it has no time the answer is 0,
    // with no fallback to the session.
    if (s_serverClock) {
        return s_serverClock().value_or(0);
    }
    if (!framework::SubServer::HasInstance()) {
        return 0;
    }
    framework::SubServer* session = framework::SubServer::Instance();
    framework::NetworkTime* time = session != nullptr ? session->Time() : nullptr;
    return time != nullptr ? time->CurrentSecond() : 0;
}

void HardTowerModel::UpdateKey() {
    if (!CanEnter()) {
        return;
    }
    const int64_t now = CurrentTime();
    // Without this exit an unknown clock would be taken for time 0 and the elapsed time would come
    // out negative.
    if (now == 0) {
        return;
    }
    const int64_t cap = KeyCapacity();
    const int64_t keys = KeysHeld();
    framework::SecValueInt64& stamp = CommonStatus::Instance().HardTowerKeyGenTime;
    // Moving the stamp along while the stock is full keeps that time from being saved up, so the
    // wait for a new key starts near the moment one is spent.
    if (keys >= cap) {
        stamp.SetValue(now);
        return;
    }
    const int64_t last = stamp.Value();
    const int64_t period = CommonHeader::Tower().HardTowerKeyGenTime.Value();
    // A stamp of 0 skips the wait. The elapsed time is then the whole clock value, and the cap
    // below limits what it yields.
    if (last != 0 && now - last < period) {
        return;
    }
    int64_t grown = (now - last) / period;
    // The stock is below the cap here, so the trimmed amount is still positive: 8 keys with a cap
    // of 10 and 5 grown earn 2.
    if (keys + grown > cap) {
        grown = cap - keys;
    }
    ZrResource::Earn(ZrResourceTypes::HardTowerKey, grown);
    // The stamp advances by whole periods instead of jumping to now, so a started period is not
    // lost: with stamp 1000, clock 1700 and a period of 300, 2 keys grow and the stamp becomes
    // 1600, leaving 100 s already waited.
    stamp.SetValue(last + grown * period);
}

int32_t HardTowerModel::RemainKeyGenTime() {
    // Runs first because it may move the stamp or fill the stock, and both are read below. With
    // stamp 1600, a period of 300 and clock 1700, the answer is 200.
    UpdateKey();
    const int64_t now = CurrentTime();
    if (!CanEnter() || now == 0 || KeysHeld() >= KeyCapacity()) {
        return 0;
    }
    const int64_t left = CommonStatus::Instance().HardTowerKeyGenTime.Value() +
                         CommonHeader::Tower().HardTowerKeyGenTime.Value() - now;
    return left < 0 ? 0 : static_cast<int32_t>(left);
}

}  // namespace game
