#pragma once
// Where units get their figures and HP bars. The battle presentation installs its makers when
// it starts; without makers (a headless run) units have no views and no HP bars.

#include <memory>

#include "game/battle/unit_hp_bar.h"
#include "game/battle/unit_view.h"
#include "game/units/monster_skin.h"

namespace game {

class Hero;
class MonsterDataRow;

class UnitViewMakers {
public:
    virtual ~UnitViewMakers() = default;

    // A hero's figure in its look; the captain's carries its magic circle.
    virtual std::shared_ptr<HeroUnitView> MakeHero(const Hero& hero) = 0;
    // A monster's figure in the row's look, its skeleton scaled by the row's Scale.
    virtual std::shared_ptr<MonsterUnitView> MakeMonster(const MonsterDataRow& row) = 0;
    // A monster's figure in a bare look at scale 1.
    virtual std::shared_ptr<MonsterUnitView> MakeMonster(const MonsterSkin& skin) = 0;
    virtual std::shared_ptr<ZombieUnitView> MakeZombie(const MonsterDataRow& row) = 0;
    virtual std::shared_ptr<UnitHPBar> MakeHPBar() = 0;

    // The installed makers; none until the presentation installs them.
    static UnitViewMakers* Get() { return Installed().get(); }
    static void Install(std::shared_ptr<UnitViewMakers> makers) { Installed() = std::move(makers); }

private:
    static std::shared_ptr<UnitViewMakers>& Installed() {
        static std::shared_ptr<UnitViewMakers> makers;
        return makers;
    }
};

}  // namespace game
