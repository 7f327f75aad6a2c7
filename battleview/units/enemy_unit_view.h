#pragma once
// What the monster and zombie figures share: a monster look, an attack that plays at the
// skeleton's own speed and hits once, at 70 % of its time budget, and a death that fades out over
// 1.5 s before calling back.

#include <string>

#include "battleview/units/fade_out.h"
#include "battleview/units/unit_view.h"
#include "game/units/monster_skin.h"

namespace battleview {

class EnemyUnitView : public UnitView {
public:
    static constexpr const char* AttackAnimation = "attack";

    const game::MonsterSkin& Skin() const { return m_skin; }

    bool IsDefaultLeftDirection() const override { return true; }
    bool HasAttackAnimationEvent() const override { return false; }
    float AttackAnimationImactTiming() const override { return 0.7f * AttackDuration(); }

protected:
    EnemyUnitView(std::string objectName, game::MonsterSkin skin)
        : UnitView(std::move(objectName)), m_skin(std::move(skin)) {}

    // The attack at time scale 1, whatever the period; false when refused.
    bool StartAttack(ImpactCallback impact, FinishCallback finish);
    // The death animation once at time scale 1.5, then the fade.
    void Die(const char* animation, FinishCallback callback);
    void StopFade() { m_curAnimating.Stop(); }

private:
    game::MonsterSkin m_skin;
    FadeOut m_curAnimating;
};

}  // namespace battleview
