// The screen changer's starters: each switches the dungeon and sets the screen where its change
// does so, then starts its transition's fade cycle. Refused while a change runs (nothing is
// changed then) and without a changer.

#include "battleview/effects/sprite_missile_view.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "screens/changer/mode_screens.h"
#include "screens/changer/raid_transitions.h"
#include "screens/changer/screen_changer.h"
#include "screens/changer/store_upgrade_transitions.h"
#include "screens/changer/tower_transitions.h"
#include "screens/changer/war_tower_changer.h"
#include "screens/changer/world_transitions.h"

namespace screens {

namespace {

using Transitions = ScreenChanger::Transitions;
// Three states in one parameter: true asks for the dungeon on, false for off, and an empty
// optional for no switch at all. A plain bool could not express the last.
constexpr std::optional<bool> kDungeonOn = true;
constexpr std::optional<bool> kDungeonOff = false;
constexpr std::optional<bool> kDungeonAsIs = std::nullopt;
constexpr std::optional<ScreenStage> kStageAsIs = std::nullopt;

// Starts the change on the transition the member names, once the starter's own steps are done.
template <typename T, typename Start>
bool Change(std::optional<bool> dungeon, std::optional<ScreenStage> stage,
            engine::Ref<T> Transitions::*member, Start start) {
    // Changer and transition are both looked up before StartScreen is called, so a missing one
    // returns false with the dungeon and the stage untouched.
    ScreenChanger* changer = ScreenChanger::Instance();
    if (changer == nullptr) {
        return false;
    }
    // The member pointer selects the slot, and T is deduced from the slot's Ref type:
    // &Transitions::warTower makes T a WarTowerChanger, so a starter whose lambda takes another
    // type does not compile.
    T* transition = (changer->transitions.*member).Get();
    if (transition == nullptr) {
        return false;
    }
    // The lambda refers to locals of this call, so it may only run before StartScreen returns and
    // must not be stored. Its result is the transition's own answer, which can still be a refusal.
    return ScreenChanger::StartScreen(dungeon, stage, [&] { return start(*transition); });
}

}  // namespace

// The dungeon switch and the stage travel with the request; the lobby itself is shown later, by
// the transition's entrance.
bool ScreenChanger::EnterTower() {
    return Change(kDungeonOff, ScreenStage::ChallengeTower, &Transitions::villageToTowerLoby,
                  [](screens::VillageToTowerLoby& t) { return t.Change(); });
}

bool ScreenChanger::ExitTower() {
    return Change(kDungeonOn, ScreenStage::Dungeon, &Transitions::towerLobyToVillage,
                  [](TowerLobyToVIllage& t) { return t.Change(); });
}

// Both tower lobbies live under the ChallengeTower stage that EnterTower set, with the dungeon
// already off, so moving between them asks for neither. The two directions share one component.
bool ScreenChanger::NormalToHardTower() {
    return Change(kDungeonAsIs, kStageAsIs, &Transitions::towerModeChanger,
                  [](TowerModeChange& t) { return t.ToHardTower(); });
}

bool ScreenChanger::HardToNormalTower() {
    return Change(kDungeonAsIs, kStageAsIs, &Transitions::towerModeChanger,
                  [](TowerModeChange& t) { return t.ToNormalTower(); });
}

// Inside this method the bare name HardTowerToVillage means the method, so the lambda's parameter
// needs the screens:: qualifier to name the transition class. The same holds for the hard tower
// battle starters and SecondWorldToLobby.
bool ScreenChanger::HardTowerToVillage() {
    return Change(kDungeonOn, ScreenStage::Dungeon, &Transitions::hardTowerToVillage,
                  [](screens::HardTowerToVillage& t) { return t.Change(); });
}

// The battle stays under the lobby's stage, so only the floor is passed on. A true result means
// the change has started, not that the floor could be prepared; that is decided later, in the
// entrance.
bool ScreenChanger::EnterTowerBattle(int32_t floor) {
    return Change(kDungeonAsIs, kStageAsIs, &Transitions::towerBattleStart,
                  [floor](TowerBattleEnter& t) { return t.Enter(floor); });
}

bool ScreenChanger::ExitTowerBattle() {
    return Change(kDungeonAsIs, kStageAsIs, &Transitions::towerBattleExit,
                  [](BattleTowerExit& t) { return t.Change(); });
}

bool ScreenChanger::HardTowerBattleEnter(int32_t floor) {
    return Change(kDungeonAsIs, kStageAsIs, &Transitions::hardTowerBattleEnter,
                  [floor](screens::HardTowerBattleEnter& t) { return t.Enter(floor); });
}

bool ScreenChanger::HardTowerBattleExit() {
    return Change(kDungeonAsIs, kStageAsIs, &Transitions::hardTowerBattleExit,
                  [](screens::HardTowerBattleExit& t) { return t.Change(); });
}

bool ScreenChanger::EnterWorldRaidLoby() {
    // The lobby switches the dungeon off itself once it really shows.
    return Change(kDungeonAsIs, ScreenStage::WorldRaid, &Transitions::villageToRaid,
                  [](VillageToWorldRaidLoby& t) { return t.Change(); });
}

// Sets the Dungeon stage but asks for no dungeon switch, unlike the other starters that return to
// that stage.
bool ScreenChanger::ExitWorldRaidToLoby() {
    return Change(kDungeonAsIs, ScreenStage::Dungeon, &Transitions::raidToVillage,
                  [](WorldRaidLobyToVillage& t) { return t.Change(); });
}

// The multiplier is handed to the transition as it is; no range is checked here.
bool ScreenChanger::EnterWorldRaidBattle(int32_t multiplier) {
    return Change(kDungeonAsIs, kStageAsIs, &Transitions::raidEnter,
                  [multiplier](WorldRaidEnter& t) { return t.Change(multiplier); });
}

bool ScreenChanger::ExitWorldRaidBattle() {
    return Change(kDungeonAsIs, kStageAsIs, &Transitions::raidExit,
                  [](WorldRaidExit& t) { return t.Change(); });
}

// Only a reference to progress is passed along, and the transition uses it when its entrance runs.
// The caller must keep the object alive until then, not just for the length of this call.
bool ScreenChanger::EnterStoreUpgrade(game::StoreUpgradeProgress& progress) {
    return Change(kDungeonOff, ScreenStage::StoreUpgradeBattle, &Transitions::storeUpgradeEnter,
                  [&progress](VillageToStoreUpgrade& t) { return t.Change(progress); });
}

bool ScreenChanger::ExitStoreUpgrade() {
    return Change(kDungeonOn, ScreenStage::Dungeon, &Transitions::storeUpgradeExit,
                  [](StoreUpgradeToVillage& t) { return t.Change(); });
}

// Serves both maps: the transition picks the first or the second when its entrance runs, from the
// saved record of the last one shown.
bool ScreenChanger::EnterWorldSubjugationLoby() {
    return Change(kDungeonOff, ScreenStage::WorldBattle, &Transitions::worldEnter,
                  [](WorldEnter& t) { return t.Change(); });
}

// Leaves from the first map only. The second map has SecondWorldToLobby, with the same dungeon and
// stage, because each transition hides its own map.
bool ScreenChanger::ExitWorldSubjugationLobby() {
    return Change(kDungeonOn, ScreenStage::Dungeon, &Transitions::worldExit,
                  [](WorldExit& t) { return t.Change(); });
}

bool ScreenChanger::EnterWorldBattle(int32_t stage) {
    return Change(kDungeonAsIs, kStageAsIs, &Transitions::worldBattleEnter,
                  [stage](WorldLobbyToBattle& t) { return t.Change(stage); });
}

bool ScreenChanger::ExitWorldBattle() {
    return Change(kDungeonAsIs, kStageAsIs, &Transitions::worldBattleExit,
                  [](WorldBattleToLobby& t) { return t.Change(); });
}

// Both maps share the WorldBattle stage, so crossing between them changes neither stage nor
// dungeon.
bool ScreenChanger::FirstToSecondWorld() {
    return Change(kDungeonAsIs, kStageAsIs, &Transitions::worldFirstToSecond,
                  [](FirstWorldToSecondWorld& t) { return t.Change(); });
}

bool ScreenChanger::SecondToFirstWorld() {
    return Change(kDungeonAsIs, kStageAsIs, &Transitions::worldSecondToFirst,
                  [](SecondWorldToFirstWorld& t) { return t.Change(); });
}

bool ScreenChanger::SecondWorldToLobby() {
    return Change(kDungeonOn, ScreenStage::Dungeon, &Transitions::world2Exit,
                  [](screens::SecondWorldToLobby& t) { return t.Change(); });
}

// The transition may refuse by its own working flag even when the changer is free. Since no
// dungeon or stage change is requested, such a refusal leaves nothing to put back.
bool ScreenChanger::SecondWorldBattleEnter(int32_t stage) {
    return Change(kDungeonAsIs, kStageAsIs, &Transitions::secondWorldBattle,
                  [stage](SecondWorldBattleScreenChanger& t) { return t.Enter(stage); });
}

bool ScreenChanger::SecondWorldBattleExit() {
    return Change(kDungeonAsIs, kStageAsIs, &Transitions::secondWorldBattle,
                  [](SecondWorldBattleScreenChanger& t) { return t.Exit(); });
}

bool ScreenChanger::SecondWorldBattleRetry(int32_t stage) {
    ScreenChanger* changer = Instance();
    // Tested ahead of the clean-up, which cannot be undone: without a changer or its transition
    // the last battle is left as it is.
    if (changer == nullptr || !changer->transitions.secondWorldBattle) {
        return false;
    }
    // The last battle goes at once, before the fade is asked for.
    game::BattleModel::SecondWorld().CleanUp();
    ModeScreens::Instance().cleanUpBattleView(ModeView::SecondWorld);
    // Second-world battles run under the WorldBattle stage, so their missiles are found by that
    // stage and not by one of their own.
    battleview::SpriteMissileView::CleanUp(ScreenStage::WorldBattle);
    ModeScreens::Instance().hideSecondWorldBossEffect();
    // From here a retry is an ordinary entry: the same refusals apply, and the stage is prepared
    // anew behind the black.
    return SecondWorldBattleEnter(stage);
}

bool ScreenChanger::EnterWarTowerLobby() {
    return Change(kDungeonOff, ScreenStage::WarTower, &Transitions::warTower,
                  [](WarTowerChanger& t) { return t.Enter(); });
}

// Uses the same component as the entry, but asks for the opposite dungeon state and the Dungeon
// stage.
bool ScreenChanger::ExitWarTowerLobby() {
    return Change(kDungeonOn, ScreenStage::Dungeon, &Transitions::warTower,
                  [](WarTowerChanger& t) { return t.Exit(); });
}

// Tier and floor are captured by value and go together to the transition, which needs both to
// prepare the battle.
bool ScreenChanger::EnterWarTowerBattle(int32_t tier, int32_t floor) {
    return Change(kDungeonAsIs, kStageAsIs, &Transitions::warTower,
                  [tier, floor](WarTowerChanger& t) { return t.EnterBattle(tier, floor); });
}

bool ScreenChanger::ExitWarTowerBattle() {
    return Change(kDungeonAsIs, kStageAsIs, &Transitions::warTower,
                  [](WarTowerChanger& t) { return t.ExitBattle(); });
}

}  // namespace screens
