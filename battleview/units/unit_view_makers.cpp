#include "battleview/units/unit_view_makers.h"

#include "battleview/units/hero_unit_view.h"
#include "battleview/units/monster_unit_view.h"
#include "battleview/units/raid_unit_view.h"
#include "battleview/units/unit_hp_bar.h"
#include "battleview/units/zombie_unit_view.h"

namespace battleview {

std::shared_ptr<game::HeroUnitView> SkeletonUnitViewMakers::MakeHero(const game::Hero& hero) {
    return HeroUnitView::Make(hero);
}

std::shared_ptr<game::HeroUnitView> SkeletonUnitViewMakers::MakeNovice() {
    return HeroUnitView::Make(game::HeroSkin::Novice());
}

std::shared_ptr<game::HeroUnitView> SkeletonUnitViewMakers::MakeHero(const game::HeroSkin& skin) {
    return HeroUnitView::Make(skin);
}

std::shared_ptr<game::MonsterUnitView> SkeletonUnitViewMakers::MakeMonster(const game::MonsterDataRow& row) {
    return MonsterUnitView::Make(row);
}

std::shared_ptr<game::MonsterUnitView> SkeletonUnitViewMakers::MakeMonster(const game::MonsterSkin& skin) {
    return MonsterUnitView::Make(skin);
}

std::shared_ptr<game::ZombieUnitView> SkeletonUnitViewMakers::MakeZombie(const game::MonsterDataRow& row) {
    return ZombieUnitView::Make(row);
}

std::shared_ptr<game::RaidUnitView> SkeletonUnitViewMakers::MakeRaid(game::RaidType type) {
    return RaidUnitView::Make(type);
}

std::shared_ptr<game::UnitHPBar> SkeletonUnitViewMakers::MakeHPBar() {
    return UnitHPBar::Get();
}

}  // namespace battleview
