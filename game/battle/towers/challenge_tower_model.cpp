/*
 * Answers which challenge tower floors exist and are cleared, from a table created on demand and
 * the progress count in CommonStatus. Clear moves that count, and the other queries read it
 * afresh, so they see a win at once.
 */
#include "game/battle/towers/challenge_tower_model.h"

#include <algorithm>

#include "game/battle/towers/tower_floors.h"
#include "game/core/common_status.h"

namespace game {

std::unique_ptr<ChallengeTowerData>& ChallengeTowerModel::Table() {
    static std::unique_ptr<ChallengeTowerData> table;
    return table;
}

ChallengeTowerData& ChallengeTowerModel::Data() {
    std::unique_ptr<ChallengeTowerData>& table = Table();
    if (!table) {
        table = std::make_unique<ChallengeTowerData>();
    }
    return *table;
}

// Assigning destroys the previous table, so a row pointer into it must not be kept across this
// call. After a null table, the next Data call creates the packaged one.
void ChallengeTowerModel::UseTable(std::unique_ptr<ChallengeTowerData> table) {
    Table() = std::move(table);
}

ChallengeTowerDataRow* ChallengeTowerModel::GetData(int32_t floor) {
    return tower_floors::Row(Data(), floor);
}

int32_t ChallengeTowerModel::MaxFloor() {
    return tower_floors::RowCount(Data());
}

// Once the last floor is cleared the count equals the row count, one past the last row, hence the
// minimum. A row count of 0 gives -1, for which GetData has no row.
int32_t ChallengeTowerModel::LastFloor() {
    return std::min(CommonStatus::Instance().TowerFloor.Value(), MaxFloor() - 1);
}

bool ChallengeTowerModel::IsCleared(int32_t floor) {
    const int32_t cleared = CommonStatus::Instance().TowerFloor.Value();
    return floor < cleared || cleared >= MaxFloor();
}

// Replaying a lower floor leaves progress alone: at a count of 12, winning floor 12 makes it 13
// and returns true, and winning 12 again returns false.
bool ChallengeTowerModel::Clear(int32_t floor) {
    framework::SecValueInt32& cleared = CommonStatus::Instance().TowerFloor;
    if (floor != cleared.Value()) {
        return false;
    }
    cleared.SetValue(cleared.Value() + 1);
    return true;
}

}  // namespace game
