#pragma once
// A fresh dungeon for the fight tests: a new player record with the tutorial finished and the
// first hero store open and on the land, the packaged tables read, the dungeon as the game
// starts it, a director to host the monsters' fades, and no views. Time moves only by Run.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "framework/singleton/director_base.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/monster.h"
#include "game/town/land_status.h"
#include "tests/game/session/known_save_state.h"
#include "tests/game/units/units_fixture.h"
#include "tests/support/starting_state.h"

namespace game::testing_dungeon {

inline constexpr float kFrame = 1.0f / 30.0f;

struct TestDirector : framework::DirectorBase {
    std::string AppName() const override { return "test"; }
    std::string locale() override { return "KR"; }
    void Coupon(std::string, CouponCallback) override {}
};

class DungeonFixture : public testing_units::UnitsFixture {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        UnitsFixture::SetUp();
        known_save_state::ResetAll();
        testing_support::FinishTutorial();
        Model().MakeAsFirstPlay();
        LandStatus::AddTower(0);
        engine::GameObject::Create("Director")->AddComponent<TestDirector>();
        runtime.Tick(0.0f);
        Dungeon().Reset();
    }
    void TearDown() override {
        Dungeon().Reset();
        UnitsFixture::TearDown();
    }

    static DungeonBattleModel& Dungeon() { return BattleModel::Dungeon(); }
    static Monster& CurrentMonster() { return *Dungeon().CurrentMonster(); }

    // Frames of 1/30 s: the engine's (which fade dead monsters out), then the dungeon's.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - kFrame / 2; t += kFrame) {
            runtime.Tick(kFrame);
            Dungeon().Frame(kFrame);
        }
    }

    // The first hero (type 0, tier C) in a state, with its dungeon stat, taken into the dungeon.
    static std::shared_ptr<Hero> Enter(std::shared_ptr<UnitStateBase> state) {
        std::shared_ptr<Hero> hero = Hero::Make(0, 0);
        hero->ChangeState(std::move(state));
        hero->MakeStat(BattleStage::Dungeon);
        Dungeon().AddHero(hero);
        return hero;
    }

    engine::Runtime runtime;
};

}  // namespace game::testing_dungeon
