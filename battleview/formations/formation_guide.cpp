/*
 * Turns guide measurements into positions in the parent's space and scatters them.
 */
#include "battleview/formations/formation_guide.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/widget.h"

namespace battleview {

GuideSize SizeOfGuide(const engine::Component& helper) {
    const auto* widget = helper.GetComponent<engine::Widget>();
    return widget ? GuideSize{widget->Width(), widget->Height()} : GuideSize{};
}

// Scales, then rotates, then shifts: with scale 2, a quarter turn counterclockwise and the guide
// at (5, 0), local (10, 0) becomes (5, 20).
engine::Vector3 InGuideParent(const engine::Transform& guide, const engine::Vector3& local) {
    return guide.LocalPosition() + guide.LocalRotation() * engine::Vector3::Scale(guide.LocalScale(), local);
}

engine::Vector3 Jittered(const engine::Vector3& at, const Jitter& jitter) {
    const float dx = engine::Random::Range(-jitter.x, jitter.x);
    const float dy = engine::Random::Range(-jitter.y, jitter.y);
    return {at.x + dx, at.y + dy, at.z};
}

}  // namespace battleview
