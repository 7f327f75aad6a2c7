#pragma once
// The captain's road into the dungeon fight: out of its house's door to the dungeon entrance,
// to a battle spot (heroes get its costume bonuses from the moment this walk begins), and, after
// a fall, the wait in the village until its revival countdown ends.

#include <memory>

#include "game/battle/dungeon/dungeon_walk_in.h"
#include "game/battle/dungeon/portal_walk.h"
#include "game/battle/hero.h"
#include "game/battle/unit_state.h"

namespace game {

// From the captain house's door to the dungeon entrance, along the row it was given.
class CaptainStateGoingToPortal : public UnitState<Hero> {
public:
    explicit CaptainStateGoingToPortal(float originY) : m_walk(originY) {}

    UnitStates Type() const override { return UnitStates::GoingToPortal; }
    bool OnTargetedScreen() const override;
    // Parks the captain's figure out of sight until the walk starts.
    void Setup(Unit* parent) override;
    void Initialize() override;
    void Update(float delta) override;

    const PortalWalk& Walk() const { return m_walk; }

private:
    PortalWalk m_walk;
};

// Inside the dungeon to a battle spot; the captain-shield decoration always shields it for a
// time set by its level.
class CaptainStateGoingToBattlePosition : public DungeonWalkIn {
public:
    void Initialize() override;
    void Update(float delta) override;

private:
    void tryBarrierDeco();
};

// A fallen captain in the village: the next captain is made at once and sets out when the
// revival countdown has run out.
class CaptainStateWaitForRevive : public UnitState<Hero> {
public:
    UnitStates Type() const override { return UnitStates::Waiting; }
    bool OnTargetedScreen() const override;
    void Initialize() override;
    void Update(float delta) override;

private:
    std::shared_ptr<Hero> m_newHero;
};

}  // namespace game
