/*
 * Builds a hero's figure around a pooled skeleton and turns battle orders into motions on it. Both
 * ways of making one bind the skeleton first, because the pet's slots are reached through it. An
 * attack hands over a step that uses up one missile row per run, and the playing speed is set only
 * after the attack is accepted. Disappearing and returning to the pool share one fade, so either
 * of them ends a fade still running.
 */
#include "battleview/units/hero_unit_view.h"

#include "battleview/units/unit_missile_view.h"
#include "battleview/units/unit_skeleton_holder.h"
#include "battleview/units/unit_skeleton_templates.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/attack_motion_timing.h"
#include "game/battle/hero.h"

namespace battleview {
namespace {

constexpr const char* kMagicCircleTemplate = "Prefab/Heros/MagicCircle";
constexpr float kMissingAttackDuration = 2.0f;
constexpr float kMissileGrowth = 1.5f;

// The magic circle under the captain, playing its loop; none without its template.
engine::GameObject* MakeMagicCircle(engine::GameObject* under) {
    // Checked apart from the instantiation so that a missing template is logged with its path; a
    // failed instantiation just yields no circle.
    if (!LoadUnitSkeletonTemplate(kMagicCircleTemplate)) {
        engine::Log::Error("the magic circle's template {} is missing", kMagicCircleTemplate);
        return nullptr;
    }
    SkeletonView* circle = InstantiateUnitSkeleton(kMagicCircleTemplate);
    if (circle == nullptr) {
        return nullptr;
    }
    circle->SetParent(under);
    // Drawn first, under the captain.
    circle->Transform()->SetAsFirstSibling();
    circle->SetAnimation("idle", true);
    return circle->gameObject();
}

}  // namespace

HeroUnitView::HeroUnitView() : UnitView("HeroUnitView") {}

HeroUnitView::~HeroUnitView() = default;

std::shared_ptr<HeroUnitView> HeroUnitView::Make(const game::Hero& hero) {
    auto view = std::make_shared<HeroUnitView>();
    view->m_skin = hero.Skin();
    if (!hero.Data().MissileEffect.empty()) {
        view->m_rowImpactEffect = hero.Data().MissileEffect;
    }
    // A copy, so that the row's effect survives UseImpactEffect(false) and can be put back by
    // UseImpactEffect(true).
    view->m_impactEffect = view->m_rowImpactEffect;
    // Must come before PetVisible, which does nothing while no skeleton is bound.
    if (!view->BindSkeleton()) {
        return nullptr;
    }
    view->PetVisible(hero.Status().Pet() != nullptr);
    if (hero.IsCaptain()) {
        view->m_magicCircle = MakeMagicCircle(view->GetSceneObject());
    }
    return view;
}

std::shared_ptr<HeroUnitView> HeroUnitView::Make(const game::HeroSkin& skin) {
    auto view = std::make_shared<HeroUnitView>();
    view->m_skin = skin;
    if (!view->BindSkeleton()) {
        return nullptr;
    }
    // Hides the pet slots explicitly, as a bare look has no hero to ask about a pet.
    view->PetVisible(false);
    return view;
}

// Takes a skeleton for m_skin, which must therefore be set beforehand; on failure the figure is
// left without one.
bool HeroUnitView::BindSkeleton() {
    battleview::SkeletonView* skeleton = UnitSkeletonHolder::Get(m_skin);
    if (skeleton == nullptr) {
        return false;
    }
    SetSkeleton(skeleton);
    return true;
}

// Measures the attack animations again for each skeleton bound. The durations stay parallel to
// m_attackAnims, which lets AttackMotion use one index for both.
void HeroUnitView::SetSkeleton(battleview::SkeletonView* skeleton) {
    UnitView::SetSkeleton(skeleton);
    m_attackAnimDurations.clear();
    engine::SkeletonAnimation* animation = skeleton != nullptr ? skeleton->Skeleton() : nullptr;
    for (const std::string& name : m_attackAnims) {
        const engine::Animation* attack =
            animation != nullptr && animation->HasData() ? animation->Data().FindAnimation(name) : nullptr;
        // A missing animation still gets an entry, 2 seconds, so the indices keep matching; a null
        // skeleton fills the whole list this way.
        m_attackAnimDurations.push_back(attack != nullptr ? attack->duration : kMissingAttackDuration);
    }
}

// Leaves m_skin alone, since that is the look the skeleton was fetched under.
void HeroUnitView::ChangeSkin(const std::string& skinName) {
    if (battleview::SkeletonView* skeleton = SkeletonView()) {
        skeleton->SetSkin(skinName);
    }
}

// Prepares what each impact does, asks for the animation, then fits its speed to the attack
// period. Returns false when the animation is refused, with the time scale untouched.
bool HeroUnitView::AttackMotion(game::BattleStage stage, float attackSpeed,
                                const std::vector<game::UnitMissileDataRow>* lst, ImpactCallback impact,
                                FinishCallback finish, bool isCritical, int32_t attackSpeedIncrease) {
    AttackImpact step;
    // A hero without missiles (an empty list, as the unit model gives them) hits as one without a list.
    if (lst == nullptr || lst->empty()) {
        step = ImpactWithoutMissile(std::move(impact));
    } else {
        // Taken from the back, so reversed: the rows go out in the list's order.
        auto rows = std::make_shared<std::vector<game::UnitMissileDataRow>>(lst->rbegin(), lst->rend());
        // The rows sit behind a shared pointer, so copies of this step draw from one queue and no
        // row is launched twice.
        step.step = [this, rows, impact = std::move(impact), stage, isCritical] {
            // The list was not empty at the start, so this is met only by an impact that comes
            // after the last row has gone.
            if (rows->empty()) {
                AttackImpactFinished();
                return;
            }
            const game::UnitMissileDataRow row = rows->back();
            rows->pop_back();
            UnitMissileView* missile = UnitMissileView::Get(row);
            if (missile != nullptr) {
                // The effect is read at launch, so UseImpactEffect called in mid-attack affects
                // the missiles still to come.
                missile->Place(*this, stage, m_impactEffect);
                // The two enlargements multiply: a critical hit at Evolution 1 gives 1.5 * 1.5 =
                // 2.25 times the missile's own scale.
                engine::Vector3 scale = missile->LocalScale();
                if (m_skin.Evolution == 1) {
                    scale = scale * kMissileGrowth;
                }
                if (isCritical) {
                    scale = scale * kMissileGrowth;
                }
                missile->SetLocalScale(scale);
            }
            if (impact) {
                // Runs even when no missile could be had, so the callback must accept null.
                impact(missile);
            }
            // Finishes in the same impact that launches the last row: with three rows, the third
            // impact both launches and finishes.
            if (rows->empty()) {
                AttackImpactFinished();
            }
        };
    }
    const size_t chosen =
        static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(m_attackAnims.size())));
    if (!testAndSetAttackAnimation(m_attackAnims[chosen], std::move(step), std::move(finish))) {
        return false;
    }
    // The animation lasts one attack period, shortened by the increase.
    const float duration = m_attackAnimDurations[chosen];
    float timeScale = game::AttackMotionTiming::Make(duration, {}, attackSpeed, 0).TimeScale;
    // With no increase the first result stands, which spares a second calculation and the log
    // entry.
    if (attackSpeedIncrease != 0) {
        const float increased =
            game::AttackMotionTiming::Make(duration, {}, attackSpeed, attackSpeedIncrease).TimeScale;
        engine::Log::Info("Attack Speed Inc : {} => {}", timeScale, increased);
        timeScale = increased;
    }
    SkeletonView()->SetTimeScale(timeScale);
    return true;
}

