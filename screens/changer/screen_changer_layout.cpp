/*
 * Assembles the object the screen changes run on: a panel, a black cover with a collider and an
 * alpha tween, the changer component and one component per transition slot. The changer receives
 * the cover and its tween, and each transition is stored in the changer's transitions struct. The
 * starters find their transition through that struct and return false when the slot is empty, so a
 * new transition needs its component added here as well as its member.
 */
#include "screens/changer/screen_changer_layout.h"

#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "screens/changer/raid_transitions.h"
#include "screens/changer/store_upgrade_transitions.h"
#include "screens/changer/tower_transitions.h"
#include "screens/changer/war_tower_changer.h"
#include "screens/changer/world_transitions.h"
#include "screens/scene/scene_root.h"

namespace screens {

namespace {

// Over every screen of the scene, under the popup area of the UI root.
constexpr int kOverlayDepth = 1000;

}  // namespace

ScreenChanger* BuildScreenChanger(engine::GameObject& sceneRoot) {
    auto* object = engine::GameObject::Create("ScreenChanger", &sceneRoot);
    object->AddComponent<engine::Panel>()->SetDepth(kOverlayDepth);
    engine::Sprite* black = MakeCover(object, "Black", &sceneRoot, nullptr, nullptr, 0);
    // Alpha zero at the start, so activating the cover does not flash black before the tween has
    // moved it.
    black->SetColor(engine::Color(0, 0, 0, 0));
    black->gameObject()->AddComponent<engine::BoxCollider>();
    black->autoResizeBoxCollider = true;
    auto* tween = black->gameObject()->AddComponent<engine::TweenAlpha>();
    // Disabled until a change needs it; an enabled tween would begin fading by itself.
    tween->SetEnabled(false);
    // Inactive while idle, which also keeps the collider from swallowing touches meant for the
    // screens below.
    black->gameObject()->SetActive(false);

    auto* changer = object->AddComponent<ScreenChanger>();
    changer->m_Black = black->gameObject();
    changer->m_blackTween = tween;
    // A reference, so the assignments below fill the changer's own struct and not a copy.
    ScreenChanger::Transitions& t = changer->transitions;
    t.villageToTowerLoby = object->AddComponent<VillageToTowerLoby>();
    t.towerLobyToVillage = object->AddComponent<TowerLobyToVIllage>();
    t.towerBattleStart = object->AddComponent<TowerBattleEnter>();
    t.towerBattleExit = object->AddComponent<BattleTowerExit>();
    t.villageToRaid = object->AddComponent<VillageToWorldRaidLoby>();
    t.raidToVillage = object->AddComponent<WorldRaidLobyToVillage>();
    t.raidEnter = object->AddComponent<WorldRaidEnter>();
    t.raidExit = object->AddComponent<WorldRaidExit>();
    t.storeUpgradeEnter = object->AddComponent<VillageToStoreUpgrade>();
    t.storeUpgradeExit = object->AddComponent<StoreUpgradeToVillage>();
    t.worldEnter = object->AddComponent<WorldEnter>();
    t.worldExit = object->AddComponent<WorldExit>();
    t.worldBattleEnter = object->AddComponent<WorldLobbyToBattle>();
    t.worldBattleExit = object->AddComponent<WorldBattleToLobby>();
    t.worldFirstToSecond = object->AddComponent<FirstWorldToSecondWorld>();
    t.worldSecondToFirst = object->AddComponent<SecondWorldToFirstWorld>();
    // One component serves both entering and leaving, because the two share the flag that makes
    // them refuse each other.
    t.secondWorldBattle = object->AddComponent<SecondWorldBattleScreenChanger>();
    t.world2Exit = object->AddComponent<SecondWorldToLobby>();
    t.towerModeChanger = object->AddComponent<TowerModeChange>();
    t.hardTowerBattleEnter = object->AddComponent<HardTowerBattleEnter>();
    t.hardTowerBattleExit = object->AddComponent<HardTowerBattleExit>();
    t.hardTowerToVillage = object->AddComponent<HardTowerToVillage>();
    // Lobby and battle changes of the war tower all go through this one component.
    t.warTower = object->AddComponent<WarTowerChanger>();
    return changer;
}

}  // namespace screens
