#pragma once
// The base of every shown unit: a scene object of its own carrying one pooled skeleton. It owns
// facing, tint, placement and the attack protocol on which the battle's timing rests: an attack
// holds an impact step and a finish callback, calls the impact at the attack animation's events
// (or once at a fixed time for views without events) and the finish when the animation's entry
// completes. An attack stays shown, and every new one is refused, until the next motion.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battleview/units/skeleton_view.h"
#include "engine/scene/behaviour.h"
#include "game/battle/unit_view_port.h"
#include "ui/render/returnable.h"

namespace battleview {

class UnitView;

// Runs the view's late step while the view's object is active.
class UnitViewBehaviour : public engine::Behaviour {
public:
    UnitView* view = nullptr;

protected:
    void LateUpdate() override;
};

// Popups' render grids hold and give back any unit view through ui::IReturnable.
class UnitView : public virtual game::UnitViewPort, public ui::IReturnable {
public:
    enum class AnimationState : int32_t {
        None = 0,
        Attack = 1,
        MissileFired = 2,
        Move = 3,
        Wait = 4,
        Dead = 5
    };
    using UnitDirection = game::UnitDirection;

    UnitView(const UnitView&) = delete;
    UnitView& operator=(const UnitView&) = delete;
    // A view dropped without Return takes its object, and the skeleton under it, along.
    ~UnitView() override;

    // Gives the view back (game::UnitViewPort and ui::IReturnable alike): every view has its own.
    void Return() override = 0;
    // Returned once its object is gone: ReturnSequence destroys it, as does destroying its parent.
    bool IsReturned() const override { return !m_object; }
    engine::Transform* GetTransform() override;
    engine::Transform* ViewTransform() const override { return m_object ? m_transform : nullptr; }
    engine::GameObject* GetSceneObject() override;
    battleview::SkeletonView* SkeletonView() override { return m_skeletonView.Get(); }
    AnimationState CurrentAnimationState() const { return m_currentAnimationState; }

    // game::UnitViewPort: placement, facing, activity and tint.
    engine::Vector3 Position() const override;
    void SetPosition(const engine::Vector3& position) override;
    engine::Vector3 LocalScale() const override;
    void SetLocalScale(const engine::Vector3& scale) override;
    UnitDirection Direction() const override { return m_seeDirection; }
    // Turns only the skeleton (a half turn about the vertical axis when the wanted side is not the
    // art's own), so that what hangs on the view (an HP bar, a magic circle) stays unmirrored.
    void SetDirection(UnitDirection direction) override;
    bool ActiveSelf() const override;
    void SetActive(bool active) override;
    engine::Transform* Parent() const override;
    // Under the parent, keeping the place in the world, at local scale 1.
    void SetParent(engine::Transform* parent) override;
    void SetTint(float r, float g, float b, float a) override;

    // Whether the skeleton art faces left when not turned.
    virtual bool IsDefaultLeftDirection() const = 0;
    // True when impacts come from the events keyed in the attack animation.
    virtual bool HasAttackAnimationEvent() const = 0;
    // For views without events: seconds after the attack's start at which the impact falls.
    virtual float AttackAnimationImactTiming() const = 0;

    // The late per-frame step: counts the running attack's time (and, without events, calls
    // its impact once due); outside an attack drops an impact still held.
    virtual void LateStep();

protected:
    // Makes the view's own object, named after the view's class.
    explicit UnitView(std::string objectName);

    // Keeps the skeleton, puts it under the view and listens to its animations.
    virtual void SetSkeleton(battleview::SkeletonView* skeleton);
    // Hooks for every completion and every event of the skeleton's animations.
    virtual void AnimationComplete(engine::TrackEntry&) {}
    virtual void StateChanged(engine::TrackEntry&, const engine::SkeletonEvent&) {}
    // What an attack calls at each hit: its own step when it has one (one missile a call), else
    // the impact with no missile.
    struct AttackImpact {
        std::function<void()> step;
        ImpactCallback impact;
    };
    // Ends the impacts of the running attack.
    void AttackImpactFinished() { DropAttackImpact(); }
    // Starts the attack animation once and holds both steps; false (nothing changed) while an
    // attack is held or shown, or when the skeleton has no such animation.
    bool testAndSetAttackAnimation(std::string_view animName, AttackImpact impact, FinishCallback finish);
    virtual void OnAttackAnimationEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    virtual void OnAttackAnimationCompleted(engine::TrackEntry& entry);
    void SetCurrentAnimationState(AnimationState state) { m_currentAnimationState = state; }
    float AttackDuration() const { return m_attackAnimationDuration; }
    // Starts the animation on the skeleton (time scale too, when given) and enters the state.
    void PlayMotion(AnimationState state, std::string_view animation, bool loop,
                    std::optional<float> timeScale = std::nullopt);
    // The impact step of an attack without missiles.
    static AttackImpact ImpactWithoutMissile(ImpactCallback impact) { return {nullptr, std::move(impact)}; }

    // Gives the view back: the skeleton stops being listened to, goes back to the resting
    // sorting layer and, when one is bound, waits first (when `waitFirst`), is tinted white and
    // goes `toPool`; both attack steps are dropped, the skeleton forgotten and the object destroyed.
    void ReturnSequence(bool waitFirst, const std::function<void()>& toPool);

private:
    void StopListening();
    void DestroyObject();
    // Calls the held impact (a copy: it may end the impacts, and so drop itself, while it runs).
    void RunAttackImpact() const;
    void DropAttackImpact();

    engine::Ref<engine::GameObject> m_object;
    engine::Transform* m_transform = nullptr;
    engine::Ref<UnitViewBehaviour> m_behaviour;
    AttackImpact m_attackImpact;
    bool m_attackImpactHeld = false;  // also when both of its callbacks are empty
    FinishCallback m_attackMotionFinishedCallback;
    float m_attackAnimationDuration = 0.0f;
    float m_spendTimeFromAttack = 0.0f;
    AnimationState m_currentAnimationState = AnimationState::None;
    UnitDirection m_seeDirection = UnitDirection::Left;
    engine::Ref<battleview::SkeletonView> m_skeletonView;

    // What the view listens to, so that a skeleton given back never calls a view that is gone.
    std::shared_ptr<engine::TrackEntry> m_attackEntry;
    engine::Listeners<engine::TrackEntry&>::Id m_attackCompleteId = 0;
    engine::Listeners<engine::TrackEntry&, const engine::SkeletonEvent&>::Id m_attackEventId = 0;
    engine::Listeners<engine::TrackEntry&>::Id m_completeId = 0;
    engine::Listeners<engine::TrackEntry&, const engine::SkeletonEvent&>::Id m_eventId = 0;
    engine::Ref<battleview::SkeletonView> m_listenedSkeleton;
};

}  // namespace battleview
