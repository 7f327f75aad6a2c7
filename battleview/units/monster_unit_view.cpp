/*
 * Builds monster figures on pooled skeletons and gives them their motions. The row-based Make goes
 * through the bare-look one and then replaces its scale. Attack and fade come from the enemy base,
 * and walking and waiting start only on a change of state.
 */
#include "battleview/units/monster_unit_view.h"

#include "battleview/units/unit_skeleton_holder.h"
#include "game/units/monster_data_row.h"

namespace battleview {

std::shared_ptr<MonsterUnitView> MonsterUnitView::Make(const game::MonsterDataRow& data) {
    std::shared_ptr<MonsterUnitView> view = Make(data.Skin);
    if (view) {
        // Overrides the scale of 1 set by the bare-look Make, and also becomes the skeleton's
        // OriginScale.
        view->SkeletonView()->SetScale(data.Scale);
    }
    return view;
}

std::shared_ptr<MonsterUnitView> MonsterUnitView::Make(const game::MonsterSkin& skin) {
    battleview::SkeletonView* skeleton = UnitSkeletonHolder::Get(skin);
    if (skeleton == nullptr) {
        return nullptr;
    }
    // Created only once a skeleton is in hand, so no figure exists without one.
    auto view = std::make_shared<MonsterUnitView>(skin);
    view->SetSkeleton(skeleton);
    skeleton->SetScale(engine::Vector3::One());
    return view;
}

// Attack speed, missiles and critical hits have no influence here.
bool MonsterUnitView::AttackMotion(game::BattleStage, float, const std::vector<game::UnitMissileDataRow>*,
                                   ImpactCallback impact, FinishCallback finish, bool, int32_t) {
    return StartAttack(std::move(impact), std::move(finish));
}

void MonsterUnitView::MovingMotion() {
    if (CurrentAnimationState() != AnimationState::Move) {
        PlayMotion(AnimationState::Move, "walking", true, 1.0f);
    }
}

void MonsterUnitView::WaitingMotion() {
    if (CurrentAnimationState() != AnimationState::Wait) {
        PlayMotion(AnimationState::Wait, WaitingAnimation, true, 1.0f);
    }
}

void MonsterUnitView::Return() {
    // Ends a death fade still running, whose callback is then dropped.
    StopFade();
    ReturnSequence(true, [this] { UnitSkeletonHolder::Return(*this); });
}

}  // namespace battleview
