#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/vector3.h"
#include "framework/values/sec_value_dice.h"
#include "framework/values/sec_value_ratio.h"
#include "game/battle/battle_stage.h"
#include "game/battle/unit_view_port.h"

namespace game {

class UnitStateBase;

// Every figure that walks or fights. A unit does nothing by itself: its behaviour is the state it
// holds, one at a time, run once a frame by Update. Battles own their units through shared
// pointers, so that a motion that ends after a unit is gone finds it gone.
class Unit : public std::enable_shared_from_this<Unit> {
public:
    Unit();
    virtual ~Unit() = default;
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    virtual std::string Name() const = 0;
    // The unit's view, made on first use by the concrete unit; none in a headless run.
    virtual std::shared_ptr<UnitViewPort> View() = 0;
    // Makes state current and hands it what the old state gives over. The old state is dropped.
    // Throws std::invalid_argument for no state.
    virtual void ChangeState(std::shared_ptr<UnitStateBase> state);
    // One frame of the current state (initialising it first when it is new).
    virtual void Update(float timeDelta);
    virtual void ShowHPBar(bool isRed);
    // Takes a hit and gives the hit points left.
    virtual int64_t UnderAttack(int64_t damage) = 0;
    // Puts the view, in its waiting motion, back into its pool.
    virtual void Return() = 0;
    // The damage of one normal hit.
    virtual int64_t Damage() const = 0;
    virtual int64_t CurrentHP() const = 0;
    virtual int64_t MaxHP() const = 0;
    virtual void MakeStat(BattleStage stage) = 0;
    // Seconds between two attacks.
    virtual float AttackDelay() const = 0;
    virtual framework::SecValueDice Evade() = 0;
    virtual framework::SecValueDice CriticalRate() = 0;
    virtual framework::SecValueRatio CriticalPower() = 0;
    // Scene units per second.
    virtual int32_t MoveSpeed() = 0;

    int64_t UUID() const { return m_uuid; }
    const std::shared_ptr<UnitStateBase>& State() const { return m_curState; }
    // Tells the view to go back to its pool and forgets it.
    void ReturnView();
    // Where the unit stands in the layer it walks in. Walks move it together with the view, so
    // a unit without a view (a headless run) walks and arrives in the same time as one with.
    const engine::Vector3& Position() const { return m_position; }
    void SetPosition(const engine::Vector3& position) { m_position = position; }

    bool IsAlive = false;

protected:
    std::shared_ptr<UnitViewPort> m_view;
    std::shared_ptr<UnitStateBase> m_curState;
    engine::Vector3 m_position;

private:
    // Counts every unit made in the run; the first gets 1. Ids are never reused.
    static int64_t UUID_POOL;
    const int64_t m_uuid;
};

}  // namespace game
