#pragma once
// The store-upgrade battle's heroes (`StoreUpgradeBattlePositionHelper`): one anchor per hero
// tier (C 0 to SS 4); a hero stands at its tier's anchor, without jitter, in the battle area's
// space.

#include <array>
#include <cstdint>

#include "engine/scene/component.h"
#include "game/ports/store_upgrade_battle_port.h"

namespace battleview {

class StoreUpgradeBattlePositionHelper : public engine::Component, public game::StoreUpgradeHeroPlaces {
public:
    static constexpr int32_t Tiers = 5;

    // area: what the heroes stand in; anchors: per tier, each under area (directly or deeper).
    void Set(engine::Transform* area, const std::array<engine::Transform*, Tiers>& anchors);

    engine::Vector3 GetPosition(const game::Hero& hero, int32_t index, int32_t count) override;
    engine::Transform* BattleArea() override { return m_area; }
    // The anchor's origin of a tier in the battle area's space; the area's origin when the tier
    // has none.
    engine::Vector3 PositionOfTier(int32_t tier) const;

private:
    engine::Transform* m_area = nullptr;
    std::array<engine::Transform*, Tiers> m_anchors{};
};

}  // namespace battleview
