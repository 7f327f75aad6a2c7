#pragma once
// The skeleton pool of every unit view: skeletons are taken by look from the stores keyed by
// object template name and given back there when a view returns, never destroyed while the
// director lives. Idle hero, monster and zombie skeletons stay active under the director's
// object, parked far outside every screen; idle dragons are inactive.

#include "battleview/units/dragon_skin.h"
#include "game/balance/hero_skin.h"
#include "game/units/monster_skin.h"

namespace battleview {

class SkeletonView;
class HeroUnitView;
class MonsterUnitView;
class ZombieUnitView;
class RaidUnitView;

class UnitSkeletonHolder {
public:
    // An active skeleton of the look, in its skin (a dragon's skin is its view's to set); none
    // when no template can be had for the look.
    static SkeletonView* Get(const game::HeroSkin& skin);
    static SkeletonView* Get(const game::MonsterSkin& skin);
    static SkeletonView* Get(const DragonSkin& skin);

    // Takes the view's skeleton back into its store (only the views' own Return calls these).
    // Without a director (the application shutting down) the view's object goes, skeleton and all.
    static void Return(HeroUnitView& view);
    static void Return(MonsterUnitView& view);
    static void Return(ZombieUnitView& view);
    static void Return(RaidUnitView& view);
};

}  // namespace battleview
