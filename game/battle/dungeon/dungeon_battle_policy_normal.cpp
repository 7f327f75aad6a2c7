#include "game/battle/dungeon/dungeon_battle_policy_normal.h"

#include <string>

#include "game/balance/common_header.h"
#include "game/battle/dungeon/dungeon_model.h"
#include "game/core/common_status.h"
#include "game/ports/dungeon_view_port.h"
#include "game/progression/achievement_status.h"
#include "game/progression/touch_gold_model.h"

namespace game {

DungeonBattlePolicyNormal::DungeonBattlePolicyNormal(std::shared_ptr<Monster> monster)
    : m_monster(std::move(monster)),
      m_remainTime(static_cast<float>(CommonHeader::Dungeon().ClearConditionTime.Value())) {
    DungeonViewPort::Current().SetRemainTimeVisible(true);
    UpdateTime(0.0f);
}

void DungeonBattlePolicyNormal::UpdateTime(float timeDelta) {
    m_remainTime.SetValue(m_remainTime.Value() - timeDelta);
    DungeonViewPort& view = DungeonViewPort::Current();
    const float remain = m_remainTime.Value();
    if (remain <= 0.0f) {
        view.SetRemainTime("", 0.0f);
        view.SetRemainTimeVisible(false);
        return;
    }
    const auto limit = CommonHeader::Dungeon().ClearConditionTime.Value();
    const auto whole = static_cast<int32_t>(remain);
    view.SetRemainTime(std::to_string(whole >= limit ? whole : whole + 1),
                       remain / static_cast<float>(limit));
}

void DungeonBattlePolicyNormal::MonsterIsDead() {
    AchievementStatus::Instance().DungeonMonsterKill.Add(1);
    CommonStatus& status = CommonStatus::Instance();
    if (m_remainTime.Value() <= 0.0f) {
        status.DungeonFailed.Add(1);
        return;
    }
    DungeonModel::DungeonCleared();
    TouchGoldModel::NotifyTouchGoldIsChanged();
    status.DungeonWin.Add(1);
}

}  // namespace game
