// RotateTest turns its object toward the other, by atan2(-d.y, -d.x), in each quadrant.
#include <gtest/gtest.h>

#include "devtools/rotate/rotate_test.h"
#include "tests/battleview/units/unit_view_fixture.h"

namespace {

TEST(RotateTest, TurnsTheObjectByTheAngleOfTheNegatedOffsetInEachQuadrant) {
    battleview::testing::LiveEngine live;
    auto* turned = engine::GameObject::Create("Turned");
    auto* toward = engine::GameObject::Create("Toward");
    auto* rotate = engine::GameObject::Create("RotateTest")->AddComponent<devtools::RotateTest>();
    rotate->RotateObject = turned;
    rotate->RotationTo = toward;
    // A start away from the origin shows that the offset between the objects counts, not the
    // target's own position.
    turned->transform()->SetLocalPosition({10, 20, 0});
    // The tilt about x and y must be gone after the first frame, which the zero checks below rely
    // on.
    turned->transform()->SetLocalEulerAngles({5, 6, 7});
    struct Case {
        float dx, dy, degrees;
    };
    // For the offset (3, 3) the angle is atan2(-3, -3) = -135 degrees; for (-2, 0) it is 0.
    for (const Case& c : {Case{3, 3, -135}, Case{-3, 3, -45}, Case{-3, -3, 45}, Case{3, -3, 135},
                          Case{-2, 0, 0}, Case{0, 4, -90}}) {
        toward->transform()->SetLocalPosition({10 + c.dx, 20 + c.dy, 0});
        live.Frames(1);
        const engine::Vector3 angles = turned->transform()->LocalEulerAngles();
        EXPECT_NEAR(angles.z, c.degrees, 1e-3f) << c.dx << ", " << c.dy;
        EXPECT_EQ(angles.x, 0.0f);
        EXPECT_EQ(angles.y, 0.0f);
    }
}

}  // namespace
