#pragma once
// The figure of every hero and of the captain, in battle, in the village and in popups. Its
// attack animation is stretched to the hero's attack period; each event of it launches the next
// of the hero's missiles; it shows or hides the pet, carries the captain's magic circle and fades
// the hero out when it leaves.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battleview/units/fade_out.h"
#include "battleview/units/unit_view.h"
#include "game/balance/hero_skin.h"

namespace game {
class Hero;
}

namespace battleview {

class HeroUnitView : public UnitView, public game::HeroUnitViewPort {
public:
    enum class WaitingType : int32_t { Type1 = 0 };

    // The hero's figure in its look, its pet shown when it has one; the captain's carries the
    // magic circle. None when the look's skeleton cannot be had.
    static std::shared_ptr<HeroUnitView> Make(const game::Hero& hero);
    // A figure in a bare look: no pet, no magic circle, no impact effect.
    static std::shared_ptr<HeroUnitView> Make(const game::HeroSkin& skin);

    HeroUnitView();
    ~HeroUnitView() override;

    const game::HeroSkin& Skin() const { return m_skin; }
    // Another skin on the same skeleton; the look (and so the pool it returns to) stays.
    void ChangeSkin(const std::string& skinName);
    bool UsesImpactEffect() const { return m_impactEffect.has_value(); }
    engine::GameObject* MagicCircle() const { return m_magicCircle.Get(); }

    bool IsDefaultLeftDirection() const override { return true; }
    bool HasAttackAnimationEvent() const override { return true; }
    float AttackAnimationImactTiming() const override { return 0.0f; }

    // game::UnitViewPort
    bool AttackMotion(game::BattleStage stage, float attackSpeed,
                      const std::vector<game::UnitMissileDataRow>* lst, ImpactCallback impact,
                      FinishCallback finish, bool isCritical, int32_t attackSpeedIncrease) override;
    void MovingMotion() override;
    void WaitingMotion() override;
    void WaitingMotion(WaitingType type);
    void DeadMotion(FinishCallback callback) override;
    void Return() override;

    // game::HeroUnitViewPort
    void DeadMotion() override;
    void Disappear(const std::string& animation, float duration, FinishCallback callback) override;
    void PetVisible(bool visible) override;
    // On: the row's impact effect (none for a figure made from a bare look); off: none.
    void UseImpactEffect(bool use) override;
    void SetMagicCircleVisible(bool visible) override;

protected:
    void SetSkeleton(battleview::SkeletonView* skeleton) override;

private:
    bool BindSkeleton();

    std::vector<std::string> m_attackAnims{"attack1"};
    std::vector<float> m_attackAnimDurations;
    std::vector<std::string> m_waitingAnims{"idle"};
    // The row's missile effect; none for a figure made from a bare look.
    std::optional<std::string> m_rowImpactEffect;
    game::HeroSkin m_skin;
    engine::Ref<engine::GameObject> m_magicCircle;
    FadeOut m_curAnimating;
    std::optional<std::string> m_impactEffect;
};

}  // namespace battleview
