#include "battleview/effects/tower_damage_effect.h"

#include <algorithm>

#include "battleview/effects/damage_effect_jobs.h"
#include "engine/core/random.h"
#include "engine/runtime/per_run.h"

namespace battleview {
namespace {

struct Numbers {
    std::vector<engine::Ref<TowerDamageEffect>> active;
    // The job's arrays, kept between frames so a warm frame allocates nothing.
    std::vector<engine::Transform*> transforms;
    std::vector<float> fade;
    std::vector<float> time;
    std::vector<float> velocity;
    std::vector<uint8_t> fromEnemy;
};

Numbers& Store() {
    return engine::PerRun<Numbers>();
}

}  // namespace

void TowerDamageEffect::BuildTemplate(engine::GameObject& root) {
    auto* number = root.AddComponent<TowerDamageEffect>();
    static_cast<DamageNumberParts&>(*number) = BuildDamageNumber(root);
}

const std::vector<engine::Ref<TowerDamageEffect>>& TowerDamageEffect::ActiveEffects() {
    return Store().active;
}

TowerDamageEffect* TowerDamageEffect::Show(int64_t damage, bool isCritical, bool fromEnemy,
                                           engine::Transform* guide, engine::Transform* effectPanel,
                                           game::PetAttackType petAttackType) {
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
        start.y -= 30.0f;
    }
    self->SetLocalPosition(start);
    if (engine::Label* label = number->Damage.Get()) {
        label->SetFontSize(isCritical || pet ? 66 : 36);
        label->SetAlpha(1.0f);
        char buffer[32];
        label->SetText(GroupedAmount(damage, buffer));
    }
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
    Store().active.push_back(engine::Ref<TowerDamageEffect>(number));
    return number;
}

void TowerDamageEffect::DoUpdateParallel(float deltaTime) {
    Numbers& store = Store();
    std::erase_if(store.active, [](const engine::Ref<TowerDamageEffect>& number) { return !number; });
    const size_t n = store.active.size();
    if (n == 0) {
        return;
    }
    store.transforms.resize(n);
    store.fade.resize(n);
    store.time.resize(n);
    store.velocity.resize(n);
    store.fromEnemy.resize(n);
    for (size_t i = 0; i < n; ++i) {
        TowerDamageEffect* number = store.active[i].Get();
        store.transforms[i] = number->transform();
        store.fade[i] = number->testAlpha;
        store.time[i] = number->m_timeSpending;
        store.velocity[i] = number->m_velocity;
        store.fromEnemy[i] = number->m_bFromEnemy ? 1 : 0;
    }
    const TowerDamageEffectJob job{store.fade, store.time, store.velocity, store.fromEnemy, deltaTime};
    job.Run(store.transforms);
    bool emptied = false;
    for (size_t i = 0; i < n; ++i) {
        TowerDamageEffect* number = store.active[i].Get();
        number->m_timeSpending = store.time[i];
        number->m_velocity = store.velocity[i];
        number->testAlpha = store.fade[i];
        if (store.fade[i] == 0.0f) {
            Return(number);
            store.active[i].Reset();
            emptied = true;
        }
    }
    if (emptied) {
        std::erase_if(store.active, [](const engine::Ref<TowerDamageEffect>& number) { return !number; });
    }
}

void TowerDamageEffect::ReturnEarly() {
    auto& active = Store().active;
    const auto it =
        std::find_if(active.begin(), active.end(),
                     [this](const engine::Ref<TowerDamageEffect>& number) { return number.Get() == this; });
    if (it != active.end()) {
        active.erase(it);
    }
    Return(this);
}

void TowerDamageEffect::ReturnAllUnder(const engine::Transform* effectPanel) {
    if (effectPanel == nullptr) {
        return;
    }
    for (engine::Transform* child : std::vector<engine::Transform*>(effectPanel->Children())) {
        if (auto* number = child->gameObject()->GetComponent<TowerDamageEffect>();
            number && !number->IsIdle()) {
            number->ReturnEarly();
        }
    }
}

}  // namespace battleview
