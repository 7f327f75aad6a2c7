/*
 * Damage sent to this unit is taken from one public counter, Hp, which CurrentHP reads back, and
 * the other stats are constants that no stage or damage changes. The view handed to the
 * constructor may be null, which is also the default.
 */
#pragma once
// A bare unit for state-machine tests: fixed stats, a view the test supplies.

#include <memory>
#include <string>

#include "game/battle/unit.h"

namespace game::testing {

class TestUnit : public Unit {
public:
    explicit TestUnit(std::shared_ptr<UnitViewPort> view = nullptr) { m_view = std::move(view); }

    std::string Name() const override { return "TestUnit"; }
    std::shared_ptr<UnitViewPort> View() override { return m_view; }
    // Nothing is clamped and no death is handled: 15 damage on the initial 10 leaves and returns
    // -5.
    int64_t UnderAttack(int64_t damage) override { return Hp -= damage; }
    void Return() override { ReturnView(); }
    int64_t Damage() const override { return 1; }
    int64_t CurrentHP() const override { return Hp; }
    int64_t MaxHP() const override { return 10; }
    void MakeStat(BattleStage) override {}
    float AttackDelay() const override { return 1.0f; }
    framework::SecValueDice Evade() override { return framework::SecValueDice(0.0f, 10000); }
    framework::SecValueDice CriticalRate() override { return framework::SecValueDice(0.0f, 10000); }
    framework::SecValueRatio CriticalPower() override { return framework::SecValueRatio(0, 1); }
    int32_t MoveSpeed() override { return 0; }

    // Starts equal to MaxHP(), and a test may set it directly.
    int64_t Hp = 10;
};

}  // namespace game::testing
