/*
 * Creates effects from templates and removes the ones that end by themselves. Make is the entry:
 * it gets the manager, creating it if needed, looks up the template's path, places a copy and
 * plays its particles. Paths found once are kept in the manager's slots, which PrepareAllEffects
 * can fill ahead of time. The manager also runs the removal routines.
 */
#include "battleview/effects/effect_manager.h"

#include "battleview/effects/effect_templates.h"
#include "engine/routines/waits.h"
#include "engine/scene/templates.h"
#include "engine/ui/drawable.h"
#include "engine/ui/particle_system.h"

namespace battleview {
namespace {

// Held as a reference, so that a destroyed manager reads as null and Instance makes a new one.
engine::Ref<EffectManager>& Current() {
    static engine::Ref<EffectManager> instance;
    return instance;
}

// LoadEffect returns a reference, so the answer for a type out of range needs an object that
// outlives the call.
const std::optional<std::string> kNone;

}  // namespace

EffectManager* EffectManager::Instance() {
    if (EffectManager* manager = Current().Get()) {
        return manager;
    }
    // Registered before a manager exists, because LoadEffect finds only templates that are known
    // by then.
    RegisterEffectTemplates();
    EffectManager* manager = engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    Current() = manager;
    return manager;
}

const std::optional<std::string>& EffectManager::LoadEffect(EffectType type) {
    const int value = static_cast<int>(type);
    if (value < 0 || value >= kNumberOfEffects) {
        return kNone;
    }
    std::optional<std::string>& slot = m_templates[static_cast<size_t>(value)];
    // Only a hit is stored: a type without a template is looked up again at each call, and one
    // registered later is still found.
    if (!slot) {
        const std::string path = EffectPath(type);
        if (engine::Templates::Has(path)) {
            slot = path;
        }
    }
    return slot;
}

engine::GameObject* EffectManager::Make(EffectType type, const engine::Vector3& pos,
                                        engine::Transform* parent,
                                        const std::optional<std::string>& sortingLayer) {
    EffectManager* manager = Instance();
    const std::optional<std::string>& path = manager->LoadEffect(type);
    if (!path) {
        return nullptr;
    }
    engine::GameObject* copy = engine::Templates::Instantiate(*path);
    if (copy == nullptr) {
        return nullptr;
    }
    engine::Transform* transform = copy->transform();
    // Scale and depth are read before the parent changes and written back after it, so the copy
    // keeps the template's own. The caller's z is not used: a position of (10, 20, 3) with a
    // template at z = -5 gives (10, 20, -5).
    const engine::Vector3 scale = transform->LocalScale();
    const float z = transform->LocalPosition().z;
    transform->SetParent(parent);
    transform->SetLocalPosition({pos.x, pos.y, z});
    transform->SetLocalScale(scale);
    copy->SetActive(true);
    // Only a particle system on the copy's root counts here. Without one the copy gets no sorting
    // layer, no start of its particles and no timed removal.
    if (auto* particle = copy->GetComponent<engine::ParticleSystem>()) {
        if (sortingLayer) {
            for (engine::Drawable* drawable : copy->GetComponentsInChildren<engine::Drawable>(true)) {
                drawable->SetSortingLayerName(*sortingLayer);
            }
        }
        // A looping effect has no end to wait for, so it stays until the caller destroys the
        // returned object.
        if (!particle->Loop()) {
            manager->StartRoutine(manager->removeEffect(particle));
        }
        for (engine::ParticleSystem* system : copy->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            system->Play();
        }
    }
    return copy;
}

// The effect may be destroyed elsewhere during the wait, so the reference is checked again before
// its object is touched.
engine::Routine EffectManager::removeEffect(engine::Ref<engine::ParticleSystem> particle) {
    co_await engine::WaitForSeconds{particle ? particle->Duration() : 0.0f};
    if (engine::ParticleSystem* system = particle.Get()) {
        engine::Destroy(system->gameObject());
    }
}

// Looks up one type per frame, which spreads the work; the condition below saves an idle frame
// after the last type.
engine::Routine EffectManager::PrepareAllEffects() {
    co_await engine::NextFrame{};
    for (int value = 0; value < kNumberOfEffects; ++value) {
        LoadEffect(static_cast<EffectType>(value));
        if (value + 1 < kNumberOfEffects) {
            co_await engine::NextFrame{};
        }
    }
}

}  // namespace battleview
