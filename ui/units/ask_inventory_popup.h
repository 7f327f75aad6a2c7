#pragma once
// The full-inventory prompt (kind 28): the training tower's and the world raid's challenge opens
// it instead of entering while the rune or equipment inventory is full. It shows the items held
// against the slots, the price of 25 more and the size before and after, and buys them (short of
// soul stones it only says so). Made without ShowForRune or ShowForEquipment it offers nothing.

#include <functional>

#include "engine/ui/label.h"
#include "ui/popup/popup_base.h"

namespace ui {

class AskInventoryPopup : public PopupBase {
public:
    engine::Ref<engine::Label> Message;
    engine::Ref<engine::Label> Inventory;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Label> Amount;
    engine::Ref<engine::GameObject> InventoryBuyButton;

    // The prompt for runes or for equipment; none (logged) when no popup could be made.
    static AskInventoryPopup* ShowForRune();
    static AskInventoryPopup* ShowForEquipment();

    void StartPopup() override;
    void OnTouchPurchase();

    static void BuildTemplate(engine::GameObject& root);

private:
    template <typename Kind>
    static AskInventoryPopup* ShowFor();
    static AskInventoryPopup* makeInstance();

    std::function<void()> m_purchaseCallback;
    std::function<void()> m_updateInventorySizeText;
};

}  // namespace ui
