// The dungeon's frame with the field full: all 65 heroes and the captain fighting the monster,
// each attack firing a missile that flies 0.4 s before it lands. The frame counted is the
// dungeon's model tick with the stand-in views and missiles moved; its cost is printed as a
// share of a 60 Hz frame ("of_frame": 0.01 is 1 %; the label says it in percent).

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "framework/singleton/director_base.h"
#include "game/balance/common_header.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/captain_state_fighting_dungeon.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/dungeon/hero_state_fighting_dungeon.h"
#include "game/battle/hero.h"
#include "game/battle/monster.h"
#include "game/battle/unit_missile_view_port.h"
#include "game/core/common_status.h"
#include "game/progression/buff_model.h"
#include "game/session/game_root.h"
#include "game/units/captain_model.h"
#include "game/units/hero_types.h"
#include "game/units/unit_model.h"
#include "tests/game/battle/stand_in_missiles.h"
#include "tests/game/session/known_save_state.h"

namespace {

using namespace game;

constexpr float kFrame = 1.0f / 30.0f;

struct BenchDirector : framework::DirectorBase {
    std::string AppName() const override { return "bench"; }
    std::string locale() override { return "KR"; }
    void Coupon(std::string, CouponCallback) override {}
};
constexpr double kSixtyHertz = 1.0 / 60.0;

void BM_DungeonFrameWithAFullField(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Runtime runtime;
    engine::GameObject::Create("Director")->AddComponent<BenchDirector>();
    known_save_state::ResetAll();
    UnitModel::Instance().LoadTables();
    UnitModel::Instance().ParseTables();
    CommonStatus::Instance().CurrentTutorialState.SetValue(CommonStatus::TutorialFinished);
    GameRoot game({.session = false});
    // The last floor: a monster that outlives the run.
    CommonStatus::Instance().DungeonFloor.SetValue(2999);
    DungeonBattleModel& dungeon = BattleModel::Dungeon();
    dungeon.Reset();
    game::testing::Flights flights;
    auto makers = std::make_shared<game::testing::ArcherMakers>(flights);
    framework::HookHandle installed = UnitViewMakers::Install(*makers);
    dungeon.Frame(kFrame);

    const auto enter = [&](const std::shared_ptr<Hero>& hero, std::shared_ptr<UnitStateDungeon> fight) {
        hero->ChangeState(fight);
        hero->MakeStat(BattleStage::Dungeon);
        dungeon.AddHero(hero);
        // The monster's hits would clear the field: every unit absorbs them.
        fight->InvincibleCount = 1 << 30;
    };
    for (int32_t type = 0; type < NumberOfHeroTypes; ++type) {
        for (int32_t tier = 0; tier < NumberOfHeroTiers; ++tier) {
            enter(Hero::Make(type, tier), std::make_shared<HeroStateFightingDungeon>());
        }
    }
    enter(Hero::MakeCaptainWithCurrentCostume(), std::make_shared<CaptainStateFightingDungeon>());
    // The captain the first hero sent out stays at home: the captain fights already.
    dungeon.Village().Clear();
    const auto frame = [&] {
        dungeon.Frame(kFrame);
        for (const auto& view : makers->Heroes) {
            view->Advance(kFrame);
        }
        for (const auto& view : makers->Monsters) {
            view->Advance(kFrame);
        }
        flights.Advance(kFrame);
    };
    for (int i = 0; i < 90; ++i) {
        frame();
    }
    size_t inFlight = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frame();
        inFlight += flights.InFlight();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (dungeon.InDungeon().size() != 66 || !dungeon.IsPlaying()) {
        state.SkipWithError("the field did not stay full");
    }
    const double ofFrame = elapsed.count() / static_cast<double>(state.iterations()) / kSixtyHertz;
    state.counters["of_frame"] = ofFrame;
    state.SetLabel(fmt::format("{:.4f} % of a 60 Hz frame", ofFrame * 100.0));
    state.counters["missiles"] = static_cast<double>(inFlight) / static_cast<double>(state.iterations());
    dungeon.Reset();
}
BENCHMARK(BM_DungeonFrameWithAFullField)->Unit(benchmark::kMicrosecond);

}  // namespace