void HeroUnitView::MovingMotion() {
    if (CurrentAnimationState() != AnimationState::Move) {
        PlayMotion(AnimationState::Move, "walking", true, 1.0f);
    }
}

// An idle loop already playing is left to run on, so repeated calls do not make it jump back to
// its start.
void HeroUnitView::WaitingMotion() {
    if (CurrentAnimationState() == AnimationState::Wait) {
        return;
    }
    WaitingMotion(
        static_cast<WaitingType>(engine::Random::Range(0, static_cast<int32_t>(m_waitingAnims.size()))));
}

// The type is an index into m_waitingAnims, so a new WaitingType needs an animation name at the
// same position.
void HeroUnitView::WaitingMotion(WaitingType type) {
    if (CurrentAnimationState() != AnimationState::Wait) {
        PlayMotion(AnimationState::Wait, m_waitingAnims[static_cast<size_t>(type)], true, 0.6f);
    }
}

// Plays the death without a fade or a callback, and does not restart it when the state is already
// Dead.
void HeroUnitView::DeadMotion() {
    if (CurrentAnimationState() != AnimationState::Dead) {
        PlayMotion(AnimationState::Dead, "die", false, 1.5f);
    }
}

void HeroUnitView::DeadMotion(FinishCallback callback) {
    Disappear("die", 1.5f, std::move(callback));
    if (battleview::SkeletonView* skeleton = SkeletonView()) {
        // Set after Disappear, which leaves the speed alone; the motion then runs at 1.5 while the
        // fade takes 1.5 seconds.
        skeleton->SetTimeScale(1.5f);
    }
}

void HeroUnitView::Disappear(const std::string& animation, float duration, FinishCallback callback) {
    // An earlier fade ends here without its callback, so only the newest caller is told.
    m_curAnimating.Stop();
    // The time scale stays as it is.
    PlayMotion(AnimationState::Dead, animation, false);
    m_curAnimating.Start(SkeletonView(), duration, std::move(callback));
}

void HeroUnitView::PetVisible(bool visible) {
    if (battleview::SkeletonView* skeleton = SkeletonView()) {
        skeleton->SetSlotVisible("pet", visible);
        skeleton->SetSlotVisible("pet2", visible);
    }
}

void HeroUnitView::UseImpactEffect(bool use) {
    m_impactEffect = use ? m_rowImpactEffect : std::nullopt;
}

void HeroUnitView::SetMagicCircleVisible(bool visible) {
    if (engine::GameObject* circle = m_magicCircle.Get()) {
        circle->SetActive(visible);
    }
}

void HeroUnitView::Return() {
    // Stopped before the skeleton goes back, or the fade could go on dimming it after it left this
    // figure.
    m_curAnimating.Stop();
    ReturnSequence(true, [this] { UnitSkeletonHolder::Return(*this); });
}

}  // namespace battleview
