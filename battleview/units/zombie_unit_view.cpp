/*
 * Shows a zombie whose wait is a change of scale instead of an animation. WaitingMotion stops the
 * skeleton and sets the Wait state, LateStep varies the view's height while that state lasts, and
 * the other motions put the stored scale back as they leave it. The row's Scale goes to the
 * skeleton, so the breathing does not overwrite it.
 */
#include "battleview/units/zombie_unit_view.h"

#include "battleview/units/unit_skeleton_holder.h"
#include "game/units/monster_data_row.h"

namespace battleview {

std::shared_ptr<ZombieUnitView> ZombieUnitView::Make(const game::MonsterDataRow& data) {
    battleview::SkeletonView* skeleton = UnitSkeletonHolder::Get(data.Skin);
    if (skeleton == nullptr) {
        return nullptr;
    }
    auto view = std::make_shared<ZombieUnitView>(data.Skin);
    view->SetSkeleton(skeleton);
    skeleton->SetScale(data.Scale);
    return view;
}

// Has to run before the next state is set: afterwards the state is no longer Wait and the shrunken
// height would stay.
void ZombieUnitView::RestoreScaleIfWaiting() {
    if (CurrentAnimationState() == AnimationState::Wait) {
        SetLocalScale(m_prevScale);
    }
}

bool ZombieUnitView::AttackMotion(game::BattleStage, float, const std::vector<game::UnitMissileDataRow>*,
                                  ImpactCallback impact, FinishCallback finish, bool, int32_t) {
    // Read before StartAttack, which may change the state.
    const bool wasWaiting = CurrentAnimationState() == AnimationState::Wait;
    if (!StartAttack(std::move(impact), std::move(finish))) {
        return false;
    }
    if (wasWaiting) {
        SetLocalScale(m_prevScale);
    }
    return true;
}

void ZombieUnitView::MovingMotion() {
    if (CurrentAnimationState() == AnimationState::Move) {
        return;
    }
    RestoreScaleIfWaiting();
    PlayMotion(AnimationState::Move, Skin().Prefab == "BigZombie" ? "walking" : "running", true, 1.0f);
}

void ZombieUnitView::WaitingMotion() {
    if (CurrentAnimationState() == AnimationState::Wait) {
        return;
    }
    // A zero height means nothing is stored yet; later waits reuse the stored scale.
    if (m_prevScale.y == 0.0f) {
        m_prevScale = LocalScale();
    }
    if (battleview::SkeletonView* skeleton = SkeletonView()) {
        skeleton->StopAnimation();
        skeleton->SetTimeScale(1.0f);
    }
    SetCurrentAnimationState(AnimationState::Wait);
    m_waitingScale = 1.0f;
    m_waitingScaleDirection = -0.003f;
}

void ZombieUnitView::LateStep() {
    UnitView::LateStep();
    if (CurrentAnimationState() != AnimationState::Wait) {
        return;
    }
    m_waitingScale += m_waitingScaleDirection;
    SetLocalScale({m_prevScale.x, m_prevScale.y * m_waitingScale, m_prevScale.z});
    // Falling from 1.0, step 33 gives about 0.901 and step 34 about 0.898, which turns the
    // direction.
    if (m_waitingScale <= 0.9f || m_waitingScale >= 1.0f) {
        m_waitingScaleDirection = -m_waitingScaleDirection;
    }
}

void ZombieUnitView::DeadMotion(FinishCallback callback) {
    RestoreScaleIfWaiting();
    Die("dead", std::move(callback));
}

void ZombieUnitView::Return() {
    StopFade();
    ReturnSequence(true, [this] { UnitSkeletonHolder::Return(*this); });
}

}  // namespace battleview
