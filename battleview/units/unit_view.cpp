/*
 * Binds a view to its own scene object and one borrowed skeleton, and runs the attack sequence.
 * Starting an attack stores its callbacks and listens to the new track entry; the impact then
 * comes from animation events or from LateStep, and completion drops the impact and calls the
 * finish. The state stays at Attack until another motion changes it. The listeners hold a raw
 * pointer to the view, so they must be removed before the view or its skeleton is let go.
 */
#include "battleview/units/unit_view.h"

#include "engine/core/time.h"
#include "engine/runtime/runtime.h"

namespace battleview {

void UnitViewBehaviour::LateUpdate() {
    // DestroyObject clears this pointer, so a behaviour still present after that does nothing.
    if (view != nullptr) {
        view->LateStep();
    }
}

UnitView::UnitView(std::string objectName) {
    engine::GameObject* object = engine::GameObject::Create(std::move(objectName));
    m_object = object;
    m_transform = object->transform();
    UnitViewBehaviour* behaviour = object->AddComponent<UnitViewBehaviour>();
    behaviour->view = this;
    m_behaviour = behaviour;
}

UnitView::~UnitView() {
    // Listeners go first, while the skeleton under the object can still be reached.
    StopListening();
    DestroyObject();
}

engine::Transform* UnitView::GetTransform() {
    // The raw transform pointer is not cleared when the object goes, so m_object has to be checked
    // before each use.
    return m_object ? m_transform : nullptr;
}

engine::GameObject* UnitView::GetSceneObject() {
    return m_object.Get();
}

engine::Vector3 UnitView::Position() const {
    return m_object ? m_transform->LocalPosition() : engine::Vector3::Zero();
}

void UnitView::SetPosition(const engine::Vector3& position) {
    if (m_object) {
        m_transform->SetLocalPosition(position);
    }
}

engine::Vector3 UnitView::LocalScale() const {
    return m_object ? m_transform->LocalScale() : engine::Vector3::One();
}

void UnitView::SetLocalScale(const engine::Vector3& scale) {
    if (m_object) {
        m_transform->SetLocalScale(scale);
    }
}

void UnitView::SetDirection(UnitDirection direction) {
    m_seeDirection = direction;
    battleview::SkeletonView* skeleton = SkeletonView();
    if (skeleton == nullptr) {
        return;
    }
    // Art that faces left is turned for Right (true == true), and art that faces right is turned
    // for Left (false == false); the other two cases give an angle of 0.
    const bool turned = IsDefaultLeftDirection() == (direction == UnitDirection::Right);
    skeleton->Transform()->SetLocalEulerAngles({0.0f, turned ? 180.0f : 0.0f, 0.0f});
}

bool UnitView::ActiveSelf() const {
    return m_object && m_object->ActiveSelf();
}

void UnitView::SetActive(bool active) {
    if (m_object) {
        m_object->SetActive(active);
    }
}

engine::Transform* UnitView::Parent() const {
    return m_object ? m_transform->Parent() : nullptr;
}

void UnitView::SetParent(engine::Transform* parent) {
    if (m_object) {
        m_transform->SetParent(parent, true);
        // Keeping the world placement can alter the local scale, so it is reset after the parent
        // changes.
        m_transform->SetLocalScale(engine::Vector3::One());
    }
}

void UnitView::SetTint(float r, float g, float b, float a) {
    battleview::SkeletonView* skeleton = SkeletonView();
    if (skeleton != nullptr && skeleton->Skeleton() != nullptr && skeleton->Skeleton()->HasData()) {
        skeleton->Skeleton()->SetColor({r, g, b, a});
    }
}

void UnitView::SetSkeleton(battleview::SkeletonView* skeleton) {
    // The former skeleton must be released before the listener ids are overwritten below, or its
    // listeners could no longer be removed.
    StopListening();
    m_skeletonView = skeleton;
    if (skeleton == nullptr) {
        return;
    }
    skeleton->SetParent(*this);
    if (engine::SkeletonAnimation* animation = skeleton->Skeleton();
        animation != nullptr && animation->HasData()) {
        m_completeId =
            animation->State().Complete.Add([this](engine::TrackEntry& entry) { AnimationComplete(entry); });
        m_eventId = animation->State().Event.Add(
            [this](engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
                StateChanged(entry, event);
            });
        // Remembered only when listeners were really added, so StopListening has nothing to remove
        // from a skeleton without data.
        m_listenedSkeleton = skeleton;
    }
    m_currentAnimationState = AnimationState::None;
}

bool UnitView::testAndSetAttackAnimation(std::string_view animName, AttackImpact impact,
                                         FinishCallback finish) {
    // The held flag matters apart from the state: after another motion interrupts an attack, its
    // impact stays held until LateStep drops it, and a new attack is refused until then.
    if (m_attackImpactHeld || m_currentAnimationState == AnimationState::Attack) {
        return false;
    }
    battleview::SkeletonView* skeleton = SkeletonView();
    engine::SkeletonAnimation* animation = skeleton != nullptr ? skeleton->Skeleton() : nullptr;
    const engine::Animation* attack =
        animation != nullptr && animation->HasData() ? animation->Data().FindAnimation(animName) : nullptr;
    if (attack == nullptr) {
        return false;
    }
    m_attackImpact = std::move(impact);
    m_attackImpactHeld = true;
    m_attackMotionFinishedCallback = std::move(finish);
    m_spendTimeFromAttack = 0.0f;
    m_currentAnimationState = AnimationState::Attack;
    // AttackDuration reports a little more than the animation: 0.8 seconds become 0.9.
    m_attackAnimationDuration = attack->duration + 0.1f;

    // Removing the listeners of the previous entry keeps its late events or completion from acting
    // on the new attack.
    if (m_attackEntry) {
        m_attackEntry->Complete.Remove(m_attackCompleteId);
        m_attackEntry->Event.Remove(m_attackEventId);
    }
    m_attackEntry = animation->State().SetAnimation(0, *attack, false);
    // Cleared so that a view without events does not keep the id of an earlier attack for the
    // later Remove.
    m_attackEventId = 0;
    if (HasAttackAnimationEvent()) {
        m_attackEventId =
            m_attackEntry->Event.Add([this](engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
                OnAttackAnimationEvent(entry, event);
            });
    }
    m_attackCompleteId =
        m_attackEntry->Complete.Add([this](engine::TrackEntry& entry) { OnAttackAnimationCompleted(entry); });
    return true;
}

void UnitView::OnAttackAnimationEvent(engine::TrackEntry&, const engine::SkeletonEvent&) {
    RunAttackImpact();
}

// Does not end the impact itself, so an animation with three events calls it three times. A step
// takes precedence over the plain impact, which is called with null for no missile.
void UnitView::RunAttackImpact() const {
    if (!m_attackImpactHeld) {
        return;
    }
    if (m_attackImpact.step) {
        const std::function<void()> step = m_attackImpact.step;
        step();
    } else if (m_attackImpact.impact) {
        const ImpactCallback impact = m_attackImpact.impact;
        impact(nullptr);
    }
}

void UnitView::DropAttackImpact() {
    m_attackImpact = {};
    m_attackImpactHeld = false;
}

void UnitView::OnAttackAnimationCompleted(engine::TrackEntry&) {
    // Both steps are let go before the finish runs: the finish may already start the next motion.
    FinishCallback finish = std::move(m_attackMotionFinishedCallback);
    // A moved-from function has no specified content, so it is emptied explicitly.
    m_attackMotionFinishedCallback = nullptr;
    DropAttackImpact();
    // The state is still Attack at this point, so a finish that wants another attack must first
    // change to a different motion.
    if (finish) {
        finish();
    }
}

void UnitView::LateStep() {
    if (m_currentAnimationState == AnimationState::Attack) {
        m_spendTimeFromAttack += engine::Time::DeltaTime();
        // With a timing of 0.3 and frames of 0.125 seconds, the impact falls in the third frame,
        // at 0.375. Dropping it right afterwards makes it happen once, although this branch keeps
        // running while the state is Attack.
        if (!HasAttackAnimationEvent() && m_spendTimeFromAttack >= AttackAnimationImactTiming()) {
            RunAttackImpact();
            AttackImpactFinished();
        }
    } else if (m_attackImpactHeld) {
        DropAttackImpact();
    }
}

// The attack entry is held by shared pointer and can be released even if the skeleton is gone; the
// skeleton's own listeners need it alive. Repeated calls find nothing left to remove.
void UnitView::StopListening() {
    if (m_attackEntry) {
        m_attackEntry->Complete.Remove(m_attackCompleteId);
        m_attackEntry->Event.Remove(m_attackEventId);
        m_attackEntry.reset();
    }
    if (battleview::SkeletonView* skeleton = m_listenedSkeleton.Get()) {
        if (engine::SkeletonAnimation* animation = skeleton->Skeleton();
            animation != nullptr && animation->HasData()) {
            animation->State().Complete.Remove(m_completeId);
            animation->State().Event.Remove(m_eventId);
        }
    }
    m_listenedSkeleton.Reset();
}

void UnitView::PlayMotion(AnimationState state, std::string_view animation, bool loop,
                          std::optional<float> timeScale) {
    if (battleview::SkeletonView* skeleton = SkeletonView()) {
        skeleton->SetAnimation(animation, loop);
        if (timeScale) {
            skeleton->SetTimeScale(*timeScale);
        }
    }
    // The state changes even without a skeleton, and leaving Attack here is what lets LateStep
    // drop a held impact.
    m_currentAnimationState = state;
}

void UnitView::ReturnSequence(bool waitFirst, const std::function<void()>& toPool) {
    if (battleview::SkeletonView* skeleton = SkeletonView()) {
        // Must come before the waiting motion, so that changing the animation no longer reaches
        // this view's handlers.
        StopListening();
        skeleton->SortingLayer(battleview::SkeletonView::RestingSortingLayer);
        skeleton->SortingOrder(0);
    }
    DropAttackImpact();
    m_attackMotionFinishedCallback = nullptr;
    if (SkeletonView() != nullptr) {
        if (waitFirst) {
            WaitingMotion();
        }
        SetTint(1.0f, 1.0f, 1.0f, 1.0f);
        // Runs after the reset to white, so the next user gets an untinted skeleton, and before
        // DestroyObject, which takes along whatever is still under the view. Without a skeleton it
        // is skipped and only the object goes.
        toPool();
    }
    DestroyObject();
}

void UnitView::DestroyObject() {
    m_skeletonView.Reset();
    if (UnitViewBehaviour* behaviour = m_behaviour.Get()) {
        behaviour->view = nullptr;
    }
    if (engine::GameObject* object = m_object.Get();
        object != nullptr && engine::Runtime::Current() != nullptr) {
        engine::Destroy(object);
    }
    // From here on IsReturned is true, and a second call, such as the destructor's after Return,
    // finds nothing to destroy.
    m_object.Reset();
}

}  // namespace battleview
