/*
 * Answers the game's requests for unit figures and HP bars by passing each one to the static
 * factory of the matching view class and returning the result as the port type the caller works
 * with. Nothing is stored here between calls, so the overloads for a data row and for a skin
 * differ only in the factory overload they reach.
 */
#include "battleview/units/unit_view_makers.h"

#include "battleview/units/hero_unit_view.h"
#include "battleview/units/monster_unit_view.h"
#include "battleview/units/raid_unit_view.h"
#include "battleview/units/unit_hp_bar.h"
#include "battleview/units/zombie_unit_view.h"

namespace battleview {

std::shared_ptr<game::HeroUnitViewPort> SkeletonUnitViewMakers::MakeHero(const game::Hero& hero) {
    return HeroUnitView::Make(hero);
}

std::shared_ptr<game::HeroUnitViewPort> SkeletonUnitViewMakers::MakeNovice() {
    return HeroUnitView::Make(game::HeroSkin::Novice());
}

std::shared_ptr<game::HeroUnitViewPort> SkeletonUnitViewMakers::MakeHero(const game::HeroSkin& skin) {
    return HeroUnitView::Make(skin);
}

std::shared_ptr<game::MonsterUnitViewPort> SkeletonUnitViewMakers::MakeMonster(
    const game::MonsterDataRow& row) {
    return MonsterUnitView::Make(row);
}

std::shared_ptr<game::MonsterUnitViewPort> SkeletonUnitViewMakers::MakeMonster(
    const game::MonsterSkin& skin) {
    return MonsterUnitView::Make(skin);
}

// A null from the factory, given when the look has no skeleton, goes on to the caller unchanged.
std::shared_ptr<game::ZombieUnitViewPort> SkeletonUnitViewMakers::MakeZombie(
    const game::MonsterDataRow& row) {
    return ZombieUnitView::Make(row);
}

std::shared_ptr<game::RaidUnitViewPort> SkeletonUnitViewMakers::MakeRaid(game::RaidType type) {
    return RaidUnitView::Make(type);
}

std::shared_ptr<game::UnitHPBarPort> SkeletonUnitViewMakers::MakeHPBar() {
    return UnitHPBar::Get();
}

}  // namespace battleview
