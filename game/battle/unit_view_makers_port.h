#pragma once
// The battle presentation's port: where units get their figures and HP bars. The presentation
// installs its makers when it starts; headless (none installed) every maker gives none, so units
// have no views and no HP bars.

#include <memory>

#include "framework/hooks/port.h"
#include "game/balance/hero_skin.h"
#include "game/battle/raid_type.h"
#include "game/battle/unit_hp_bar_port.h"
#include "game/battle/unit_view_port.h"
#include "game/units/monster_skin.h"

namespace game {

class Hero;
class MonsterDataRow;

class UnitViewMakers : public framework::Port<UnitViewMakers> {
public:
    // A hero's figure in its look; the captain's carries its magic circle.
    virtual std::shared_ptr<HeroUnitViewPort> MakeHero(const Hero& /*hero*/) { return nullptr; }
    // A novice figure, in the novice look.
    virtual std::shared_ptr<HeroUnitViewPort> MakeNovice() { return nullptr; }
    // A figure in a bare look (shop cells, popups, previews): no pet, no magic circle, no impact
    // effect.
    virtual std::shared_ptr<HeroUnitViewPort> MakeHero(const HeroSkin& /*skin*/) { return nullptr; }
    // A monster's figure in the row's look, its skeleton scaled by the row's Scale.
    virtual std::shared_ptr<MonsterUnitViewPort> MakeMonster(const MonsterDataRow& /*row*/) {
        return nullptr;
    }
    // A monster's figure in a bare look at scale 1.
    virtual std::shared_ptr<MonsterUnitViewPort> MakeMonster(const MonsterSkin& /*skin*/) { return nullptr; }
    virtual std::shared_ptr<ZombieUnitViewPort> MakeZombie(const MonsterDataRow& /*row*/) { return nullptr; }
    // A dragon of the kind; none for a value outside the kinds.
    virtual std::shared_ptr<RaidUnitViewPort> MakeRaid(RaidType /*type*/) { return nullptr; }
    virtual std::shared_ptr<UnitHPBarPort> MakeHPBar() { return nullptr; }
};

}  // namespace game
