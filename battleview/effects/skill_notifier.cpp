/*
 * Shows a pooled notice with a skill's frame and icon that follows a moving transform. Show takes
 * a copy, places it, sets its sprites, records whom to follow and restarts the tween. From then on
 * LateUpdate works out the position from the tween's progress, and the tween's end calls
 * TweenFinished. The copy goes back to the pool there, or in LateUpdate once the followed
 * transform is gone.
 */
#include "battleview/effects/skill_notifier.h"

#include "battleview/effects/effect_templates.h"
#include "engine/ui/easing.h"
#include "game/skills/hero_skill.h"
#include "game/skills/hero_skill_model.h"

namespace battleview {
namespace {

constexpr engine::Vector3 kAboveOrigin{0.0f, 30.0f, 0.0f};

}  // namespace

void SkillNotifier::BuildTemplate(engine::GameObject& root) {
    auto* notifier = root.AddComponent<SkillNotifier>();
    auto* tier = engine::GameObject::Create("Tier", &root)->AddComponent<engine::Sprite>();
    tier->SetSprite(kInterfaceAtlas, "ui_skill_tier_0");
    tier->SetDimensions(48, 48);
    tier->SetDepth(2);
    auto* icon = engine::GameObject::Create("IconImage", &root)->AddComponent<engine::Sprite>();
    icon->SetSprite(kInterfaceAtlas, "ui_skill_icon_0");
    icon->SetDimensions(40, 40);
    icon->SetDepth(1);
    auto* pos = root.AddComponent<engine::TweenPosition>();
    // Built switched off: LateUpdate sets the position itself, and a running position tween would
    // write to the same place.
    pos->SetEnabled(false);
    // The rise's timing: its factor places the notice, its end gives the notice back.
    auto* rise = root.AddComponent<engine::TweenScale>();
    rise->from = engine::Vector3::One();
    rise->to = engine::Vector3::One();
    rise->duration = 1.0f;
    rise->method = engine::Easing::EaseOut;
    rise->ignoreTimeScale = false;
    rise->SetEnabled(false);
    engine::Ref<SkillNotifier> owner(notifier);
    rise->onFinished.Set([owner] {
        if (SkillNotifier* self = owner.Get()) {
            self->TweenFinished();
        }
    });
    notifier->Tier = tier;
    notifier->IconImage = icon;
    notifier->TweenPos = pos;
    notifier->Tweener = rise;
    root.SetActive(false);
}

SkillNotifier* SkillNotifier::Show(const game::HeroSkill& skill, engine::Transform& from,
                                   const engine::Vector3& offset, engine::Transform* parent) {
    return Show(skill.SkillType(), skill.SkillTier(), from, offset, parent);
}

SkillNotifier* SkillNotifier::Show(int32_t skillType, int32_t skillTier, engine::Transform& from,
                                   const engine::Vector3& offset, engine::Transform* parent) {
    SkillNotifier* notifier = getInstance(TemplatePath);
    if (notifier == nullptr) {
        return nullptr;
    }
    engine::Transform* self = notifier->transform();
    self->SetParent(parent);
    self->SetPosition(from.TransformPoint(offset));
    self->SetLocalScale(from.LocalScale());
    // The template's root is built inactive, so the copy has to be switched on here.
    notifier->gameObject()->SetActive(true);
    notifier->Set(skillType, skillTier);
    // Replaces the transform that a pooled copy followed in its last use.
    notifier->m_following = &from;
    notifier->MovingAmount = {0.0f, 120.0f, 0.0f};
    if (engine::Tweener* rise = notifier->Tweener.Get()) {
        // A reused copy's tween still stands where its last run left it, so it is rewound before
        // it plays.
        rise->ResetToBeginning();
        rise->PlayForward();
    }
    return notifier;
}

void SkillNotifier::Set(int32_t type, int32_t tier) {
    if (engine::Sprite* frame = Tier.Get()) {
        frame->SetSpriteName(game::HeroSkillModel::TierSprite(tier));
    }
    if (engine::Sprite* icon = IconImage.Get()) {
        icon->gameObject()->SetActive(true);
        icon->SetSpriteName(game::HeroSkillModel::SkillIconSprite(type));
    }
}

void SkillNotifier::LateUpdate() {
    engine::Transform* following = m_following.Get();
    if (following == nullptr) {
        // Nothing more may be done with the notice in this frame, as it now belongs to the pool
        // and has nothing to follow.
        Return(this);
        return;
    }
    const engine::Tweener* rise = Tweener.Get();
    // Without a tween the factor is 1, which puts the notice at the top of its path.
    float factor = rise != nullptr ? rise->TweenFactor() : 1.0f;
    if (rise != nullptr) {
        // The tween's easing is applied here to its plain progress. An eased factor of 0.5 gives
        // 120 x 0.5 + 30 = 90 units above the origin, measured in the followed transform's space,
        // so its scale counts too.
        factor = engine::Ease(rise->method, factor);
    }
    transform()->SetPosition(following->TransformPoint(MovingAmount * factor + kAboveOrigin));
}

}  // namespace battleview
