/*
 * Builds and shows a pooled marker that rises over a unit. BuildTemplate lays out the object: a
 * paw sprite, two hidden text marks and a position tween whose end calls TweenFinished. Show takes
 * an idle copy from the pool, or has the effect manager make one, then places it, switches on the
 * mark that fits the attack and restarts the tween. TweenFinished hands the copy back, so Show has
 * to reset what an earlier use left behind.
 */
#include "battleview/effects/pet_effect.h"

#include "battleview/effects/effect_manager.h"
#include "battleview/effects/effect_templates.h"
#include "battleview/units/director_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace battleview {
namespace {

engine::GameObject* Mark(engine::GameObject& root, const char* name, const char* text, engine::Color top) {
    engine::GameObject* mark = engine::GameObject::Create(name, &root);
    mark->transform()->SetLocalPosition({22.0f, 10.0f, 0.0f});
    auto* label = mark->AddComponent<engine::Label>();
    label->SetDimensions(60, 32);
    label->SetFontSize(26);
    label->SetDepth(2);
    label->SetText(text);
    label->SetEffect(engine::LabelEffect::Outline, engine::Color::Black(), 2);
    label->SetGradient(true, top, engine::Color::White());
    mark->SetActive(false);
    return mark;
}

}  // namespace

void PetEffect::BuildTemplate(engine::GameObject& root) {
    auto* effect = root.AddComponent<PetEffect>();
    auto* paw = engine::GameObject::Create("Paw", &root)->AddComponent<engine::Sprite>();
    paw->SetSprite(kEffectsAtlas, "fx_paw");
    paw->SetDimensions(36, 36);
    paw->SetDepth(1);
    effect->Double = Mark(root, "Double", "x2", engine::Color(0.0f, 1.0f, 0.332f));
    effect->Triple = Mark(root, "Triple", "x3", engine::Color(1.0f, 0.0f, 0.925f));
    auto* rise = root.AddComponent<engine::TweenPosition>();
    rise->duration = 0.6f;
    rise->method = engine::Easing::EaseOut;
    rise->ignoreTimeScale = false;
    rise->SetEnabled(false);
    // The callback looks the effect up through a Ref when the tween ends, so it does nothing if
    // the effect is gone by then.
    engine::Ref<PetEffect> owner(effect);
    rise->onFinished.Set([owner] {
        if (PetEffect* self = owner.Get()) {
            self->TweenFinished();
        }
    });
    effect->TweenPos = rise;
}

PetEffect* PetEffect::Show(engine::Transform& from, const engine::Vector3& offset, engine::Transform* parent,
                           game::PetAttackType attType) {
    PetEffect* effect = engine::ObjectPool<PetEffect>::TakeIdle();
    if (effect == nullptr) {
        effect = EffectManager::Make<PetEffect>(EffectType::PetEffect, {}, parent);
        if (effect == nullptr) {
            return nullptr;
        }
    }
    engine::Transform* self = effect->transform();
    self->SetParent(parent);
    self->SetPosition(from.TransformPoint(offset));
    if (engine::GameObject* mark = effect->Double.Get()) {
        // Both marks are set on every showing, because a pooled copy still has the mark of its
        // last use. Any other attack type leaves both off.
        mark->SetActive(attType == game::PetAttackType::DoubleAttack);
    }
    if (engine::GameObject* mark = effect->Triple.Get()) {
        mark->SetActive(attType == game::PetAttackType::TripleAttack);
    }
    effect->gameObject()->SetActive(true);
    if (engine::TweenPosition* rise = effect->TweenPos.Get()) {
        // Read only after parenting and placing, since the tween works in the parent's space: a
        // start at y 100 there ends at y 160.
        rise->from = self->LocalPosition();
        rise->to = rise->from + engine::Vector3{0.0f, 60.0f, 0.0f};
        rise->SetValue(rise->from);
        rise->ResetToBeginning();
        rise->PlayForward();
    }
    return effect;
}

void PetEffect::TweenFinished() {
    engine::ObjectPool<PetEffect>::Give(*this, DirectorTransform());
}

}  // namespace battleview
