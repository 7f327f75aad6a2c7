#pragma once
// VillageViewController: the village half of the main screen, a horizontally scrolled strip of
// land with the hero stores side by side, their decorations, the road, the captain house, the
// store-purchase button and the dungeon entrance. The heroes walking in it are the dungeon
// fight's village walkers: they step there once a frame with the clamped delta while the village
// is active, and are drawn here in the strip's scroll space.
//
// It holds the village's editing states: every state but Play stops game time and hands the main
// menu a callback that returns the village to play. While it lives it is the models'
// game::VillagePort, with the village's real geometry (store spots, novice area, entrance, door).

#include <cstdint>
#include <memory>

#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "framework/hooks/hook_handle.h"
#include "game/ports/village_port.h"

namespace game {
class Hero;
class UnitViewMakers;
}  // namespace game

namespace screens {

class HeroStoreViewController;
class MainMenu;

class VillageViewController : public engine::Behaviour, public game::VillagePort {
public:
    enum class States : int32_t {
        Play = 0,
        PlaceFrontDecoration = 1,
        EditFrontDecoration = 2,
        SellFrontDecoration = 3,
        PlaceBackDecoration = 4,
        EditBackDecoration = 5,
        SellBackDecoration = 6,
        PlaceSkyDecoration = 7,
        EditSkyDecoration = 8,
        SellSkyDecoration = 9,
        EditHeroStores = 10,
    };

    static VillageViewController* Instance() { return m_instance.Get(); }
    // The village's state while a view exists; Play otherwise.
    static States CurrentState();

    engine::Ref<HeroStoreViewController> HeroStores;
    engine::Ref<engine::Widget> NoviceGenArea;
    engine::Ref<engine::GameObject> DungeonEntrance;
    engine::Ref<engine::GameObject> PurchaseStoreButton;
    engine::Ref<MainMenu> Menus;
    engine::Ref<engine::GameObject> MacroBlocked;
    engine::Ref<engine::Label> MacroBlockRemainTime;

    States State() const { return m_state; }
    // Runs the editing state machine.
    void SetState(States value);
    bool IsReadyForUpdate() const { return m_bReadyForUpdate; }
    bool MacroDetected() const { return m_bMacroDetected; }

    void AddHero(std::shared_ptr<game::Hero> hero);
    void RemoveHero(const game::Hero& hero);
    static void SetAllHerosActive(bool active);
    static bool IsActive();
    void SetAllHerosVisible(bool /*visible*/) {}
    void OnPurchaseCatTower();

    // game::VillagePort.
    void SetMacroBlockVisible(bool visible) override;
    void UpdateAllHerosPet() override;
    void CheckPieceIsEnough() override;
    engine::Vector3 GetPosition(int32_t slot) override;
    engine::Vector3 GenNovicePosition() override;
    engine::Vector3 GetEntrancePosition(int32_t stores) override;
    engine::Vector3 GetPositionOfDoor() override;
    engine::Transform* StoreLayer() override;
    void SetTimerVisible(bool visible) override;
    void UpdateTimer() override;
    void SetReadyForBattle(bool ready) override;
    void UpdateDecorationPoint() override;
    void SetNotEnoughPoint(bool visible) override;
    void UpdateStoreList() override;
    void UpdateStoreCell(int32_t type) override;
    void SetRoadImage(int32_t index) override;

    // The countdown of a macro block: whole seconds as "mm:ss".
    static std::string RemainText(float seconds);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForData();
    // The completion step of every editing state.
    void Complete();

    static inline engine::Ref<VillageViewController> m_instance;

    States m_state = States::Play;
    bool m_bReadyForUpdate = false;
    bool m_bMacroDetected = false;
    framework::HookHandles m_installed;
};

}  // namespace screens
