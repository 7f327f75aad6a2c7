#include "screens/worlds/world_battle_reward_view.h"

#include <algorithm>
#include <optional>

#include "engine/scene/game_object.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/first_world_battle_status.h"
#include "game/battle/worlds/world_battle_model.h"

namespace screens {

namespace {

constexpr int64_t kTicksPerMinute = 600'000'000;
constexpr int64_t kMinutesPerHour = 60;

// The bar: empty without a daily amount, full at the cap, else the hour's share gone by.
float BarOf(const game::FirstWorldBattleReward& slot, int64_t units) {
    if (slot.AmountPerDay.Value() == 0) {
        return 0.0f;
    }
    if (units >= slot.MaxStock.Value()) {
        return 1.0f;
    }
    const std::optional<int64_t> now = slot.Now();
    if (!now) {
        return 0.0f;
    }
    const int64_t minute = *now / kTicksPerMinute % kMinutesPerHour;
    return std::clamp(static_cast<float>(minute) / static_cast<float>(kMinutesPerHour), 0.0f, 1.0f);
}

}  // namespace

void WorldBattleRewardView::SetRewardMarker(int32_t kind) {
    m_kind = kind;
    UpdateData();
}

void WorldBattleRewardView::UpdateData() {
    if (m_kind < 0 || m_kind >= game::FirstWorldBattleStatus::NumberOfRewards) {
        return;
    }
    game::FirstWorldBattleStatus& status = game::FirstWorldBattleStatus::Instance();
    game::FirstWorldBattleReward& slot = status.GetRewardInfo(m_kind);
    if (AmountADay) {
        AmountADay->SetText(slot.AmountPerDayString() + "/Day");
    }
    if (StockAmount) {
        StockAmount->SetText(slot.CurrentRewardString());
    }
    slot.Update(status.LastClearTime.Value());
    const int64_t units = slot.GetReward().Amount();
    if (Progress) {
        Progress->transform()->SetLocalScale({BarOf(slot, units), 1.0f, 1.0f});
    }
    const bool takeable = slot.GetRewardAmount() > 0;
    if (TakeButton) {
        TakeButton->SetActive(takeable);
    }
    if (CanNotTakeButton) {
        CanNotTakeButton->SetActive(!takeable);
    }
}

void WorldBattleRewardView::OnTouchTake() {
    if (m_kind < 0) {
        return;
    }
    game::BattleModel::World().TakeReward(m_kind);
    UpdateData();
}

}  // namespace screens
