#pragma once

#include "game/battle/dungeon/portal_walk.h"
#include "game/battle/hero.h"
#include "game/battle/unit_state.h"

namespace game {

// A hero leaving its store: it takes the store's profit with it (twice while the shop-gold buff
// runs) and walks to the dungeon entrance, where the dungeon takes it.
class HeroStateGoingToPortal : public UnitState<Hero> {
public:
    // originY: the row to walk along.
    explicit HeroStateGoingToPortal(float originY) : m_walk(originY) {}

    UnitStates Type() const override { return UnitStates::GoingToPortal; }
    bool OnTargetedScreen() const override;
    void Initialize() override;
    void Update(float delta) override;

    const PortalWalk& Walk() const { return m_walk; }

private:
    void payProfit();

    PortalWalk m_walk;
};

}  // namespace game
