/*
 * Shows a large text banner that shrinks into place and then fades out. Both kinds share one
 * template with a label, a scale tween and an alpha tween, and the end of the alpha tween calls
 * TweenFinished. Open replaces the banner on screen and records the new one in a per-run slot. The
 * raid kind also keeps its panel in that slot, while the tower kind is given its panel by the
 * caller.
 */
#include "battleview/effects/phase_banners.h"

#include "engine/runtime/per_run.h"
#include "engine/text/format.h"
#include "engine/ui/tween.h"

namespace battleview {
namespace {

// As a template this gives each banner type its own per-run slot, so a raid banner never replaces
// a tower one.
template <typename T>
struct OnScreen {
    engine::Ref<T> banner;
    engine::Ref<engine::Transform> panel;
};

}  // namespace

template <typename T>
void PhaseBanner<T>::BuildTemplate(engine::GameObject& root) {
    T* self = root.AddComponent<T>();
    auto* label = root.AddComponent<engine::Label>();
    label->SetDimensions(520, 80);
    label->SetFontSize(56);
    label->SetEffect(engine::LabelEffect::Outline, engine::Color::Black(), 3);
    label->SetGradient(true, engine::Color(1.0f, 0.95f, 0.6f), engine::Color(1.0f, 0.6f, 0.15f));
    auto* scale = root.AddComponent<engine::TweenScale>();
    scale->from = {1.6f, 1.6f, 1.0f};
    scale->to = engine::Vector3::One();
    scale->duration = 0.25f;
    scale->method = engine::Easing::EaseOut;
    auto* alpha = root.AddComponent<engine::TweenAlpha>();
    alpha->from = 1.0f;
    alpha->to = 0.0f;
    // The fade starts at 1.2 s and ends at 1.2 + 0.4 = 1.6 s, well after the 0.25 s shrink. Its
    // end removes the banner, so these two values set how long the text can be read.
    alpha->delay = 1.2f;
    alpha->duration = 0.4f;
    engine::Ref<T> owner(self);
    alpha->onFinished.Set([owner] {
        if (T* banner = owner.Get()) {
            banner->TweenFinished();
        }
    });
    self->Phase = label;
}

template <typename T>
T* PhaseBanner<T>::Current() {
    return engine::PerRun<OnScreen<T>>().banner.Get();
}

template <typename T>
T* PhaseBanner<T>::Open(engine::Transform* effectPanel, std::string_view text) {
    OnScreen<T>& screen = engine::PerRun<OnScreen<T>>();
    if (T* before = screen.banner.Get()) {
        engine::Destroy(before->gameObject());
        // Emptied at once, so the slot does not go on naming the old banner if no new one can be
        // had below.
        screen.banner.Reset();
    }
    T* banner = MonoObjectPool<T>::getInstance(T::TemplatePath);
    if (banner == nullptr) {
        return nullptr;
    }
    screen.banner = banner;
    engine::Transform* self = banner->transform();
    self->SetParent(effectPanel, false);
    self->SetLocalScale(engine::Vector3::One());
    self->SetLocalPosition({});
    if (engine::Label* label = banner->Phase.Get()) {
        label->SetText(text);
    }
    banner->gameObject()->SetActive(true);
    return banner;
}

template <typename T>
void PhaseBanner<T>::TweenFinished() {
    OnScreen<T>& screen = engine::PerRun<OnScreen<T>>();
    // A banner that has already been replaced must not wipe out its successor's entry.
    if (screen.banner.Get() == this) {
        screen.banner.Reset();
    }
    engine::Destroy(this->gameObject());
}

// The member templates are defined in this .cpp, so each kind has to be instantiated here for
// other units to link against it.
template class PhaseBanner<TowerPhaseEffect>;
template class PhaseBanner<RaidPhaseEffect>;

TowerPhaseEffect* TowerPhaseEffect::Show(std::string_view msg, engine::Transform* effectPanel) {
    return Open(effectPanel, msg);
}

engine::Ref<engine::Transform>& RaidPhaseEffect::EffectPanel() {
    return engine::PerRun<OnScreen<RaidPhaseEffect>>().panel;
}

RaidPhaseEffect* RaidPhaseEffect::Show(int phase) {
    engine::Transform* panel = EffectPanel().Get();
    if (panel == nullptr) {
        return nullptr;
    }
    return Open(panel, engine::Format("Phase {0}", phase));
}

}  // namespace battleview
