/*
 * Shows the dungeon's damage numbers and keeps the list of those in flight. Show takes a number
 * from the pool, enters it in the shared store and sets it up; DoUpdateParallel then moves the
 * listed numbers through the job and tells which have expired. The store also keeps the effect
 * panel and the start point, so the view is asked for them only when no panel is held.
 */
#include "battleview/effects/dungeon_damage_effect.h"

#include <algorithm>

#include "battleview/effects/damage_effect_jobs.h"
#include "battleview/effects/job_moved_numbers.h"
#include "engine/runtime/per_run.h"
#include "game/battle/dungeon/dungeon_screen.h"
#include "game/ports/dungeon_view_port.h"

namespace battleview {
namespace {

struct Numbers {
    JobMovedNumbers<DungeonDamageEffect> moving;
    engine::Ref<engine::Transform> effectPanel;
    engine::Vector3 startPoint;
};

Numbers& Store() {
    return engine::PerRun<Numbers>();
}

}  // namespace

void DungeonDamageEffect::BuildTemplate(engine::GameObject& root) {
    auto* number = root.AddComponent<DungeonDamageEffect>();
    static_cast<DamageNumberParts&>(*number) = BuildDamageNumber(root);
}

const std::vector<engine::Ref<DungeonDamageEffect>>& DungeonDamageEffect::ActiveEffects() {
    return Store().moving.Active();
}

DungeonDamageEffect* DungeonDamageEffect::Show(int64_t damage, bool isCritical, bool fromEnemy,
                                               engine::Transform* guide, game::PetAttackType petAttType) {
    if (!game::IsDungeonScreen()) {
        return nullptr;
    }
    Numbers& store = Store();
    // The start point is in the panel's local space, so the two are renewed together once the
    // reference to the panel is empty. Without a panel nothing is shown, and the next call asks
    // again.
    if (!store.effectPanel) {
        game::DungeonViewPort& view = game::DungeonViewPort::Current();
        store.effectPanel = view.EffectPanel();
        if (!store.effectPanel) {
            return nullptr;
        }
        engine::Transform* start = view.DungeonDamageEffectPosition();
        store.startPoint = start != nullptr ? store.effectPanel->InverseTransformPoint(start->Position())
                                            : engine::Vector3{};
    }
    DungeonDamageEffect* number = getInstance(TemplatePath);
    if (number == nullptr) {
        return nullptr;
    }
    // Entered only after the null check, so the list receives no empty entry.
    store.moving.Add(number);
    const bool pet = petAttType != game::PetAttackType::None;
    engine::Vector3 scale = guide != nullptr ? guide->LocalScale() : engine::Vector3::One();
    // A figure larger than 1 is levelled to 1.3, whatever its size: 1.1 and 2.0 give the same
    // number. A scale of 1 or less is taken as it is, and so is a pet's.
    if (!pet && scale.x > 1.0f) {
        scale = {1.3f, 1.3f, 0.0f};
    }
    engine::Transform* self = number->transform();
    self->SetParent(store.effectPanel.Get());
    self->SetLocalScale(scale);
    engine::Vector3 position = store.startPoint;
    if (pet) {
        // Pet numbers start 30 units lower than the others, which start at the same point.
        position.y -= 30.0f;
    }
    self->SetLocalPosition(position);
    // A pooled number can still hold the values of its last flight, so time, side and velocity are
    // set at each showing.
    number->m_timeDelta = 0.0f;
    if (engine::Label* label = number->Damage.Get()) {
        label->SetFontSize(isCritical || pet ? 32 : 26);
        char buffer[32];
        label->SetText(GroupedAmount(damage, buffer));
    }
    number->m_bFromEnemy = fromEnemy;
    number->m_velocity = 12.0f;
    number->gameObject()->SetActive(true);
    if (engine::Label* label = number->Damage.Get()) {
        // The dungeon has no red case: every hit that is not a pet's is blue.
        SetDamageColors(*label, petAttType, false);
    }
    if (engine::GameObject* critical = number->Critical.Get()) {
        critical->SetActive(isCritical);
    }
    return number;
}

void DungeonDamageEffect::DoUpdateParallel(float deltaTime) {
    using Arrays = JobMovedNumbers<DungeonDamageEffect>::Arrays;
    Store().moving.Step(
        &DungeonDamageEffect::m_timeDelta, nullptr,
        [deltaTime](Arrays& arrays) {
            // The values are matched to the job's fields by position. Time and velocity have the
            // same type, so swapping them would still compile.
            DungeonDamageEffectJob{arrays.time, arrays.velocity, arrays.fromEnemy, deltaTime}.Run(
                arrays.transforms);
        },
        [](const Arrays& arrays, size_t i) { return arrays.time[i] > kLifetime; });
}

void DungeonDamageEffect::ReturnEarly() {
    // Off the moving list first: a number that stayed on it would still be moved and expired there
    // after the pool had it back.
    Store().moving.Remove(this);
    Return(this);
}

}  // namespace battleview
