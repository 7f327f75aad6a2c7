#pragma once
// The port of a unit's HP bar: what the battle rules need of it; the battle presentation's
// battleview::UnitHPBar fills it.

#include <cstdint>

#include "engine/core/vector3.h"

namespace game {

class UnitViewPort;

class UnitHPBarPort {
public:
    virtual ~UnitHPBarPort() = default;
    // Places the bar under the view at a local position; red for enemies' bars; the label shows
    // only with needLabel. Hides the invincibility and shield marks.
    virtual void Setup(UnitViewPort* parent, const engine::Vector3& position, bool isRed, bool needLabel) = 0;
    virtual void SetActive(bool active) = 0;
    // Fill = current / max, clamped to 0..1.
    virtual void SetProgress(int64_t max, int64_t current) = 0;
    // Shows or hides the invincibility mark, with the hits left when count is above 0.
    virtual void SetInvincible(bool enabled, int32_t count) = 0;
    virtual void SetShieldProgress(float progress) = 0;
    // Shows the store-upgrade level when it is above 0.
    virtual void SetStoreUpgrade(int32_t level) = 0;
    // Redraws the bar's frame after a change.
    virtual void Refresh() = 0;
    // Removes the bar.
    virtual void Return() = 0;
};

}  // namespace game
