/*
 * Builds and starts the rising labels of earned amounts. BuildTemplate gives the label types the
 * same parts and differs only in the icon, which it takes from T. A Show function gets a label
 * from the pool and calls Rise, which places it, restarts both tweens and sets the text. The end
 * of the position tween returns the label to the pool, so that tween alone decides how long a
 * label lives.
 */
#include "battleview/effects/earn_labels.h"

#include "battleview/effects/damage_number_look.h"
#include "battleview/effects/effect_templates.h"
#include "engine/ui/sprite.h"

namespace battleview {
namespace {

constexpr float kRiseSeconds = 1.0f;
// The two points are 100 units apart, covered in the one second of kRiseSeconds.
constexpr engine::Vector3 kDropFrom{0.0f, 240.0f, 0.0f};
constexpr engine::Vector3 kDropTo{0.0f, 340.0f, 0.0f};

}  // namespace

template <typename T>
void EarnLabel<T>::BuildTemplate(engine::GameObject& root) {
    T* self = root.AddComponent<T>();
    // The label on the root, where the alpha tween finds it; the icon left of it.
    auto* label = root.AddComponent<engine::Label>();
    label->SetDimensions(160, 44);
    label->SetFontSize(40);
    label->SetEffect(engine::LabelEffect::Outline, engine::Color::Black(), 2);
    label->SetGradient(true, engine::Color(1.0f, 1.0f, 0.85f), engine::Color(1.0f, 0.8f, 0.3f));
    engine::GameObject* icon = engine::GameObject::Create("Icon", &root);
    icon->transform()->SetLocalPosition({-62.0f, 0.0f, 0.0f});
    auto* sprite = icon->AddComponent<engine::Sprite>();
    sprite->SetSprite(kInterfaceAtlas, T::Icon);
    sprite->SetDimensions(38, 38);
    auto* pos = root.AddComponent<engine::TweenPosition>();
    pos->duration = kRiseSeconds;
    pos->method = engine::Easing::EaseOut;
    // With the time scale respected, the label slows down and stops together with the game's time.
    pos->ignoreTimeScale = false;
    pos->SetEnabled(false);
    auto* alpha = root.AddComponent<engine::TweenAlpha>();
    alpha->from = 1.0f;
    alpha->to = 0.0f;
    // The label stays opaque for the first 0.5 s and fades over the next 0.5 s, so it reaches
    // alpha 0 just as the position tween ends at 1 s. A different split must keep that sum, or the
    // label vanishes early or is cut off.
    alpha->delay = kRiseSeconds * 0.5f;
    alpha->duration = kRiseSeconds * 0.5f;
    alpha->ignoreTimeScale = false;
    alpha->SetEnabled(false);
    // The callback holds a reference instead of a bare pointer, so it does nothing if the label no
    // longer exists.
    engine::Ref<T> owner(self);
    pos->onFinished.Set([owner] {
        if (T* effect = owner.Get()) {
            effect->TweenFinished();
        }
    });
    self->Amount = label;
    self->Pos = pos;
    self->Alpha = alpha;
    root.SetActive(false);
}

template <typename T>
void EarnLabel<T>::Rise(engine::Transform* parent, const engine::Vector3& from, const engine::Vector3& to,
                        int64_t amount, bool alphaFirst) {
    engine::Transform* self = this->transform();
    // Parent first: the scale and position that follow are local to it.
    self->SetParent(parent, false);
    self->SetLocalScale(engine::Vector3::One());
    self->SetLocalPosition(from);
    const auto startPosition = [&] {
        if (engine::TweenPosition* pos = Pos.Get()) {
            // The end points are written at each showing, because the gold label's depend on the
            // hero's place and the amount.
            pos->from = from;
            pos->to = to;
            pos->SetValue(from);
            pos->ResetToBeginning();
            pos->PlayForward();
        }
    };
    const auto startAlpha = [&] {
        if (engine::TweenAlpha* alpha = Alpha.Get()) {
            // A finished rise leaves the label at alpha 0; without this a reused label could begin
            // invisible.
            alpha->SetValue(1.0f);
            alpha->from = 1.0f;
            alpha->ResetToBeginning();
            alpha->PlayForward();
        }
    };
    if (alphaFirst) {
        startAlpha();
        startPosition();
    } else {
        startPosition();
        startAlpha();
    }
    if (engine::Label* label = Amount.Get()) {
        // "+" and the amount in plain digits, without group separators.
        char buffer[32];
        label->SetText(AmountText(amount, false, buffer, '+'));
    }
    // Activated last, when place, tweens and text are already those of the new amount.
    this->gameObject()->SetActive(true);
}

// The bodies of BuildTemplate and Rise are in this source file, so each label type needs its line
// here; a new type without one fails to link.
template class EarnLabel<TowerGoldEarnEffect>;
template class EarnLabel<TowerKeyDropEffect>;
template class EarnLabel<RaidTicketEarnEffect>;
template class EarnLabel<StoreUpgradeSoulEarn>;

// Wider amounts shift further: 99 gives 35, 100 gives 45 and 1000 gives 55, which is also the
// largest shift.
float TowerGoldEarnEffect::LeftShift(int64_t amount) {
    if (amount <= 99) {
        return 35.0f;
    }
    return amount <= 999 ? 45.0f : 55.0f;
}

TowerGoldEarnEffect* TowerGoldEarnEffect::Show(engine::Transform* scrollView, const engine::Vector3& pos,
                                               int64_t amount) {
    TowerGoldEarnEffect* label = Get();
    if (label == nullptr) {
        return nullptr;
    }
    const float s = LeftShift(amount);
    // For a hero at x = 200 and an amount of 500 the label stays at x = 155 and rises from 50 to
    // 120 above the hero's y.
    label->Rise(scrollView, {pos.x - s, pos.y + 50.0f, pos.z}, {pos.x - s, pos.y + 120.0f, pos.z}, amount,
                false);
    return label;
}

TowerKeyDropEffect* TowerKeyDropEffect::Show(engine::Transform* parent, int64_t amount) {
    TowerKeyDropEffect* label = Get();
    if (label != nullptr) {
        label->Rise(parent, kDropFrom, kDropTo, amount, false);
    }
    return label;
}

RaidTicketEarnEffect* RaidTicketEarnEffect::Show(engine::Transform* parent, int64_t amount) {
    RaidTicketEarnEffect* label = Get();
    if (label != nullptr) {
        label->Rise(parent, kDropFrom, kDropTo, amount, false);
    }
    return label;
}

StoreUpgradeSoulEarn* StoreUpgradeSoulEarn::Show(engine::Transform* parent, int64_t amount) {
    StoreUpgradeSoulEarn* label = Get();
    if (label != nullptr) {
        // Unlike the other labels, this one starts its alpha tween before its position tween.
        label->Rise(parent, kFrom, kTo, amount, true);
    }
    return label;
}

}  // namespace battleview
