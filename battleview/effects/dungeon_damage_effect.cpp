#include "battleview/effects/dungeon_damage_effect.h"

#include <algorithm>

#include "battleview/effects/damage_effect_jobs.h"
#include "engine/runtime/per_run.h"
#include "game/battle/dungeon/dungeon_screen.h"
#include "game/ports/dungeon_view_port.h"

namespace battleview {
namespace {

struct Numbers {
    std::vector<engine::Ref<DungeonDamageEffect>> active;
    engine::Ref<engine::Transform> effectPanel;
    engine::Vector3 startPoint;
    std::vector<engine::Transform*> transforms;
    std::vector<float> time;
    std::vector<float> velocity;
    std::vector<uint8_t> fromEnemy;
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
    return Store().active;
}

DungeonDamageEffect* DungeonDamageEffect::Show(int64_t damage, bool isCritical, bool fromEnemy,
                                               engine::Transform* guide, game::PetAttackType petAttType) {
    if (!game::IsDungeonScreen()) {
        return nullptr;
    }
    Numbers& store = Store();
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
    store.active.push_back(engine::Ref<DungeonDamageEffect>(number));
    const bool pet = petAttType != game::PetAttackType::None;
    engine::Vector3 scale = guide != nullptr ? guide->LocalScale() : engine::Vector3::One();
    if (!pet && scale.x > 1.0f) {
        scale = {1.3f, 1.3f, 0.0f};
    }
    engine::Transform* self = number->transform();
    self->SetParent(store.effectPanel.Get());
    self->SetLocalScale(scale);
    engine::Vector3 position = store.startPoint;
    if (pet) {
        position.y -= 30.0f;
    }
    self->SetLocalPosition(position);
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
    Numbers& store = Store();
    std::erase_if(store.active, [](const engine::Ref<DungeonDamageEffect>& number) { return !number; });
    const size_t n = store.active.size();
    if (n == 0) {
        return;
    }
    store.transforms.resize(n);
    store.time.resize(n);
    store.velocity.resize(n);
    store.fromEnemy.resize(n);
    for (size_t i = 0; i < n; ++i) {
        DungeonDamageEffect* number = store.active[i].Get();
        store.transforms[i] = number->transform();
        store.time[i] = number->m_timeDelta;
        store.velocity[i] = number->m_velocity;
        store.fromEnemy[i] = number->m_bFromEnemy ? 1 : 0;
    }
    const DungeonDamageEffectJob job{store.time, store.velocity, store.fromEnemy, deltaTime};
    job.Run(store.transforms);
    bool emptied = false;
    for (size_t i = 0; i < n; ++i) {
        DungeonDamageEffect* number = store.active[i].Get();
        number->m_timeDelta = store.time[i];
        number->m_velocity = store.velocity[i];
        if (store.time[i] > kLifetime) {
            Return(number);
            store.active[i].Reset();
            emptied = true;
        }
    }
    if (emptied) {
        std::erase_if(store.active, [](const engine::Ref<DungeonDamageEffect>& number) { return !number; });
    }
}

void DungeonDamageEffect::ReturnEarly() {
    auto& active = Store().active;
    const auto it =
        std::find_if(active.begin(), active.end(),
                     [this](const engine::Ref<DungeonDamageEffect>& number) { return number.Get() == this; });
    if (it != active.end()) {
        active.erase(it);
    }
    Return(this);
}

}  // namespace battleview
