// The dungeon's frame with the field full: all 65 heroes and the captain fighting the monster,
// each attack firing a missile that flies 0.4 s before it lands. The frame counted is the
// dungeon's model tick with the stand-in views and missiles moved; its cost is printed as a
// share of a 60 Hz frame ("of_frame": 0.01 is 1 %).

#include <benchmark/benchmark.h>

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
#include "game/battle/unit_missile_view.h"
#include "game/core/common_status.h"
#include "game/progression/buff_model.h"
#include "game/units/captain_model.h"
#include "game/units/hero_types.h"
#include "game/units/unit_model.h"
#include "tests/game/battle/stand_in_view_makers.h"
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

// Missiles in flight: each lands 0.4 s after it was fired.
class Flights {
public:
    class Missile : public UnitMissileView {
    public:
        explicit Missile(Flights& flights) : m_flights(flights) {}
        void Fire(engine::Transform*, engine::Transform*, std::function<void()> arrived,
                  const engine::Vector3&) override {
            m_flights.m_flying.push_back({this, 0.4f, std::move(arrived)});
        }
        void Return() override { m_flights.m_idle.push_back(this); }

    private:
        Flights& m_flights;
    };

    UnitMissileView* Take() {
        if (m_idle.empty()) {
            m_all.push_back(std::make_unique<Missile>(*this));
            return m_all.back().get();
        }
        UnitMissileView* missile = m_idle.back();
        m_idle.pop_back();
        return missile;
    }
    void Advance(float delta) {
        for (size_t i = 0; i < m_flying.size();) {
            Flight& flight = m_flying[i];
            flight.left -= delta;
            if (flight.left > 0.0f) {
                ++i;
                continue;
            }
            std::function<void()> arrived = std::move(flight.arrived);
            UnitMissileView* missile = flight.missile;
            m_flying[i] = std::move(m_flying.back());
            m_flying.pop_back();
            arrived();
            m_idle.push_back(missile);
        }
    }
    size_t InFlight() const { return m_flying.size(); }

private:
    struct Flight {
        UnitMissileView* missile;
        float left;
        std::function<void()> arrived;
    };
    std::vector<std::unique_ptr<Missile>> m_all;
    std::vector<UnitMissileView*> m_idle;
    std::vector<Flight> m_flying;
};

// A hero figure whose attack fires a missile at its hit.
class ArcherView : public game::testing::StandInHeroView {
public:
    explicit ArcherView(Flights& flights) : m_flights(flights) {}
    bool AttackMotion(BattleStage stage, float motionTime, const std::vector<UnitMissileDataRow>* missiles,
                      ImpactCallback impact, FinishCallback finish, bool isCritical,
                      int32_t attackSpeedIncrease) override {
        Flights* flights = &m_flights;
        return StandInHeroView::AttackMotion(
            stage, motionTime, missiles,
            [flights, impact = std::move(impact)](UnitMissileView*) { impact(flights->Take()); },
            std::move(finish), isCritical, attackSpeedIncrease);
    }

private:
    Flights& m_flights;
};

class ArcherMakers : public game::testing::StandInViewMakers {
public:
    explicit ArcherMakers(Flights& flights) : m_flights(flights) {}
    std::shared_ptr<HeroUnitView> MakeHero(const Hero&) override {
        auto view = std::make_shared<ArcherView>(m_flights);
        Heroes.push_back(view);
        return view;
    }

private:
    Flights& m_flights;
};

void BM_DungeonFrameWithAFullField(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Runtime runtime;
    engine::GameObject::Create("Director")->AddComponent<BenchDirector>();
    known_save_state::ResetAll();
    UnitModel::Instance().LoadTables();
    UnitModel::Instance().ParseTables();
    CommonStatus::Instance().CurrentTutorialState.SetValue(6);
    CommonHeader::Inputs().IsBuffActivated = &BuffModel::IsActivated;
    // The last floor: a monster that outlives the run.
    CommonStatus::Instance().DungeonFloor.SetValue(2999);
    DungeonBattleModel& dungeon = BattleModel::Dungeon();
    dungeon.Reset();
    Flights flights;
    auto makers = std::make_shared<ArcherMakers>(flights);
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
    state.counters["of_frame"] = elapsed.count() / static_cast<double>(state.iterations()) / kSixtyHertz;
    CommonHeader::Inputs().IsBuffActivated = nullptr;
    state.counters["missiles"] = static_cast<double>(inFlight) / static_cast<double>(state.iterations());
    dungeon.Reset();
}
BENCHMARK(BM_DungeonFrameWithAFullField)->Unit(benchmark::kMicrosecond);

}  // namespace
