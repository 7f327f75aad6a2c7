/*
 * Shows floating damage numbers and a miss label for three kinds of battle, drawn from pools. Each
 * Show checks its panel and guide, takes an idle instance, works out a start point in the panel's
 * space and sets the look. The damage numbers then share Begin, which resets what the last use
 * left behind, and LateUpdate, which moves them and returns them to the pool. The miss label has
 * no frame step: two tweens move and fade it, and the end of the fade returns it.
 */
#include "battleview/effects/moving_damage_effects.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/runtime/per_run.h"

namespace battleview {
namespace {

constexpr float kRiseMin = 30.0f;
constexpr int kRiseMaxExcluded = 120;

// The upper bound is excluded, so the rise is a whole number from 30 to 119.
float RandomRise() {
    return static_cast<float>(engine::Random::Range(static_cast<int>(kRiseMin), kRiseMaxExcluded));
}

engine::Vector3 InPanel(const engine::Transform& panel, const engine::Transform& guide) {
    return panel.InverseTransformPoint(guide.Position());
}

// T is not used inside: it only makes a separate type for each effect class, so that PerRun holds
// a separate panel for each.
template <typename T>
struct PanelOf {
    engine::Ref<engine::Transform> panel;
};

}  // namespace

template <typename T>
void SelfMovingDamageEffect<T>::LateUpdate() {
    m_delta += engine::Time::DeltaTime();
    if (m_delta >= kLifetime) {
        MonoObjectPool<T>::Return(static_cast<T*>(this));
        return;
    }
    // The velocity drops before it is applied, so the first move is 11.2 up and the next 10.4. The
    // number peaks 84 above its start after 14 moves, stands still for one, then falls and is
    // level with the start after 29. These steps are per frame and only the lifetime is in
    // seconds, so the frame rate decides how much of the arc is seen.
    m_velocity -= 0.8f;
    engine::Transform* self = this->transform();
    engine::Vector3 position = self->LocalPosition();
    position.x += T::Drift(m_bFrom);
    position.y += m_velocity;
    self->SetLocalPosition(position);
}

template <typename T>
void SelfMovingDamageEffect<T>::Begin(engine::Transform& panel, const engine::Vector3& position, int fontSize,
                                      bool critical, std::string_view text, game::PetAttackType pet,
                                      bool red) {
    engine::Transform* self = this->transform();
    // The parent comes first because the scale and position set next are local to it.
    self->SetParent(&panel);
    self->SetLocalScale(engine::Vector3::One());
    self->SetLocalPosition(position);
    if (engine::Label* label = Damage.Get()) {
        label->SetFontSize(fontSize);
        // A pooled label may come back with the alpha of its last use, so it is made opaque again
        // here.
        label->SetAlpha(1.0f);
        label->SetText(text);
    }
    if (engine::GameObject* mark = Critical.Get()) {
        mark->SetActive(critical);
    }
    m_velocity = 12.0f;
    m_delta = 0.0f;
    this->gameObject()->SetActive(true);
    if (engine::Label* label = Damage.Get()) {
        SetDamageColors(*label, pet, red);
    }
}

// The member bodies above are visible only in this file, so each class using the shared motion
// needs its line here for other files to link against them.
template class SelfMovingDamageEffect<WorldBattleDamageEffect>;
template class SelfMovingDamageEffect<StoreUpgradeBattleDamageEffect>;
template class SelfMovingDamageEffect<RaidDamageEffect>;

void WorldBattleDamageEffect::BuildTemplate(engine::GameObject& root) {
    auto* number = root.AddComponent<WorldBattleDamageEffect>();
    // The cast limits the assignment to the label, mark and tween parts; the motion fields and the
    // pool base keep their own values.
    static_cast<DamageNumberParts&>(*number) = BuildDamageNumber(root);
}

WorldBattleDamageEffect* WorldBattleDamageEffect::Show(int64_t damage, bool isCritical, bool fromEnemy,
                                                       engine::Transform* effectPanel,
                                                       engine::Transform* guide,
                                                       game::PetAttackType petAttackType) {
    // The checks come before getInstance so that a call with nowhere to show takes nothing out of
    // the pool.
    if (effectPanel == nullptr || guide == nullptr) {
        return nullptr;
    }
    WorldBattleDamageEffect* number = getInstance(TemplatePath);
    if (number == nullptr) {
        return nullptr;
    }
    const bool pet = petAttackType != game::PetAttackType::None;
    engine::Vector3 start = InPanel(*effectPanel, *guide);
    // An ordinary number starts 30 to 119 above the guide, a pet's 0 to 89 above it.
    start.y += RandomRise() - (pet ? 30.0f : 0.0f);
    if (engine::TweenAlpha* alpha = number->Alpha.Get()) {
        alpha->SetEnabled(false);
    }
    number->m_bFrom = fromEnemy;
    char buffer[32];
    number->Begin(*effectPanel, start, isCritical || pet ? 36 : 26, isCritical, GroupedAmount(damage, buffer),
                  petAttackType, fromEnemy);
    return number;
}

void StoreUpgradeBattleDamageEffect::BuildTemplate(engine::GameObject& root) {
    auto* number = root.AddComponent<StoreUpgradeBattleDamageEffect>();
    static_cast<DamageNumberParts&>(*number) = BuildDamageNumber(root);
}

engine::Ref<engine::Transform>& StoreUpgradeBattleDamageEffect::EffectPanel() {
    return engine::PerRun<PanelOf<StoreUpgradeBattleDamageEffect>>().panel;
}

StoreUpgradeBattleDamageEffect* StoreUpgradeBattleDamageEffect::Show(int64_t damage, bool isCritical,
                                                                     bool fromEnemy, engine::Transform* guide,
                                                                     game::PetAttackType petAttType) {
    engine::Transform* panel = EffectPanel().Get();
    if (panel == nullptr || guide == nullptr) {
        return nullptr;
    }
    StoreUpgradeBattleDamageEffect* number = getInstance(TemplatePath);
    if (number == nullptr) {
        return nullptr;
    }
    const bool pet = petAttType != game::PetAttackType::None;
    engine::Vector3 start = InPanel(*panel, *guide);
    // The enemy test comes first, so an enemy's number gets the random rise even with a pet attack
    // type. A pet's number starts 30 below the guide and any other right on it.
    if (fromEnemy) {
        start.y += RandomRise();
    } else if (pet) {
        start.y -= 30.0f;
    }
    if (engine::TweenAlpha* alpha = number->Alpha.Get()) {
        alpha->SetEnabled(false);
    }
    number->m_bFrom = fromEnemy;
    char buffer[32];
    // Here the size follows the critical hit alone, and the mark needs a pet as well: a critical
    // without a pet is 66 high but carries no mark.
    number->Begin(*panel, start, isCritical ? 66 : 36, isCritical && pet, GroupedAmount(damage, buffer),
                  petAttType, fromEnemy);
    return number;
}

void RaidDamageEffect::BuildTemplate(engine::GameObject& root) {
    auto* number = root.AddComponent<RaidDamageEffect>();
    static_cast<DamageNumberParts&>(*number) = BuildDamageNumber(root);
}

engine::Ref<engine::Transform>& RaidDamageEffect::EffectPanel() {
    return engine::PerRun<PanelOf<RaidDamageEffect>>().panel;
}

RaidDamageEffect* RaidDamageEffect::Show(int64_t damage, bool isCritical, bool fromHero,
                                         engine::Transform* guide, game::PetAttackType petAttTytpe) {
    engine::Transform* panel = EffectPanel().Get();
    if (panel == nullptr || guide == nullptr) {
        return nullptr;
    }
    RaidDamageEffect* number = getInstance(TemplatePath);
    if (number == nullptr) {
        return nullptr;
    }
    const bool pet = petAttTytpe != game::PetAttackType::None;
    engine::Vector3 start = InPanel(*panel, *guide);
    if (fromHero) {
        // Only the height is replaced, by a fixed one in the panel's space; x still comes from the
        // guide.
        start.y = kDragonHitY;
    } else {
        start.y += RandomRise();
    }
    if (engine::TweenAlpha* alpha = number->Alpha.Get()) {
        if (pet || fromHero) {
            alpha->SetEnabled(false);
        }
    }
    number->m_bFrom = fromHero;
    char buffer[32];
    // The last argument, which picks the red colouring, is the hero's side here, where the other
    // two classes pass the enemy's.
    number->Begin(*panel, start, isCritical || pet ? 66 : 36, isCritical, GroupedAmount(damage, buffer),
                  petAttTytpe, fromHero);
    return number;
}

void RaidMissEffect::BuildTemplate(engine::GameObject& root) {
    auto* miss = root.AddComponent<RaidMissEffect>();
    // The label on the root, where the alpha tween finds it.
    auto* label = root.AddComponent<engine::Label>();
    label->SetDimensions(160, 40);
    label->SetFontSize(34);
    label->SetText("Miss");
    label->SetEffect(engine::LabelEffect::Outline, engine::Color::Black(), 2);
    label->SetGradient(true, engine::Color(0.9f, 0.9f, 0.9f), engine::Color(0.55f, 0.6f, 0.7f));
    auto* position = root.AddComponent<engine::TweenPosition>();
    // Kept equal to the fade's duration below: only the fade's end returns the label to the pool,
    // so a longer rise would be cut short.
    position->duration = 0.6f;
    position->SetEnabled(false);
    auto* alpha = root.AddComponent<engine::TweenAlpha>();
    alpha->from = 1.0f;
    alpha->to = 0.0f;
    alpha->duration = 0.6f;
    alpha->ignoreTimeScale = false;
    alpha->SetEnabled(false);
    engine::Ref<RaidMissEffect> self(miss);
    // The callback holds a Ref, not a bare pointer, so it does nothing once the component is gone.
    alpha->onFinished.Set([self] {
        if (RaidMissEffect* effect = self.Get()) {
            effect->TweenFinished();
        }
    });
    miss->Position = position;
    miss->Alpha = alpha;
    root.SetActive(false);
}

engine::Ref<engine::Transform>& RaidMissEffect::EffectPanel() {
    return engine::PerRun<PanelOf<RaidMissEffect>>().panel;
}

RaidMissEffect* RaidMissEffect::Show(engine::Transform* target) {
    engine::Transform* panel = EffectPanel().Get();
    if (panel == nullptr || target == nullptr) {
        return nullptr;
    }
    RaidMissEffect* miss = getInstance(TemplatePath);
    if (miss == nullptr) {
        return nullptr;
    }
    engine::Transform* self = miss->transform();
    self->SetParent(panel);
    self->SetLocalScale(engine::Vector3::One());
    self->SetPosition(target->Position());
    miss->gameObject()->SetActive(true);
    if (engine::TweenPosition* position = miss->Position.Get()) {
        position->SetEnabled(true);
        // Both ends are read after the label has its parent and world position, so the tween runs
        // in the panel's space: a local y of 50 rises to 130. A reused tween stands at its end,
        // hence the reset before it plays.
        position->from = self->LocalPosition();
        position->to = self->LocalPosition() + engine::Vector3{0.0f, 80.0f, 0.0f};
        position->ResetToBeginning();
        position->PlayForward();
    }
    if (engine::TweenAlpha* alpha = miss->Alpha.Get()) {
        alpha->SetEnabled(true);
        alpha->ResetToBeginning();
        alpha->PlayForward();
    }
    return miss;
}

}  // namespace battleview
