#pragma once
// The units' figures and HP bars on pooled skeletons, in place for the game's units for as long
// as the object lives.

#include <memory>

#include "framework/hooks/hook_handle.h"
#include "game/battle/unit_view_makers_port.h"

namespace battleview {

class SkeletonUnitViewMakers : public game::UnitViewMakers {
public:
    SkeletonUnitViewMakers() : m_installed(Install(*this)) {}
    SkeletonUnitViewMakers(const SkeletonUnitViewMakers&) = delete;
    SkeletonUnitViewMakers& operator=(const SkeletonUnitViewMakers&) = delete;

    std::shared_ptr<game::HeroUnitViewPort> MakeHero(const game::Hero& hero) override;
    std::shared_ptr<game::HeroUnitViewPort> MakeNovice() override;
    std::shared_ptr<game::HeroUnitViewPort> MakeHero(const game::HeroSkin& skin) override;
    std::shared_ptr<game::MonsterUnitViewPort> MakeMonster(const game::MonsterDataRow& row) override;
    std::shared_ptr<game::MonsterUnitViewPort> MakeMonster(const game::MonsterSkin& skin) override;
    std::shared_ptr<game::ZombieUnitViewPort> MakeZombie(const game::MonsterDataRow& row) override;
    std::shared_ptr<game::RaidUnitViewPort> MakeRaid(game::RaidType type) override;
    std::shared_ptr<game::UnitHPBarPort> MakeHPBar() override;

private:
    framework::HookHandle m_installed;
};

}  // namespace battleview
