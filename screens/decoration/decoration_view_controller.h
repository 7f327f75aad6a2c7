#pragma once
// Decoration editing in the village: each editing mode of the village started (placing a
// decoration bought in the shop, moving or selling the decorations of a layer, swapping two
// hero stores) and the player's slot and store touches applied to the slot lists. A placing
// mode pays the decoration's price when it is set down on a slot that takes it and ends
// itself; the other modes last until the main menu completes them. All of it runs while game
// time stands still.

#include <cstdint>

#include "engine/scene/behaviour.h"
#include "framework/hooks/hook_handle.h"
#include "game/ports/decoration_edit_port.h"
#include "game/ports/village_edit_port.h"
#include "screens/decoration/village_editing.h"

namespace game {
class DecoIndexWrapper;
class DecorationDataRow;
}  // namespace game

namespace screens {

class DecorationViewController {
public:
    // The row being placed (placing) or picked up (moving); none otherwise.
    static const game::DecorationDataRow* WorkingDecoration() { return m_workingPlacingDeco; }
    // The slot of the picked-up decoration (moving) or the land position of the selected store
    // (store rearranging); -1 for none.
    static int32_t WorkingIndex() { return m_workingIndex; }
    static VillageStates State() { return VillageEditingPort::Current().State(); }
    static void SetState(VillageStates state) { VillageEditingPort::Current().SetState(state); }

    static void StartPlaceFrontDeco(const game::DecorationDataRow& data);
    static void StartPlaceBackDeco(const game::DecorationDataRow& data);
    static void StartPlaceSkyDeco(const game::DecorationDataRow& data);
    static void StartEditFrontDeco();
    static void StartEditBackDeco();
    static void StartEditSkyDeco();
    static void StartSellFrontDeco();
    static void StartSellBackDeco();
    static void StartSellSkyDeco();
    static void StartEditHeroStores();

    // A touch on a slot of the layer; true when a decoration was placed.
    static bool FrontCellTouch(int32_t index);
    static bool BackCellTouch(int32_t index);
    static bool SkyCellTouch(int32_t index);
    // A touch on the store at a land position while stores are rearranged.
    static void HeroStoreTouch(int32_t index);

    // The layer's states and slot list.
    static VillageStates PlaceState(game::DecorationLayer layer);
    static VillageStates EditState(game::DecorationLayer layer);
    static VillageStates SellState(game::DecorationLayer layer);
    static game::DecoIndexWrapper& Indexer(game::DecorationLayer layer);

    // Both working fields back to none (a new run, a test).
    static void Reset();

private:
    static bool CellTouch(game::DecorationLayer layer, int32_t index);

    static inline const game::DecorationDataRow* m_workingPlacingDeco = nullptr;
    static inline int32_t m_workingIndex = -1;
};

// The shop's and the edit popup's way into the modes above: a component of the village,
// installed while it lives; the working fields are forgotten with it.
class DecorationEditing : public engine::Behaviour,
                          public game::DecorationEditPort,
                          public game::VillageEditPort {
public:
    void StartPlace(game::DecorationLayer layer, const game::DecorationDataRow& row) override;
    void StartEditFrontDeco() override { DecorationViewController::StartEditFrontDeco(); }
    void StartSellFrontDeco() override { DecorationViewController::StartSellFrontDeco(); }
    void StartEditBackDeco() override { DecorationViewController::StartEditBackDeco(); }
    void StartSellBackDeco() override { DecorationViewController::StartSellBackDeco(); }
    void StartEditSkyDeco() override { DecorationViewController::StartEditSkyDeco(); }
    void StartSellSkyDeco() override { DecorationViewController::StartSellSkyDeco(); }
    void StartEditHeroStores() override { DecorationViewController::StartEditHeroStores(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    framework::HookHandles m_installed;
};

}  // namespace screens
