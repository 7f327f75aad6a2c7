/*
 * Sets one object's angle from another's position, and does nothing while either reference is
 * empty.
 */
#include "devtools/rotate/rotate_test.h"

#include <cmath>
#include <numbers>

namespace devtools {

void RotateTest::LateUpdate() {
    if (!RotateObject || !RotationTo) {
        return;
    }
    engine::Transform* turned = RotateObject->transform();
    const engine::Vector3 d = RotationTo->transform()->LocalPosition() - turned->LocalPosition();
    // A target straight above, d = (0, 1), gives -90.
    const float degrees = std::atan2(-d.y, -d.x) * 180.0f / std::numbers::pi_v<float>;
    turned->SetLocalEulerAngles({0, 0, degrees});
}

}  // namespace devtools
