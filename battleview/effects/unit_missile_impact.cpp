/*
 * Shows a particle effect where a missile lands and reuses it afterwards. Get hands out an idle
 * impact of that name or builds one, Place puts it beside the missile, and Play starts the
 * particles and a timed wait that ends in Return. Return files the impact under its name again,
 * where the next Get finds it. Callers go through Get, Place and Play in that order.
 */
#include "battleview/effects/unit_missile_impact.h"

#include <map>

#include "battleview/effects/effect_manager.h"
#include "battleview/effects/effect_templates.h"
#include "battleview/units/director_object.h"
#include "engine/routines/waits.h"
#include "engine/runtime/per_run.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "engine/ui/drawable.h"
#include "engine/ui/particle_system.h"

namespace battleview {
namespace {

struct Impacts {
    // Effect name -> its template path, or none when it has none.
    std::map<std::string, std::optional<std::string>, std::less<>> templates;
    // Idle impacts by effect name. An entry may outlive its object, so Get tests each one it
    // takes.
    std::map<std::string, std::vector<engine::Ref<UnitMissileImpact>>, std::less<>> idle;
};

Impacts& Store() {
    return engine::PerRun<Impacts>();
}

// Looks a name up once and remembers the answer, a missing template included, so later calls skip
// the registration and the search. The returned reference stays valid as more names are added,
// because std::map does not move its elements.
const std::optional<std::string>& TemplateOf(std::string_view name) {
    Impacts& store = Store();
    auto it = store.templates.find(name);
    if (it == store.templates.end()) {
        RegisterEffectTemplates();
        std::string path = "Prefab/Effect/" + std::string(name);
        std::optional<std::string> found;
        if (engine::Templates::Has(path)) {
            found = std::move(path);
        }
        it = store.templates.emplace(std::string(name), std::move(found)).first;
    }
    return it->second;
}

}  // namespace

UnitMissileImpact* UnitMissileImpact::Get(std::string_view name) {
    Impacts& store = Store();
    auto pool = store.idle.find(name);
    if (pool == store.idle.end()) {
        pool = store.idle.emplace(std::string(name), std::vector<engine::Ref<UnitMissileImpact>>()).first;
    }
    auto& idle = pool->second;
    // Takes from the back and drops entries whose object is gone, until a live one turns up or the
    // list is empty.
    while (!idle.empty()) {
        engine::Ref<UnitMissileImpact> last = idle.back();
        idle.pop_back();
        if (UnitMissileImpact* impact = last.Get()) {
            // Without this reset the next Return would take the impact for a pooled one and leave
            // it on screen.
            impact->m_bIsIdle = false;
            return impact;
        }
    }
    const std::optional<std::string>& path = TemplateOf(name);
    if (!path) {
        return nullptr;
    }
    // Place scales this holder while the copy below keeps its template's scale, so the two
    // multiply: a template at 2 beside a missile at 0.5 shows at 1.
    engine::GameObject* holder = engine::GameObject::Create("UnitMissileImpact");
    auto* impact = holder->AddComponent<UnitMissileImpact>();
    impact->m_pool = std::string(name);
    if (engine::GameObject* copy = engine::Templates::Instantiate(*path)) {
        const engine::Vector3 scale = copy->transform()->LocalScale();
        copy->transform()->SetParent(holder->transform(), false);
        copy->transform()->SetLocalPosition({});
        copy->transform()->SetLocalScale(scale);
        impact->m_particle = copy->GetComponent<engine::ParticleSystem>();
    }
    return impact;
}

void UnitMissileImpact::Place(engine::Transform& parent, const std::string& sortingLayer) {
    // Hangs beside the missile rather than under it, so the impact is not carried along when the
    // missile goes away.
    transform()->SetParent(parent.Parent(), false);
    transform()->SetLocalPosition(parent.LocalPosition());
    transform()->SetLocalScale(parent.LocalScale());
    // The layer starts without a value, so the first Place writes it to the renderers; later ones
    // walk them again just when the layer changes.
    if (m_sortingLayer != sortingLayer) {
        if (engine::ParticleSystem* particle = m_particle.Get()) {
            for (engine::Drawable* drawable :
                 particle->gameObject()->GetComponentsInChildren<engine::Drawable>(true)) {
                drawable->SetSortingLayerName(sortingLayer);
            }
        }
        m_sortingLayer = sortingLayer;
    }
}

void UnitMissileImpact::Play() {
    // Stays 0 when there is no particle system, and the impact then returns after a zero wait.
    // Otherwise the top system's duration counts, not its children's: 0.75 s gives 750.
    int milliseconds = 0;
    if (engine::ParticleSystem* particle = m_particle.Get()) {
        for (engine::ParticleSystem* system :
             particle->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            system->Play();
        }
        milliseconds = static_cast<int>(particle->Duration() * 1000.0f);
    }
    gameObject()->SetActive(true);
    // The wait runs on the manager, which stays active when the impact's screen is hidden.
    EffectManager::Instance()->StartRoutine(ReturnAfter(this, milliseconds));
}

// The impact is held as a Ref because it may be destroyed during the wait; the routine then ends
// without touching it.
engine::Routine UnitMissileImpact::ReturnAfter(engine::Ref<UnitMissileImpact> impact, int milliseconds) {
    co_await engine::WaitForSecondsRealtime{static_cast<float>(milliseconds) / 1000.0f};
    if (UnitMissileImpact* alive = impact.Get()) {
        alive->Return();
    }
}

void UnitMissileImpact::Return() {
    // The idle test keeps an impact from entering its pool twice, which would hand one object to
    // two missiles.
    if (m_bIsQuitting || m_bIsIdle) {
        return;
    }
    if (engine::ParticleSystem* particle = m_particle.Get()) {
        for (engine::ParticleSystem* system :
             particle->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            system->Stop(true);
        }
    }
    transform()->SetParent(DirectorTransform());
    gameObject()->SetActive(false);
    m_bIsIdle = true;
    Store().idle[m_pool].push_back(engine::Ref<UnitMissileImpact>(this));
}

}  // namespace battleview
