/*
 * Puts a damage number above a hit unit and moves it until it has faded. Show resets what an
 * earlier showing left on a pooled instance and adds it to one shared store, over which
 * DoUpdateParallel runs the job. ReturnEarly takes a number out of that store before pooling it,
 * and ReturnAllUnder does so for a whole panel.
 */
#include "battleview/effects/tower_damage_effect.h"

#include <algorithm>

#include "battleview/effects/damage_effect_jobs.h"
#include "battleview/effects/job_moved_numbers.h"
#include "engine/core/random.h"
#include "engine/runtime/per_run.h"

namespace battleview {
namespace {

JobMovedNumbers<TowerDamageEffect>& Store() {
    return engine::PerRun<JobMovedNumbers<TowerDamageEffect>>();
}

}  // namespace

void TowerDamageEffect::BuildTemplate(engine::GameObject& root) {
    auto* number = root.AddComponent<TowerDamageEffect>();
    // The cast assigns just the DamageNumberParts base, leaving the component's pool state alone.
    static_cast<DamageNumberParts&>(*number) = BuildDamageNumber(root);
}

const std::vector<engine::Ref<TowerDamageEffect>>& TowerDamageEffect::ActiveEffects() {
    return Store().Active();
}

TowerDamageEffect* TowerDamageEffect::Show(int64_t damage, bool isCritical, bool fromEnemy,
                                           engine::Transform* guide, engine::Transform* effectPanel,
                                           game::PetAttackType petAttackType) {
    // Checked before the pool is asked, so a failed call takes no instance out of it.
    if (guide == nullptr || effectPanel == nullptr) {
        return nullptr;
    }
    TowerDamageEffect* number = getInstance(TemplatePath);
    if (number == nullptr) {
        return nullptr;
    }
    engine::Vector3 start = effectPanel->InverseTransformPoint(guide->Position());
    start.y += static_cast<float>(engine::Random::Range(30, 120));
    engine::Transform* self = number->transform();
    self->SetParent(effectPanel);
    self->SetLocalScale(guide->LocalScale());
    const bool pet = petAttackType != game::PetAttackType::None;
    if (pet) {
        // Lowers a pet's number by 30, so a random lift of 50 ends at 20 above the guide.
        start.y -= 30.0f;
    }
    self->SetLocalPosition(start);
    if (engine::Label* label = number->Damage.Get()) {
        label->SetFontSize(isCritical || pet ? 66 : 36);
        label->SetAlpha(1.0f);
        char buffer[32];
        label->SetText(GroupedAmount(damage, buffer));
    }
    // A reused number may still hold the 0 that ended its last flight; left there, it could count
    // as finished at once.
    number->testAlpha = 1.0f;
    if (engine::GameObject* critical = number->Critical.Get()) {
        critical->SetActive(isCritical);
    }
    number->m_velocity = 12.0f;
    number->m_timeSpending = 0.0f;
    number->m_bFromEnemy = fromEnemy;
    number->gameObject()->SetActive(true);
    if (engine::Label* label = number->Damage.Get()) {
        SetDamageColors(*label, petAttackType, fromEnemy);
    }
    Store().Add(number);
    return number;
}

void TowerDamageEffect::DoUpdateParallel(float deltaTime) {
    using Arrays = JobMovedNumbers<TowerDamageEffect>::Arrays;
    Store().Step(
        &TowerDamageEffect::m_timeSpending, &TowerDamageEffect::testAlpha,
        [deltaTime](Arrays& arrays) {
            TowerDamageEffectJob{arrays.fade, arrays.time, arrays.velocity, arrays.fromEnemy, deltaTime}.Run(
                arrays.transforms);
        },
        [](const Arrays& arrays, size_t i) { return arrays.fade[i] == 0.0f; });
}

void TowerDamageEffect::ReturnEarly() {
    // Leaving the list first keeps the job from moving a number that is already pooled.
    Store().Remove(this);
    Return(this);
}

void TowerDamageEffect::ReturnAllUnder(const engine::Transform* effectPanel) {
    if (effectPanel == nullptr) {
        return;
    }
    // Walks a copy of the children, since returning a number may change the panel's own list.
    // Direct children are enough because Show parents numbers straight to the panel.
    for (engine::Transform* child : std::vector<engine::Transform*>(effectPanel->Children())) {
        if (auto* number = child->gameObject()->GetComponent<TowerDamageEffect>();
            number && !number->IsIdle()) {
            number->ReturnEarly();
        }
    }
}

}  // namespace battleview
