#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/vector3.h"
#include "game/battle/hero.h"
#include "game/battle/unit_state.h"

namespace game {

// A hero just produced: a novice figure walks from the village's novice area along its row to
// below its store, then up to the store's tower, where the hero itself steps out. A store moved
// meanwhile redirects it; a novice already climbing first walks back down to its row.
class HeroStateNovice : public UnitState<Hero> {
public:
    enum class Direction : int32_t { Horizon = 0, Up = 1, Down = 2 };

    ~HeroStateNovice() override;

    UnitStates Type() const override { return UnitStates::Novice; }
    bool OnTargetedScreen() const override;
    // Takes an idle novice figure as the state's view (hidden until the walk starts).
    void Setup(Unit* parent) override;
    void Initialize() override;
    void Update(float delta) override;

    Direction CurrentDirection() const { return m_dir; }

    // Idle novice figures, for the next novices of the same game.
    static inline std::vector<std::shared_ptr<UnitViewPort>> novicePool;
    // Drops the idle figures: they belong to the game (and engine run) that made them.
    static void ClearPool() { novicePool.clear(); }

private:
    void refreshTarget();
    void prepareOriginalView();
    void arriveAtStore();

    Direction m_dir = Direction::Horizon;
    engine::Vector3 m_targetPosition;
    int32_t m_targetTowerIndex = -1;
    int32_t m_speed = 0;
    float m_originY = 0.0f;
    bool m_bSkeletonShown = true;
    std::shared_ptr<UnitViewPort> m_originalView;
};

}  // namespace game
