#pragma once
// The village upgrade (kind 63, "VillageUpdrade" as the game has always spelt it; the laboratory's
// village button): runes, equipment and pets that are not equipped are picked as materials, their
// experience paid for in gold raises the village level (a bonus to every hero's attack and HP),
// and the materials are destroyed. Picks stop once the level's need is reached (the last may
// overshoot: only the need is priced and added); a locked item cannot be picked and locking a
// pick drops it. At the top level nothing can be picked and the upgrade does nothing.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/town/village_upgrade_material.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/popup_base.h"
#include "ui/units/item_slot_view.h"
#include "ui/widgets/zr_toggle.h"

namespace ui {

// A row of up to five materials and whether each is picked.
class VillageUpdradePopupCellData : public ReuseCellData {
public:
    static constexpr int kSlots = 5;

    VillageUpdradePopupCellData() = default;
    VillageUpdradePopupCellData(const VillageUpdradePopupCellData&) = delete;
    VillageUpdradePopupCellData& operator=(const VillageUpdradePopupCellData&) = delete;
    // Clears the new marks of the row's items.
    ~VillageUpdradePopupCellData() override;

    // Stores the material when a place is free; tells whether a place is still free afterwards.
    bool Add(std::unique_ptr<game::VillageUpdradeMaterial> material);
    game::VillageUpdradeMaterial* Get(int index) const;
    int Size() const { return m_size; }
    std::array<bool, kSlots> Selected{};

    // The picks of the whole popup and the sum of their experience.
    static const std::vector<game::VillageUpdradeMaterial*>& SelectedMaterials() { return s_selected; }
    static int32_t SelectedExpSum() { return s_selectedExpSum; }
    static void ClearSelected();
    // Picks the material unless the picks already reach what the level needs; tells whether it did.
    static bool AddMAterial(game::VillageUpdradeMaterial* material);
    static void RemoveMaterial(game::VillageUpdradeMaterial* material);
    // The picks' experience, at most what the level still needs.
    static int32_t FinalExpSum();

private:
    std::array<std::unique_ptr<game::VillageUpdradeMaterial>, kSlots> m_materials;
    int m_size = 0;
    static inline std::vector<game::VillageUpdradeMaterial*> s_selected;
    static inline int32_t s_selectedExpSum = 0;
};

// One place of a row: the rune, equipment and pet views of the inventories, the one of the
// material's kind shown.
class VillageUpdradePopupCellSlot : public engine::Behaviour {
public:
    engine::Ref<PetInventoryPopupCellSlot> Pet;
    engine::Ref<RuneInventoryPopupCellSlot> Rune;
    engine::Ref<EquipmentInventoryPopupCellSlot> Equip;

    void UpdateData(VillageUpdradePopupCellData* row, int index);
    void UpdateSelected();
    void Touch();
    void LockUpdated();
    game::VillageUpdradeMaterial* Material() const { return m_material; }

    static VillageUpdradePopupCellSlot* Build(engine::GameObject* parent, const std::string& name, float x);

private:
    bool Flag() const;

    int m_index = 0;
    VillageUpdradePopupCellData* m_data = nullptr;
    game::VillageUpdradeMaterial* m_material = nullptr;
};

class VillageUpdradePopupCell : public ReuseCell<VillageUpdradePopupCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/VillageUpdradePopupCell";
    static constexpr int kSlots = VillageUpdradePopupCellData::kSlots;
    static constexpr int kWidth = RuneInventoryPopupCellSlot::kWidth * kSlots + 10;
    static constexpr int kHeight = RuneInventoryPopupCellSlot::kHeight + 6;

    std::array<engine::Ref<VillageUpdradePopupCellSlot>, kSlots> Slots;

    using ReuseCell<VillageUpdradePopupCellData>::UpdateData;
    void UpdateData() override;
    void UpdateSelection();

    static void RegisterTemplate();
};

class VillageUpdradePopup : public PopupBase {
public:
    static constexpr int kFilters = 9;
    static constexpr int32_t kRunes = 0;
    static constexpr int32_t kEquipment = 1;
    static constexpr int32_t kPets = 2;
    static constexpr int32_t kNoTab = -1;
    static constexpr int32_t kAllLevels = -1;

    engine::Ref<UIReuseGrid> Grid;
    engine::Ref<engine::Label> Level;
    engine::Ref<engine::Label> ATTIncrease;
    engine::Ref<engine::Label> HPIncrease;
    engine::Ref<engine::Label> CurEXP;
    engine::Ref<engine::Label> Progress;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Label> VillageName;
    engine::Ref<engine::Label> NextATT;
    engine::Ref<engine::Label> NextHP;
    engine::Ref<engine::Sprite> ProgressFrame;
    engine::Ref<engine::Sprite> ProgressBar;
    engine::Ref<engine::Sprite> NextProgress;
    std::array<engine::Ref<ZrToggle>, kFilters> FilterToggles;
    std::array<engine::Ref<engine::Label>, kFilters> FilterLabels;

    static VillageUpdradePopup* Instance() { return m_instance.Get(); }
    // Begins the class-wide picks anew (the UI root does, once per root).
    static void ResetChoices() { VillageUpdradePopupCellData::ClearSelected(); }

    void StartPopup() override;
    void ClosePopup() override;

    void OnTouchTab1() { OnTab(kRunes); }
    void OnTouchTab2() { OnTab(kEquipment); }
    void OnTouchTab3() { OnTab(kPets); }
    void OnTouchFilter();
    void OnTouchUpgrade();

    void UpdateStatus();
    void UpdateGrid(int32_t tab);
    void UpdateSelected();
    std::vector<std::unique_ptr<game::VillageUpdradeMaterial>> GetMaterials(int32_t tab) const;

    int32_t CurrentTab() const { return m_currentTab; }
    int32_t CurrentFilter() const { return m_currentFilter; }
    const std::vector<std::unique_ptr<VillageUpdradePopupCellData>>& Rows() const { return m_rows; }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnDestroy() override;

private:
    void OnTab(int32_t tab);
    void SetBar(engine::Sprite* bar, double fill);
    void Upgrade(int32_t exp);

    int32_t m_currentTab = kNoTab;
    int32_t m_currentFilter = kAllLevels;
    std::vector<std::unique_ptr<VillageUpdradePopupCellData>> m_rows;
    static inline engine::Ref<VillageUpdradePopup> m_instance;
};

}  // namespace ui
