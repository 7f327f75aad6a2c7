/*
 * Starts an enemy's single-impact attack and runs its death, where motion and fade begin together
 * and the caller's callback travels with the fade.
 */
#include "battleview/units/enemy_unit_view.h"

namespace battleview {

bool EnemyUnitView::StartAttack(ImpactCallback impact, FinishCallback finish) {
    if (!testAndSetAttackAnimation(AttackAnimation, ImpactWithoutMissile(std::move(impact)),
                                   std::move(finish))) {
        return false;
    }
    // Reached only once the attack is accepted, so a refused one leaves the current speed alone.
    SkeletonView()->SetTimeScale(1.0f);
    return true;
}

void EnemyUnitView::Die(const char* animation, FinishCallback callback) {
    m_curAnimating.Stop();
    PlayMotion(AnimationState::Dead, animation, false, 1.5f);
    m_curAnimating.Start(SkeletonView(), 1.5f, std::move(callback));
}

}  // namespace battleview
