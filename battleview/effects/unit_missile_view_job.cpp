/*
 * Advances each missile along its direction and flags those that have passed their destination.
 */
#include "battleview/effects/unit_missile_view_job.h"

#include "engine/scene/transform_job.h"

namespace battleview {

void UnitMissileViewJob::Execute(std::size_t i, engine::Transform& transform) const {
    const engine::Vector3& direction = directions[i];
    const float missileSpeed = static_cast<float>(speed[i]);
    engine::Vector3 position = transform.LocalPosition();
    position.x += direction.x * DeltaTime * missileSpeed;
    position.y += direction.y * DeltaTime * missileSpeed;
    transform.SetLocalPosition(position);
    const float restX = destinations[i].x - position.x;
    const float restY = destinations[i].y - position.y;
    // A negative product means the target now lies behind: direction 1, target 100, position 105
    // gives -5. Landing exactly on it gives 0 and completes on a later step, and an axis with
    // direction 0 never completes.
    isCompleted[i] = (direction.x * restX < 0.0f || direction.y * restY < 0.0f) ? 1 : 0;
}

void UnitMissileViewJob::Run(std::span<engine::Transform* const> transforms, std::size_t grain) const {
    engine::ForEachTransform(transforms, grain,
                             [this](std::size_t i, engine::Transform& transform) { Execute(i, transform); });
}

}  // namespace battleview
