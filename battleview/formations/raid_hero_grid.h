#pragma once
// The world raid's heroes (`WorldRaidBattleCatPositions`): a grid of 5 rows by 14 columns over
// the guide, built at the first request and kept, the heroes in columns of five leftward from
// the pivot, each column filled top to bottom; jitter a cell wide and high, kept per instance.

#include <array>
#include <cstdint>

#include "battleview/formations/formation_guide.h"
#include "engine/scene/component.h"
#include "game/ports/raid_battle_view_port.h"

namespace battleview {

class WorldRaidBattleCatPositions : public engine::Component, public game::RaidHeroPositions {
public:
    static constexpr int32_t Rows = 5;
    static constexpr int32_t Cols = 14;
    static constexpr int32_t Slots = Rows * Cols;

    // The slot of hero idx; an index past the last slot is logged and gets the last.
    engine::Vector3 GetPosition(int32_t idx) override;
    engine::Transform* Parent() override;
    const Jitter& Ranges() const { return m_jitter; }

private:
    void BuildOnce();

    std::array<engine::Vector3, Slots> m_positions{};
    Jitter m_jitter;
    bool m_built = false;
};

}  // namespace battleview
