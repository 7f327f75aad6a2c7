/*
 * Builds a raid dragon's figure from its type by way of DragonSkin, plays its attack and idle
 * motions, and gives its skeleton back to the holder.
 */
#include "battleview/units/raid_unit_view.h"

#include "battleview/units/dragon_skin.h"
#include "battleview/units/unit_skeleton_holder.h"

namespace battleview {

RaidUnitView::RaidUnitView(game::RaidType type) : UnitView("RaidUnitView"), m_raidType(type) {}

std::shared_ptr<RaidUnitView> RaidUnitView::Make(game::RaidType type) {
    const std::optional<DragonSkin> skin = DragonSkin::From(type);
    if (!skin) {
        return nullptr;
    }
    auto view = std::make_shared<RaidUnitView>(type);
    battleview::SkeletonView* skeleton = UnitSkeletonHolder::Get(*skin);
    if (skeleton == nullptr) {
        return nullptr;
    }
    view->SetSkeleton(skeleton);
    // Needed because two dragons share a template: Red and Green both use dragon_01_03 and differ
    // only in this skin.
    skeleton->SetSkin(skin->Skin);
    return view;
}

bool RaidUnitView::AttackMotion(game::BattleStage, float, const std::vector<game::UnitMissileDataRow>*,
                                ImpactCallback impact, FinishCallback finish, bool, int32_t) {
    // The impact callback is wrapped without missiles; the speed, list and critical arguments are
    // ignored.
    return testAndSetAttackAnimation("attack", ImpactWithoutMissile(std::move(impact)), std::move(finish));
}

void RaidUnitView::WaitingMotion() {
    // Restarted at every call, even while waiting; the time scale is the template's own.
    PlayMotion(AnimationState::Wait, "idle", true);
}

void RaidUnitView::Return() {
    ReturnSequence(false, [this] { UnitSkeletonHolder::Return(*this); });
}

}  // namespace battleview
