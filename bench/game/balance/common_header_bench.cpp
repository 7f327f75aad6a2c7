// The cost of building the balance constants: every feature object in the order of the first
// use, the captain's reading of the costume table included. Run with HEROTOWN_RESOURCES naming
// the build's resources folder so that the costume table is found.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "game/balance/common_header.h"

namespace {

void BM_BuildEveryBalanceConstant(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    size_t captainRows = 0;
    for (auto _ : state) {
        game::CommonHeader_BattlePass battlePass;
        game::CommonHeader_WarTower warTower;
        game::CommonHeader_Hero hero;
        game::CommonHeader_Gotcha gotcha;
        game::CommonHeader_Decoration decoration;
        game::CommonHeader_ChallengeTower tower;
        game::CommonHeader_Rune rune;
        game::CommonHeader_DungeonBoss boss;
        game::CommonHeader_Dungeon dungeon;
        game::CommonHeader_Raid raid;
        game::CommonHeader_Equipment equipment;
        game::CommonHeader_HeroSkill heroSkill;
        game::CommonHeader_Captain captain(heroSkill.CaptainAvailableSkill.Value());
        game::CommonHeader_Products products;
        game::CommonHeader_FreeGenerate freeGen;
        game::CommonHeader_DailyMission dailyMission;
        game::CommonHeader_HouseUpgrade storeUpgrade;
        game::CommonHeader_WorldBattle worldBattle;
        game::CommonHeader_Pet pet;
        game::CommonHeader_Attendance attendance;
        captainRows = captain.DataRow.size();
        const void* built[] = {&battlePass,   &warTower,     &hero,        &gotcha,   &decoration,
                               &tower,        &rune,         &boss,        &dungeon,  &raid,
                               &equipment,    &heroSkill,    &captain,     &products, &freeGen,
                               &dailyMission, &storeUpgrade, &worldBattle, &pet,      &attendance};
        benchmark::DoNotOptimize(built);
        benchmark::ClobberMemory();
    }
    state.counters["captain_rows"] = static_cast<double>(captainRows);
}
BENCHMARK(BM_BuildEveryBalanceConstant);

}  // namespace
