#pragma once
// A reward flying home over a map after a stage is won for the first time: after a random wait of
// up to 0.2 s its icon pops out at a start point, is flung to a random point nearby, flies to its
// counter and bursts there with the reward-increase effect, and goes 1 s later. It only shows:
// what the reward changes is recorded before any icon flies. Made fresh from its effect template
// each time (no pool).
//
// The family: GemThrow picks its icon by resource type, VariousThrow lets the caller dress it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "battleview/effects/effect_type.h"
#include "engine/core/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"

namespace battleview {

class RewardThrow : public engine::Behaviour {
public:
    // The fling reaches this far (excluded) on each axis, in whole units.
    static constexpr int32_t kFlingReach = 200;
    static constexpr float kMostWait = 0.2f;
    static constexpr float kGoneAfter = 1.0f;
    static constexpr const char* kIconAtlas = "Art/UI";
    static constexpr const char* kTemplateIcon = "Gem";

    engine::Ref<engine::Sprite> Icon;
    engine::Ref<engine::GameObject> Glow;
    engine::Ref<engine::TweenPosition> ThrowTween;
    engine::Ref<engine::TweenPosition> EarnTween;
    engine::Ref<engine::GameObject> TargetObject;

    // The fling done: the flight home, aimed at where the target stands now.
    void ThrowFinished();
    // Arrived: the glow, the burst, and the object goes a second later.
    void EarnFinished();

    // The template every throw of the family is made from: the component of type T on its root.
    template <typename T>
    static void BuildTemplate(engine::GameObject& root) {
        Dress(root, *root.AddComponent<T>());
    }

protected:
    using SetIcon = std::function<void(engine::Sprite&)>;
    // Waits on the director, then makes the throw of type under parent at pos and flings it.
    static void Start(EffectType type, engine::Transform* parent, const engine::Vector3& pos,
                      engine::GameObject* dest, SetIcon setIcon);

private:
    static void Dress(engine::GameObject& root, RewardThrow& self);
    static engine::Routine ThrowLater(EffectType type, engine::Ref<engine::Transform> parent,
                                      engine::Vector3 pos, engine::Ref<engine::GameObject> dest,
                                      SetIcon setIcon);
    void Fling(const engine::Vector3& pos, engine::GameObject* dest);
    static engine::Routine DestroyLater(engine::Ref<engine::GameObject> object);
};

// The first world's throw: its icon by resource type.
class GemThrow : public RewardThrow {
public:
    struct Look {
        std::string sprite;
        float turn = 0.0f;  // degrees about the screen axis
    };
    // The icon of a resource type; none keeps the template's.
    static std::optional<Look> IconOf(int32_t rscType);

    static void Throw(int32_t rscType, engine::Transform* parent, const engine::Vector3& pos,
                      engine::GameObject* dest);
};

// The second world's throw: the caller sets the icon's look.
class VariousThrow : public RewardThrow {
public:
    static void Throw(engine::Transform* parent, const engine::Vector3& pos, engine::GameObject* dest,
                      std::function<void(engine::Sprite&)> setIcon);
};

}  // namespace battleview
