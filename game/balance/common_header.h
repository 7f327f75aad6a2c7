#pragma once

#include <memory>

#include "game/balance/common_header_attendance.h"
#include "game/balance/common_header_captain.h"
#include "game/balance/common_header_challenge_tower.h"
#include "game/balance/common_header_daily_mission.h"
#include "game/balance/common_header_decoration.h"
#include "game/balance/common_header_dungeon.h"
#include "game/balance/common_header_dungeon_boss.h"
#include "game/balance/common_header_free_generate.h"
#include "game/balance/common_header_game_modes.h"
#include "game/balance/common_header_gotcha.h"
#include "game/balance/common_header_hero.h"
#include "game/balance/common_header_hero_skill.h"
#include "game/balance/common_header_inputs.h"
#include "game/balance/common_header_items.h"
#include "game/balance/common_header_products.h"

namespace game {

// The compiled-in balance constants, one object per feature, all built together in a fixed order
// on the first use of any of them and never changed afterwards (the weight tables of the
// weighted picks are rescaled in place when they do not sum to 100). The battle-pass and
// war-tower objects can be replaced.
class CommonHeader {
public:
    static CommonHeader_Hero& Hero();
    static CommonHeader_Gotcha& Gotcha();
    static CommonHeader_Decoration& Decoration();
    static CommonHeader_ChallengeTower& Tower();
    static CommonHeader_Rune& Rune();
    static CommonHeader_DungeonBoss& DungeonBoss();
    static CommonHeader_Dungeon& Dungeon();
    static CommonHeader_Raid& Raid();
    static CommonHeader_Equipment& Equipment();
    static CommonHeader_Captain& Captain();
    static CommonHeader_Products& Products();
    static CommonHeader_FreeGenerate& FreeGen();
    static CommonHeader_DailyMission& DailyMission();
    static CommonHeader_HouseUpgrade& StoreUpgrade();
    static CommonHeader_WorldBattle& WorldBattle();
    static CommonHeader_Pet& Pet();
    static CommonHeader_Attendance& Attendance();
    static CommonHeader_HeroSkill& HeroSkill();
    static CommonHeader_BattlePass& BattlePass();
    static void SetBattlePass(std::unique_ptr<CommonHeader_BattlePass> battlePass);
    static CommonHeader_WarTower& WarTower();
    static void SetWarTower(std::unique_ptr<CommonHeader_WarTower> warTower);

    // The live values some constants read; filled by the models that own them. Reading it
    // builds nothing.
    static CommonHeaderInputs& Inputs();

    // How many times the constants were built (once per process).
    static int32_t BuildCount();

private:
    struct Objects;
    static Objects& Built();
};

}  // namespace game
