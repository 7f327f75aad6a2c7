// The cost of the dungeon's floor table: reading all of "Data/Dungeon1" row by row as the floors
// are first asked for, and a frame of one fighting unit's attack timer. Run with
// HEROTOWN_RESOURCES naming the build's resources folder so that the table is found.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/battle/common/unit_attack_control.h"
#include "game/battle/dungeon/dungeon_data.h"

namespace {

void BM_ReadEveryDungeonFloor(benchmark::State& state) {
    int32_t floors = 0;
    for (auto _ : state) {
        game::DungeonData table("Dungeon1");
        floors = table.Length();
        benchmark::DoNotOptimize(table.Get(floors - 1));
    }
    state.counters["floors"] = floors;
}
BENCHMARK(BM_ReadEveryDungeonFloor);

void BM_AttackTimerFrame(benchmark::State& state) {
    int attacks = 0;
    std::shared_ptr<game::UnitAttackControl> timer = game::UnitAttackControl::Make(1.2f, [&] { ++attacks; });
    for (auto _ : state) {
        timer->Update(1.0f / 30.0f);
        timer->AttackFinished();
    }
    benchmark::DoNotOptimize(attacks);
}
BENCHMARK(BM_AttackTimerFrame);

}  // namespace
