#pragma once
// The equipment and pet equip popups of the laboratory (kinds 13 and 34): one hero tier at a time,
// three hero slots a row, the captain's first and then the tier's opened heroes in type order.
// A slot shows the hero as a figure, its reinforce level and the item it wears (marked when the
// item was made for another hero, whose bonuses it does not give). Touching a slot opens the
// family's select popup and the choice is worn at once; the automatic button gives every hero
// of the tier (the captain on tier C only) its best own item. Closing refreshes the laboratory,
// and for pets the pets drawn in the village and the dungeon.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture_widget.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/singleton_popup_base.h"
#include "ui/units/item_families.h"
#include "ui/units/tier_list_popup.h"
#include "ui/units/tier_tabs.h"

namespace game {
class Hero;
class HeroUnitViewPort;
}  // namespace game

namespace ui {

// One hero slot of a row.
template <typename F>
class ItemEquipSlotData {
public:
    using Item = typename F::Item;

    ItemEquipSlotData(int slotIndex, std::shared_ptr<game::Hero> hero);

    int SlotIndex() const { return m_slotIndex; }
    game::Hero& TargetHero() const { return *m_targetHero; }
    const std::shared_ptr<game::Hero>& HeroHandle() const { return m_targetHero; }
    // What the hero wears now; none when nothing.
    std::shared_ptr<Item> Equipment() const;
    // Worn from now on (none: taken off); the previous item is no longer worn.
    void SetEquipment(const std::shared_ptr<Item>& item);
    // The item worn was made for another hero.
    bool IsNotTargetHero() const;

private:
    int m_slotIndex;
    std::shared_ptr<game::Hero> m_targetHero;
};

template <typename F>
class ItemEquipCellData : public ReuseCellData {
public:
    static constexpr int kSlots = 3;

    // Appends a slot for the hero; false once the row is full (a fourth add is refused), and
    // whether room is left otherwise.
    bool Add(std::shared_ptr<game::Hero> hero);
    // None beyond the row.
    ItemEquipSlotData<F>* Get(int idx) const;
    int Size() const { return static_cast<int>(m_datas.size()); }

private:
    std::vector<std::unique_ptr<ItemEquipSlotData<F>>> m_datas;
};

template <typename F>
class ItemEquipCellSlot : public engine::Behaviour {
public:
    engine::Ref<engine::TextureWidget> UnitView;
    engine::Ref<engine::Label> HeroName;
    engine::Ref<engine::Label> ReinforceLevel;
    engine::Ref<engine::Sprite> ItemImage;
    engine::Ref<engine::Label> ItemLevel;
    // ATT and HP raises; pets: damage ratio, double and triple attack.
    std::array<engine::Ref<engine::Label>, 3> Stats;
    engine::Ref<engine::GameObject> Equipped;
    engine::Ref<engine::GameObject> Empty;
    engine::Ref<engine::GameObject> Decrease;
    // The row view that holds the slot.
    engine::Ref<UIReuseScrollViewCell> ParentCell;

    void UpdateData(ItemEquipSlotData<F>* data);
    void OnTouchSlot();

    ItemEquipSlotData<F>* Data() const { return m_data; }
    const game::HeroUnitViewPort* Portrait() const { return m_portrait.get(); }
    // The render-grid cell of the slot: three per row view.
    int GridCell() const;

    static ItemEquipCellSlot* Build(engine::GameObject* parent, const std::string& name, float x);

private:
    void UpdatePortrait();

    ItemEquipSlotData<F>* m_data = nullptr;
    int32_t m_prevHeroIndex = -1;
    std::shared_ptr<game::HeroUnitViewPort> m_portrait;
};

template <typename F>
class ItemEquipCell : public ReuseCell<ItemEquipCellData<F>> {
public:
    static constexpr const char* kTemplate = F::kEquipCell;
    static constexpr int kWidth = 1160;
    static constexpr int kHeight = 272;
    static constexpr int kSlots = ItemEquipCellData<F>::kSlots;

    std::array<engine::Ref<ItemEquipCellSlot<F>>, kSlots> Slots;

    using ReuseCell<ItemEquipCellData<F>>::UpdateData;
    void UpdateData() override;

    static void RegisterTemplate();
};

template <typename F>
class ItemEquipPopup : public SingletonPopupBase<ItemEquipPopup<F>> {
public:
    using CellData = ItemEquipCellData<F>;
    using Cell = ItemEquipCell<F>;

    engine::Ref<UIReuseGrid> Grid;
    TierTabs::Toggles TabToggles;
    tier_list::Dots TapNoties;

    // When the popup is open: the visible rows and the tab marks redrawn.
    static void UpdateCellData();

    void InitializePopup() override;
    void StartPopup() override;
    void ClosePopup() override;

    void OnTab1() { OnTouchTab(0); }
    void OnTab2() { OnTouchTab(1); }
    void OnTab3() { OnTouchTab(2); }
    void OnTab4() { OnTouchTab(3); }
    void OnTab5() { OnTouchTab(4); }
    void OnTouchTab(int32_t tier);
    void OnTouchAutoEquip();
    void updateTabNoties();

    int32_t CurrentTab() const { return m_curTab; }
    const std::vector<std::unique_ptr<CellData>>& Rows() const { return m_rows; }
    // The slot view showing the hero now; none while the hero's row is not in view.
    ItemEquipCellSlot<F>* SlotOf(int32_t heroIndex) const;

    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnDestroy() override;

private:
    int32_t m_curTab = TierTabs::kNone;
    std::vector<std::unique_ptr<CellData>> m_rows;
};

using EquipmentEquipPopup = ItemEquipPopup<EquipmentItems>;
using PetEquipPopup = ItemEquipPopup<PetItems>;

extern template class ItemEquipSlotData<EquipmentItems>;
extern template class ItemEquipSlotData<PetItems>;
extern template class ItemEquipCellData<EquipmentItems>;
extern template class ItemEquipCellData<PetItems>;
extern template class ItemEquipCellSlot<EquipmentItems>;
extern template class ItemEquipCellSlot<PetItems>;
extern template class ItemEquipCell<EquipmentItems>;
extern template class ItemEquipCell<PetItems>;
extern template class ItemEquipPopup<EquipmentItems>;
extern template class ItemEquipPopup<PetItems>;

}  // namespace ui
