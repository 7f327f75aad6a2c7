/*
 * Offers to enlarge a full rune or equipment inventory. ShowFor makes the popup and stores two
 * callbacks that know the item kind, one filling the texts and one handling the buy button, so the
 * rest of the class works without knowing the kind. StartPopup runs the text callback once, and a
 * finished purchase runs it again, so the numbers follow the new size while the prompt stays open.
 */
#include "ui/units/ask_inventory_popup.h"

#include "engine/core/log.h"
#include "framework/text/text_manager.h"
#include "ui/popup/confirm_popup.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/units/item_inventory_samples.h"
#include "ui/units/item_kinds.h"
#include "ui/units/item_space.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

constexpr int kWidth = 700;
constexpr int kHeight = 420;
constexpr int kPanelDepth = 20;

constexpr dialog::FaceLook kBuyLook{.width = 220,
                                    .height = 76,
                                    .captionWidth = 190,
                                    .captionHeight = 30,
                                    .fontSize = 24,
                                    .outline = dialog::kButtonOutline};

}  // namespace

using item_space::SetText;

AskInventoryPopup* AskInventoryPopup::makeInstance() {
    return PopupManager::Create<AskInventoryPopup>(ZrPopupType::AskInventoryPopup);
}

// Kind supplies the constants, the saved inventory size, the item list and the fullness test. The
// callbacks are set only after the popup is made, so they must be in place before StartPopup runs,
// or the prompt shows no numbers and hides its buy button.
template <typename Kind>
AskInventoryPopup* AskInventoryPopup::ShowFor() {
    AskInventoryPopup* popup = makeInstance();
    if (popup == nullptr) {
        engine::Log::Warning("AskInventoryPopup: no prompt made for the full {} inventory", Kind::kName);
        return nullptr;
    }
    // The callbacks are stored in the popup and one is also handed on to the purchase dialog, so
    // they hold a reference that can be tested rather than a bare pointer.
    engine::Ref<AskInventoryPopup> self = popup;
    popup->m_updateInventorySizeText = [self] {
        if (!self) {
            return;
        }
        // Everything is read again at each call and nothing is captured but the popup, so the same
        // callback gives the new numbers after a purchase.
        const game::ItemInventoryConstants& constants = Kind::Constants();
        const int32_t size = Kind::InventorySize().Value();
        const int32_t unit = constants.InventoryIncreaseUnit.Value();
        const int count = static_cast<int>(Kind::Sorted().size());
        SetText(self->Inventory, item_space::SizeText(count, size, Kind::InventoryIsFull()));
        if (self->InventoryBuyButton) {
            // The button goes away once the size reaches the maximum; below it, one more unit is
            // on offer.
            self->InventoryBuyButton->SetActive(size < constants.MaxInventorySize.Value());
        }
        SetText(self->Price, constants.InventoryIncreasePrice.AmountString());
        // The text takes the size before and after: at size 100 with a unit of 25 it gets 100 and
        // 125.
        SetText(self->Amount, framework::TextManager::Get("MaxAmountIncrease", {size, size + unit}));
    };
    popup->m_purchaseCallback = [self] {
        const game::ItemInventoryConstants& constants = Kind::Constants();
        // A shortage ends here with a notice, and the purchase question is not asked.
        if (!constants.InventoryIncreasePrice.Clone().IsEnoughForConsume()) {
            ConfirmPopup::ShowRaw(framework::TextManager::Get("NotEnoughSoulstone"), nullptr);
            return;
        }
        // The answer may come after this prompt has closed, so the popup is tested again before
        // its texts are refreshed.
        item_space::AskBuy(constants, &Kind::InventorySize, [self] {
            if (self && self->m_updateInventorySizeText) {
                self->m_updateInventorySizeText();
            }
        });
    };
    return popup;
}

AskInventoryPopup* AskInventoryPopup::ShowForRune() {
    return ShowFor<RuneKind>();
}

AskInventoryPopup* AskInventoryPopup::ShowForEquipment() {
    return ShowFor<EquipmentKind>();
}

void AskInventoryPopup::StartPopup() {
    PopupBase::StartPopup();
    if (m_updateInventorySizeText) {
        m_updateInventorySizeText();
    } else if (InventoryBuyButton) {
        // Made bare: nothing to buy.
        InventoryBuyButton->SetActive(false);
    }
    dialog::RaisePanel(*this, kPanelDepth);
}

void AskInventoryPopup::OnTouchPurchase() {
    // Empty when the popup was made without ShowFor, in which case a touch does nothing.
    if (m_purchaseCallback) {
        m_purchaseCallback();
    }
}

void AskInventoryPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<AskInventoryPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, kWidth, kHeight);
    popup->Message = dialog::DarkLabel(window, "Message", 0, 130, kWidth - 80, 90, 26, "AskInventoryMessage");
    popup->Inventory = dialog::DarkLabel(window, "Inventory", 0, 50, 300, 44, 30);
    popup->Amount = dialog::DarkLabel(window, "Amount", 0, 0, kWidth - 120, 40, 24);
    ZrButton* buy = dialog::Button(
        window, "InventoryBuyButton", "button_green", "Buy", -130, -120,
        [popup] { popup->OnTouchPurchase(); }, "OnTouchPurchase", kBuyLook);
    // The price line is built under this button's object, so hiding the button hides the price
    // with it.
    popup->InventoryBuyButton = buy->gameObject();
    popup->Price = item_space::RewardLine(buy->gameObject(), "Price", "SoulStone", kBuyLook);
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 130, -120, [popup] { popup->ClosePopup(); },
        "ClosePopup", kBuyLook);
}

namespace {

void ShowRuneSample() {
    PrepareInventorySamples();
    AskInventoryPopup::ShowForRune();
}

// Ties the popup kind to its template builder, and offers the rune version as a sample.
const PopupRegistration kRegistration{{.kind = ZrPopupType::AskInventoryPopup,
                                       .samples = {{"ask-inventory", &ShowRuneSample}},
                                       .build = &AskInventoryPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
