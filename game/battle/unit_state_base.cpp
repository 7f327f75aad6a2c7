/*
 * Carries what the states of a unit share: binding to the unit, lazy initialisation and walking.
 * Setup stores the unit and a shared hold on its view, UpdateState initialises once and then
 * forwards the frame, and Return drops both. Goto reads the position through CurrentPosition and
 * writes it back through PlaceAt, so unit and view stay in step.
 */
#include "game/battle/unit_state_base.h"

#include <cmath>

#include "game/battle/unit.h"

namespace game {

void UnitStateBase::Return() {
    m_parent = nullptr;
    m_parentView.reset();
    m_bInitialized = false;
}

void UnitStateBase::Setup(Unit* parent) {
    m_parent = parent;
    m_bInitialized = false;
    m_parentView = parent ? parent->View() : nullptr;
}

std::optional<UnitStateContext> UnitStateBase::MakeContext() {
    return std::nullopt;
}

void UnitStateBase::ApplyContext(const std::optional<UnitStateContext>&) {}

void UnitStateBase::UpdateState(float delta) {
    if (!m_bInitialized) {
        Initialize();
        m_bInitialized = true;
    }
    Update(delta);
}

bool UnitStateBase::Goto(const engine::Vector3& startedFrom, const engine::Vector3& targetPos, float delta,
                         float closeThreshold) {
    const engine::Vector3 p = CurrentPosition();
    const float dx = targetPos.x - p.x;
    const float dy = targetPos.y - p.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Standing on the target already: no direction to step in, and no step.
    engine::Vector3 q = p;
    if (len > 0.0f) {
        // The direction is normalised and delta is a distance, not a time: from (0, 0) toward (30,
        // 40) len is 50, so a delta of 5 lands on (3, 4).
        q.x = p.x + dx / len * delta;
        q.y = p.y + dy / len * delta;
    }
    // The second test catches a step that overshoots so far that the distance is above the
    // threshold again.
    const bool arrived = ABS(q.x - targetPos.x) + ABS(q.y - targetPos.y) <= closeThreshold ||
                         isArrived(startedFrom, targetPos, q);
    SetDirection(targetPos);
    PlaceAt({q.x, q.y, q.y});
    return arrived;
}

engine::Vector3 UnitStateBase::CurrentPosition() const {
    if (m_parentView) {
        return m_parentView->Position();
    }
    return m_parent ? m_parent->Position() : engine::Vector3::Zero();
}

void UnitStateBase::PlaceAt(const engine::Vector3& position) {
    if (m_parentView) {
        m_parentView->SetPosition(position);
    }
    if (m_parent) {
        m_parent->SetPosition(position);
    }
}

bool UnitStateBase::isArrived(const engine::Vector3& from, const engine::Vector3& to,
                              const engine::Vector3& current) {
    // Here a is the whole way on one axis and b what remains of it; opposite signs mean the target
    // was passed. Going from 0 to 10 and standing at 12 gives 10 * -2, which is below 0. With no
    // way to go on an axis, it counts as reached just when b is exactly 0.
    const auto reached = [](float a, float b) { return b == 0.0f || a * b < 0.0f; };
    return reached(to.x - from.x, to.x - current.x) && reached(to.y - from.y, to.y - current.y);
}

void UnitStateBase::SetDirection(const engine::Vector3& targetPos) {
    if (!m_parentView) {
        return;
    }
    const float x = m_parentView->Position().x;
    const UnitDirection facing = m_parentView->Direction();
    if (facing == UnitDirection::Right && targetPos.x < x) {
        m_parentView->SetDirection(UnitDirection::Left);
    } else if (facing == UnitDirection::Left && targetPos.x > x) {
        m_parentView->SetDirection(UnitDirection::Right);
    }
}

void UnitStateBase::SetViewActive(bool active) {
    if (!m_parentView) {
        return;
    }
    UnitSkeletonView* skeleton = m_parentView->SkeletonView();
    if (active) {
        if (skeleton) {
            skeleton->SetTimeScale(m_viewPrevTimeScale);
        }
        m_parentView->SetActive(true);
    } else {
        if (skeleton) {
            m_viewPrevTimeScale = skeleton->TimeScale();
            skeleton->SetTimeScale(0.0f);
        }
        m_parentView->SetActive(false);
    }
}

}  // namespace game
