/*
 * Runs the same movement over 20000 transforms through ForEachTransform and through a plain loop,
 * then compares positions and arrival flags. Both sides begin from equal copies of the data, and a
 * step touches only its own index, so the split across threads can't change a result.
 */
#include "engine/scene/transform_job.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// A flying-object step: move along a direction and report whether the target was passed.
struct Flight {
    std::vector<Vector3> directions;
    std::vector<Vector3> targets;
    std::vector<int> speeds;
    // Holds char, not bool: vector<bool> packs its flags into shared words, so steps writing
    // neighbouring entries at the same time would race.
    std::vector<char> arrived;

    void Step(std::size_t i, Transform& transform, float delta) {
        const Vector3 d = directions[i];
        Vector3 p = transform.LocalPosition();
        p.x += d.x * delta * static_cast<float>(speeds[i]);
        p.y += d.y * delta * static_cast<float>(speeds[i]);
        transform.SetLocalPosition(p);
        // Passed means that direction and remaining distance differ in sign on an axis; an axis
        // with direction 0 gives 0 and never counts. For i = 399 the flight rises from y = -11 at
        // 499 a second towards 51: after four frames it is at about 55.5, so 1 * (51 - 55.5) is
        // negative.
        arrived[i] = d.x * (targets[i].x - p.x) < 0.0f || d.y * (targets[i].y - p.y) < 0.0f;
    }
};

TEST(TransformJob, GivesTheSameResultAsASequentialLoop) {
    Runtime runtime;
    const std::size_t count = 20000;
    std::vector<Transform*> parallel;
    std::vector<Transform*> sequential;
    Flight flight;
    for (std::size_t i = 0; i < count; ++i) {
        const float k = static_cast<float>(i % 97);
        for (auto* list : {&parallel, &sequential}) {
            auto* object = GameObject::Create("missile");
            object->GetTransform()->SetLocalPosition({k, -k, 0});
            list->push_back(object->GetTransform());
        }
        flight.directions.push_back(i % 3 == 0 ? Vector3{0, 1, 0} : Vector3{0.6f, -0.8f, 0});
        flight.targets.push_back({k + 30, k + 40, 0});
        flight.speeds.push_back(100 + static_cast<int>(i % 400));
    }
    Flight serial = flight;
    // Step writes by index and doesn't grow the array, so the flags must be at full size before
    // the first frame.
    flight.arrived.assign(count, 0);
    serial.arrived.assign(count, 0);
    for (int frame = 0; frame < 5; ++frame) {
        ForEachTransform(std::span<Transform* const>(parallel), 512,
                         [&](std::size_t i, Transform& t) { flight.Step(i, t, 1.0f / 30.0f); });
        for (std::size_t i = 0; i < count; ++i) {
            serial.Step(i, *sequential[i], 1.0f / 30.0f);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_EQ(parallel[i]->LocalPosition(), sequential[i]->LocalPosition()) << i;
        ASSERT_EQ(flight.arrived[i], serial.arrived[i]) << i;
    }
}

}  // namespace
}  // namespace engine
