#pragma once
// The effect manager: makes an effect of a type as a fresh copy of its template under a parent,
// at a local point (keeping the template's own z and scale), optionally moving every renderer
// under its particle system to a sorting layer, and plays it. A copy whose root particle system
// does not loop is destroyed once its duration has passed in game time; every other copy
// belongs to its maker. Copies are not pooled. One manager lives in the current scene, made on
// first use.

#include <array>
#include <optional>
#include <string>

#include "battleview/effects/effect_type.h"
#include "engine/core/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace engine {
class ParticleSystem;
}

namespace battleview {

class EffectManager : public engine::Behaviour {
public:
    static EffectManager* Instance();

    // The new copy, or none when the type's template cannot be loaded.
    static engine::GameObject* Make(EffectType type, const engine::Vector3& pos, engine::Transform* parent,
                                    const std::optional<std::string>& sortingLayer = std::nullopt);
    // The copy's T on its root (the copy stays even when it carries none).
    template <typename T>
    static T* Make(EffectType type, const engine::Vector3& pos, engine::Transform* parent) {
        engine::GameObject* copy = Make(type, pos, parent);
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }

    // The template path of the type once loaded, or none (loaded again at the next ask).
    const std::optional<std::string>& LoadEffect(EffectType type);
    // Loads every template, one a frame after a first frame of waiting.
    engine::Routine PrepareAllEffects();

private:
    engine::Routine removeEffect(engine::Ref<engine::ParticleSystem> particle);

    std::array<std::optional<std::string>, kNumberOfEffects> m_templates;
};

}  // namespace battleview
