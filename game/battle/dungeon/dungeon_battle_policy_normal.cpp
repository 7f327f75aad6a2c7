/*
 * Runs one timed fight from construction to the kill. UpdateTime alone moves the clock and
 * repaints the countdown, while MonsterIsDead reads the same clock to choose between a clear and a
 * failure. A clear goes through FloorCleared, and a failure prepares the shared state that the
 * repeat policy counts down.
 */
#include "game/battle/dungeon/dungeon_battle_policy_normal.h"

#include <optional>
#include <string>

#include "game/balance/common_header.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/dungeon/dungeon_battle_policy_repeat.h"
#include "game/battle/dungeon/dungeon_key_ticket_drop.h"
#include "game/battle/dungeon/dungeon_model.h"
#include "game/battle/dungeon/dungeon_progress_hooks.h"
#include "game/battle/dungeon/dungeon_review_request.h"
#include "game/battle/monster.h"
#include "game/core/common_status.h"
#include "game/ports/dungeon_view_port.h"
#include "game/ports/main_menu_port.h"
#include "game/progression/achievement_status.h"
#include "game/progression/touch_gold_model.h"
#include "game/skills/hero_fragment_drop_model.h"

namespace game {

DungeonBattlePolicyNormal::DungeonBattlePolicyNormal(std::shared_ptr<Monster> monster)
    : m_monster(std::move(monster)),
      m_remainTime(static_cast<float>(CommonHeader::Dungeon().ClearConditionTime.Value())) {
    DungeonViewPort& view = DungeonViewPort::Current();
    view.SetRemainTimeVisible(true);
    view.SetRemainTimeColor(BarColour);
    // A zero step takes no time off but paints the starting seconds and bar at once, before the
    // first frame.
    UpdateTime(0.0f);
}

void DungeonBattlePolicyNormal::UpdateTime(float timeDelta) {
    // The time is not clamped and may run below zero; the fight goes on after that, and the kill
    // then counts as failed.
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
    // The fraction is cut and one added, so with a limit of 30, 29.4 shows 30 and 0.2 shows 1; a
    // full 30.0 would show 31 without the first case.
    view.SetRemainTime(std::to_string(whole >= limit ? whole : whole + 1),
                       remain / static_cast<float>(limit));
    // The flag lets the colour be set only when the 10 s mark is crossed, not every frame; exactly
    // 10.0 already warns.
    if (!m_bTimeWarning && remain <= WarningTime) {
        view.SetRemainTimeColor(WarningColour);
        m_bTimeWarning = true;
    } else if (m_bTimeWarning && remain > WarningTime) {
        view.SetRemainTimeColor(BarColour);
        m_bTimeWarning = false;
    }
}

void DungeonBattlePolicyNormal::MonsterIsDead() {
    DungeonProgressHooks::Instance().monsterKilled();
    AchievementStatus::Instance().DungeonMonsterKill.Add(1);
    std::optional<ZrResource> piece;
    // Zero left is already a failure, matching the blank countdown. The piece is drawn before
    // FloorCleared, so MaxFloorArrived is asked before this clear is recorded.
    if (m_remainTime.Value() > 0.0f) {
        piece = HeroPieceDropModel::GetDropHeroPiece(!DungeonModel::MaxFloorArrived(), false);
        FloorCleared();
    } else {
        piece = HeroPieceDropModel::GetDropHeroPiece(false, false);
        CommonStatus::Instance().DungeonFailed.Add(1);
        BattleModel::Dungeon().IsRepeatMode = true;
        // The chances must be filled along with the mode flag: from a count of 0 the first repeat
        // kill would end the mode at once.
        DungeonBattlePolicyRepeat::RemainChance.SetValue(CommonHeader::Dungeon().RepeatModeMaxChance.Value());
    }
    DungeonKeyTicketDrop::Drop(true, m_monster ? m_monster->View().get() : nullptr);
    DungeonKeyTicketDrop::EarnHeroPiece(piece);
}

void DungeonBattlePolicyNormal::FloorCleared() {
    CommonStatus& status = CommonStatus::Instance();
    // Read before DungeonCleared, so that the review test gets the floor as it stood before the
    // clear.
    const int32_t floorBefore = status.DungeonFloor.Value();
    DungeonModel::DungeonCleared();
    DungeonReviewRequest::Test(floorBefore);
    TouchGoldModel::NotifyTouchGoldIsChanged();
    DungeonProgressHooks& hooks = DungeonProgressHooks::Instance();
    hooks.floorCleared();
    MainMenuPort& menu = MainMenuPort::Current();
    menu.UpdateInfo();
    status.DungeonWin.Add(1);
    hooks.postRanking();
    menu.CheckHeroBattleNoti();
    hooks.testFirstWorldRewarding();
}

}  // namespace game
