#pragma once
// The particle impact a missile shows where it arrives: pooled per effect name, made around a
// copy of the effect's template ("Prefab/Effect/<name>"; a name without one is remembered as
// missing and gives none). It plays for its particle system's duration in real milliseconds and
// then goes back to its pool; once the application quits it stays where it is.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class ParticleSystem;
}

namespace battleview {

class UnitMissileImpact : public engine::Behaviour {
public:
    static UnitMissileImpact* Get(std::string_view name);

    // Under parent's parent at parent's local position and scale, its renderers on the layer.
    void Place(engine::Transform& parent, const std::string& sortingLayer);
    void Play();
    void Return();

protected:
    void OnApplicationQuit() override { m_bIsQuitting = true; }

private:
    static engine::Routine ReturnAfter(engine::Ref<UnitMissileImpact> impact, int milliseconds);

    engine::Ref<engine::ParticleSystem> m_particle;
    std::optional<std::string> m_sortingLayer;
    std::string m_pool;
    bool m_bIsQuitting = false;
    bool m_bIsIdle = false;
};

}  // namespace battleview
