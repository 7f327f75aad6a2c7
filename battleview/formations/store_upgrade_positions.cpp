/*
 * Finds where a hero stands in the store-upgrade battle from the anchor of its tier, converted
 * into the battle area's space. Set must supply the area and anchors first, because a tier without
 * an anchor gets an error in the log and the zero vector.
 */
#include "battleview/formations/store_upgrade_positions.h"

#include "battleview/formations/formation_guide.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "game/battle/hero.h"

namespace battleview {

void StoreUpgradeBattlePositionHelper::Set(engine::Transform* area,
                                           const std::array<engine::Transform*, Tiers>& anchors) {
    m_area = area;
    m_anchors = anchors;
}

engine::Vector3 StoreUpgradeBattlePositionHelper::GetPosition(const game::Hero& hero, int32_t /*index*/,
                                                              int32_t /*count*/) {
    return PositionOfTier(hero.Tier());
}

engine::Vector3 StoreUpgradeBattlePositionHelper::PositionOfTier(int32_t tier) const {
    if (tier < 0 || tier >= Tiers || !m_anchors[static_cast<size_t>(tier)]) {
        engine::Log::Error("No store-upgrade place for hero tier {}", tier);
        return {};
    }
    // The anchor's origin walked up through its parents' local spaces to the area.
    engine::Vector3 at;
    // For an anchor two levels below the area, two steps convert its origin: first into its
    // parent's space, then into the area's.
    for (const engine::Transform* step = m_anchors[static_cast<size_t>(tier)]; step && step != m_area;
         step = step->Parent()) {
        at = InGuideParent(*step, at);
    }
    return at;
}

}  // namespace battleview
