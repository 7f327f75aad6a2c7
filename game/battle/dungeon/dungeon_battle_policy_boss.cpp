/*
 * Settles a boss's death in order: the kill is counted, the boss stage left, the rewards offered
 * and then shown, and the progress hook called last before the report.
 */
#include "game/battle/dungeon/dungeon_battle_policy_boss.h"

#include <string>

#include "engine/text/format.h"
#include "framework/report/webhook_reporter.h"
#include "game/battle/dungeon/dungeon_boss_reward.h"
#include "game/battle/dungeon/dungeon_boss_reward_offer.h"
#include "game/battle/dungeon/dungeon_progress_hooks.h"
#include "game/battle/dungeon/dungeon_screen.h"
#include "game/ports/dungeon_view_port.h"
#include "game/ports/screen_port.h"
#include "game/progression/achievement_status.h"

namespace game {

DungeonBattlePolicyBoss::DungeonBattlePolicyBoss() {
    DungeonViewPort::Current().SetRemainTimeVisible(false);
}

void DungeonBattlePolicyBoss::MonsterIsDead() {
    framework::SecValueInt32& kills = AchievementStatus::Instance().BossMonsterKill;
    kills.Add(1);
    DungeonViewPort::Current().ExitBossStage();
    DungeonBossRewardOffer::Offer(DungeonBossRewardModel::MakeRewards(RewardCount));
    if (IsDungeonScreen()) {
        DungeonViewPort::Current().ShowBossRewards();
    } else {
        // On another screen only the showing waits, as a reservation for the dungeon; the offer
        // itself has already been made above.
        ScreenPort::Current().AddDungeonReservation([] { DungeonViewPort::Current().ShowBossRewards(); });
    }
    DungeonProgressHooks::Instance().bossKilled();
    // Read after the kill was added, so the count includes this boss, and a message goes out only
    // at multiples of ReportEvery.
    if (kills.Value() % ReportEvery == 0) {
        framework::Slack::PushLog(engine::Format("Boss Clear {0} times", kills.Value()));
    }
}

}  // namespace game
