#pragma once
// The view of one rune, equipment item or pet in the item lists, and its lock toggle. The
// inventories show them with the lock, the combine lists without it, and the village upgrade shows
// the three kinds' views in each of its places (its lock actions through SetStateChangeCallback).
//
// Named per kind: RuneInventoryPopupCellSlot, EquipmentInventoryPopupCellSlot,
// PetInventoryPopupCellSlot and RuneLockButton, EquipmentLockButton, PetLockButton.

#include <array>
#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/units/item_kinds.h"

namespace ui {

template <typename Kind>
class ItemLockButton : public engine::Behaviour {
public:
    using ItemPtr = typename Kind::ItemPtr;

    engine::Ref<engine::GameObject> Locked;
    engine::Ref<engine::GameObject> Unlocked;

    // Shows the item's lock.
    void Set(ItemPtr item);
    // Replaces the action told the new lock state after a touch (none: nothing is told).
    void SetStateChangeCallback(std::function<void(bool)> callback) {
        m_changedCallback = std::move(callback);
    }
    void updateImage();
    // Flips the item's lock, shows it and tells the action.
    void OnTouchButton();
    const ItemPtr& Item() const { return m_item; }

    static ItemLockButton* Build(engine::GameObject* parent, float x, float y);

private:
    ItemPtr m_item;
    std::function<void(bool)> m_changedCallback;
};

// How a slot view is built: with or without its lock, and the width a wide picture is cut to.
struct ItemSlotLook {
    bool lock = true;
    int wideImageWidth = 90;
};

template <typename Kind>
class ItemInventoryCellSlot : public engine::Behaviour {
public:
    using Item = typename Kind::Item;
    using ItemPtr = typename Kind::ItemPtr;
    static constexpr int kWidth = 216;
    static constexpr int kHeight = 172;

    engine::Ref<engine::Sprite> Image;
    engine::Ref<engine::Label> HeroName;
    engine::Ref<engine::Label> Level;
    std::array<engine::Ref<engine::Label>, 3> Attributes;
    // "Equipped", "NEW" or nothing.
    engine::Ref<engine::Label> Info;
    engine::Ref<engine::GameObject> Selected;
    engine::Ref<ItemLockButton<Kind>> LockButton;

    // Shows the item (hides the slot for none) and whether it is selected.
    void Set(const ItemPtr& item, bool isSelected);
    // The owner hero's name and tier; empty for runes.
    static std::string getTitleName(const Item& item);

    static ItemInventoryCellSlot* Build(engine::GameObject* parent, const std::string& name, float x, float y,
                                        ItemSlotLook look);

private:
    int m_wideImageWidth = 90;
};

using RuneLockButton = ItemLockButton<RuneKind>;
using EquipmentLockButton = ItemLockButton<EquipmentKind>;
using PetLockButton = ItemLockButton<PetKind>;
using RuneInventoryPopupCellSlot = ItemInventoryCellSlot<RuneKind>;
using EquipmentInventoryPopupCellSlot = ItemInventoryCellSlot<EquipmentKind>;
using PetInventoryPopupCellSlot = ItemInventoryCellSlot<PetKind>;

extern template class ItemLockButton<RuneKind>;
extern template class ItemLockButton<EquipmentKind>;
extern template class ItemLockButton<PetKind>;
extern template class ItemInventoryCellSlot<RuneKind>;
extern template class ItemInventoryCellSlot<EquipmentKind>;
extern template class ItemInventoryCellSlot<PetKind>;

}  // namespace ui
