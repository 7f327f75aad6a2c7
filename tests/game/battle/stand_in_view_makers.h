#pragma once
// View makers for tests: stand-in views, remembered in the order they were made. Installed for
// the lifetime of the object.

#include <memory>
#include <string>
#include <vector>

#include "game/battle/unit_view_makers_port.h"
#include "game/units/monster_data_row.h"
#include "tests/game/battle/stand_in_unit_view.h"

namespace game::testing {

// Setters overwrite, so just the latest values can be read, while Refresh and Return are counted.
class StandInHPBar : public UnitHPBarPort {
public:
    void Setup(UnitViewPort* parent, const engine::Vector3& position, bool isRed, bool needLabel) override {
        Parent = parent;
        Position = position;
        IsRed = isRed;
        NeedLabel = needLabel;
    }
    void SetActive(bool active) override { Active = active; }
    void SetProgress(int64_t max, int64_t current) override {
        Max = max;
        Current = current;
    }
    void SetInvincible(bool enabled, int32_t count) override {
        Invincible = enabled;
        InvincibleCount = count;
    }
    void SetShieldProgress(float progress) override { Shield = progress; }
    void SetStoreUpgrade(int32_t level) override { StoreUpgradeLevel = level; }
    void Refresh() override { ++Refreshes; }
    void Return() override { ++Returned; }

    UnitViewPort* Parent = nullptr;
    engine::Vector3 Position;
    bool IsRed = false, NeedLabel = true, Active = false, Invincible = false;
    // The -1 here and in Shield tells a bar whose progress was never set from one set to 0.
    int64_t Max = -1, Current = -1;
    int32_t InvincibleCount = 0, StoreUpgradeLevel = 0, Refreshes = 0, Returned = 0;
    float Shield = -1.0f;
};

class StandInViewMakers : public UnitViewMakers {
public:
    // Adds nothing to Looks, unlike the overload that takes a skin.
    std::shared_ptr<HeroUnitViewPort> MakeHero(const Hero&) override {
        auto view = std::make_shared<StandInHeroView>();
        Heroes.push_back(view);
        return view;
    }
    std::shared_ptr<HeroUnitViewPort> MakeHero(const HeroSkin& skin) override {
        auto view = std::make_shared<StandInHeroView>();
        Heroes.push_back(view);
        Looks.push_back(skin.Prefab + "/" + skin.Skin);
        return view;
    }
    std::shared_ptr<MonsterUnitViewPort> MakeMonster(const MonsterDataRow& row) override {
        auto view = std::make_shared<StandInMonsterView>();
        // Only this maker applies the row's scale; monsters made from a skin and zombies keep the
        // default scale of one.
        view->SetLocalScale(row.Scale);
        Monsters.push_back(view);
        Looks.push_back(row.Skin.Prefab + "/" + row.Skin.Skin);
        return view;
    }
    std::shared_ptr<MonsterUnitViewPort> MakeMonster(const MonsterSkin& skin) override {
        auto view = std::make_shared<StandInMonsterView>();
        Monsters.push_back(view);
        Looks.push_back(skin.Prefab + "/" + skin.Skin);
        return view;
    }
    std::shared_ptr<ZombieUnitViewPort> MakeZombie(const MonsterDataRow& row) override {
        auto view = std::make_shared<StandInZombieView>();
        Zombies.push_back(view);
        Looks.push_back("zombie:" + row.Skin.Prefab + "/" + row.Skin.Skin);
        return view;
    }
    std::shared_ptr<RaidUnitViewPort> MakeRaid(RaidType type) override {
        auto view = std::make_shared<StandInRaidView>();
        Raids.push_back(view);
        // The enumerator's number is written, so a type with value 2 gives "raid:2".
        Looks.push_back("raid:" + std::to_string(static_cast<int>(type)));
        return view;
    }
    std::shared_ptr<UnitHPBarPort> MakeHPBar() override {
        auto bar = std::make_shared<StandInHPBar>();
        Bars.push_back(bar);
        return bar;
    }

    std::vector<std::shared_ptr<StandInHeroView>> Heroes;
    std::vector<std::shared_ptr<StandInMonsterView>> Monsters;
    std::vector<std::shared_ptr<StandInZombieView>> Zombies;
    std::vector<std::shared_ptr<StandInRaidView>> Raids;
    std::vector<std::shared_ptr<StandInHPBar>> Bars;
    // One list shared by several kinds of view, so its indices do not match those of the typed
    // lists: after a hero made from a Hero and then a monster, Looks[0] belongs to Monsters[0].
    std::vector<std::string> Looks;
};

// Installs stand-in makers while it lives.
class InstalledViewMakers {
public:
    InstalledViewMakers()
        : Makers(std::make_shared<StandInViewMakers>()), m_installed(UnitViewMakers::Install(*Makers)) {}
    InstalledViewMakers(const InstalledViewMakers&) = delete;
    InstalledViewMakers& operator=(const InstalledViewMakers&) = delete;

    StandInViewMakers* operator->() const { return Makers.get(); }
    // Must stay declared before m_installed: members are built in declaration order and Install
    // needs *Makers. Destruction runs the other way, so the handle goes before this reference to
    // the makers is released.
    std::shared_ptr<StandInViewMakers> Makers;

private:
    framework::HookHandle m_installed;
};

}  // namespace game::testing
