/*
 * Checks how transforms turn local values into world ones and back, through a parent's scale,
 * rotation and position. The tests build small hierarchies under a live Runtime and compare
 * vectors with a tolerance of 1e-4 per component. They also cover a flattened axis, reparenting
 * with and without kept world values, and angle read-back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "tests/support/expected_errors.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, PointsMapThroughTheHierarchyAndBack) {
    Runtime runtime;
    auto* parent = GameObject::Create("Parent")->GetTransform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    auto* child = GameObject::Create("Child", parent->gameObject())->GetTransform();
    child->SetLocalPosition({1, 0, 0});

    // Scale applies first, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), turns to (0,
    // 2, 0) and lands at (10, 2, 0).
    ExpectNear(child->Position(), {10, 2, 0});
    ExpectNear(parent->TransformPoint({0, 1, 0}), {8, 0, 0});
    ExpectNear(parent->InverseTransformPoint({8, 0, 0}), {0, 1, 0});
    child->SetPosition({10, 4, 0});
    ExpectNear(child->LocalPosition(), {2, 0, 0});
    ExpectNear(child->EulerAngles(), {0, 0, 90});
}

TEST(Transform, ZeroScaleKeepsInversesFinite) {
    Runtime runtime;
    auto* flat = GameObject::Create("Flat")->GetTransform();
    flat->SetLocalScale({1, 1, 0});
    Vector3 p = flat->InverseTransformPoint({3, 4, 5});
    EXPECT_TRUE(std::isfinite(p.z));
    // The flattened axis can't be recovered, so z comes back as 0 instead of 5 divided by 0.
    ExpectNear(p, {3, 4, 0});
    auto* child = GameObject::Create("Child")->GetTransform();
    child->SetParent(flat, true);
    EXPECT_TRUE(std::isfinite(child->LocalScale().z));
}

TEST(Transform, ReparentingKeepsWorldValuesOrLocalOnes) {
    testing_support::ExpectedErrors expected{"under its own descendant"};
    Runtime runtime;
    auto* a = GameObject::Create("A")->GetTransform();
    a->SetLocalPosition({5, 5, 0});
    a->SetLocalScale({2, 2, 2});
    auto* b = GameObject::Create("B")->GetTransform();
    b->SetLocalPosition({1, 1, 0});

    b->SetParent(a, true);
    ExpectNear(b->Position(), {1, 1, 0});
    ExpectNear(b->LossyScale(), {1, 1, 1});
    b->SetParent(nullptr, false);
    // Keeping the world position gave b the local position (1 - 5) / 2 = -2 in x and y; detaching
    // with false leaves that local value, which is now the world position too.
    ExpectNear(b->Position(), b->LocalPosition());

    auto* c = GameObject::Create("C", a->gameObject())->GetTransform();
    b->SetParent(a, false);
    EXPECT_EQ(a->GetChild(0), c);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    b->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), b);
    a->SetParent(b);  // a cycle: refused
    EXPECT_EQ(a->Parent(), nullptr);
}

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
    for (Vector3 e : {Vector3{0, 0, 270}, Vector3{30, 40, 50}, Vector3{0, 0, -90}}) {
        Vector3 back = engine::Quaternion::Euler(e).EulerAngles();
        // Different angle triples can describe one rotation, so the effect on a vector is
        // compared, not the angles.
        ExpectNear(engine::Quaternion::Euler(back) * Vector3{1, 2, 3},
                   engine::Quaternion::Euler(e) * Vector3{1, 2, 3});
    }
    ExpectNear(engine::Quaternion::Euler({0, 0, -90}).EulerAngles(), {0, 0, 270});
}

}  // namespace
