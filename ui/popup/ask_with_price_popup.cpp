/*
 * Asks for a yes to a price and runs the caller's action on agreement. Show fills the popup with
 * the message, price and callback, StartPopup turns the stored price into an icon and an amount,
 * and Buy decides between running the callback and showing a shortage toast. The stored price
 * links these steps: without it nothing is priced and Buy does nothing. Cancelling goes straight
 * to closing, so the callback is not run.
 */
#include "ui/popup/ask_with_price_popup.h"

#include "engine/scene/templates.h"
#include "framework/text/text_manager.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"

namespace ui {

namespace {

using Types = game::ZrResourceTypes;

// The price's icon, shown for the price's resource only.
engine::GameObject* Icon(engine::GameObject* parent, const char* sprite) {
    // The icons share one position and start hidden, so StartPopup can reveal a single one without
    // hiding the others.
    engine::GameObject* object = dialog::Icon(parent, sprite, sprite, -90, -25, 48, 48, 4)->gameObject();
    object->SetActive(false);
    return object;
}

}  // namespace

// The message is finished display text, not a text key. On null the callback is dropped and the
// caller must not expect an answer.
AskWithPricePopup* AskWithPricePopup::Show(const std::string& rawMessage, const game::ZrResource& price,
                                           std::function<void()> buyCallback, bool isSell) {
    auto* popup = PopupManager::Create<AskWithPricePopup>(ZrPopupType::AskWithPricePopup);
    if (popup == nullptr) {
        return nullptr;
    }
    if (popup->Message) {
        popup->Message->SetText(dialog::DarkText(rawMessage));
    }
    popup->m_buyCallback = std::move(buyCallback);
    // The popup keeps its own copy because the caller's price may be a temporary, as in the sample
    // below. It has to be set before StartPopup reads it.
    popup->m_price = price.Clone();
    popup->m_bIsSell = isSell;
    HoldInstance(popup);
    return popup;
}

void AskWithPricePopup::StartPopup() {
    SingletonPopupBase::StartPopup();
    dialog::RaisePanel(*this, dialog::kQuestionDepth);
    // Arms Buy again for this opening.
    m_bIsPurchased = false;
    if (!m_price) {
        return;
    }
    engine::Ref<engine::GameObject> icon;
    switch (m_price->Type()) {
        case Types::Gold:
            icon = Gold;
            break;
        case Types::Gem:
            icon = Gem;
            break;
        case Types::SoulStone:
            icon = SoulStone;
            break;
        case Types::BlackGold:
            icon = BlackGold;
            break;
        case Types::RedStone:
            icon = RedStone;
            break;
        // A resource without an icon here still gets its amount shown.
        default:
            break;
    }
    if (icon) {
        icon->SetActive(true);
    }
    if (Price) {
        Price->SetText(m_price->AmountString());
    }
}

void AskWithPricePopup::Buy() {
    // Stops a second tap from running the callback again once the purchase is done or the popup is
    // closing.
    if (IsClosing() || m_bIsPurchased || !m_price) {
        return;
    }
    // A sale skips the affordability test, since the player receives the price. An empty callback
    // still counts as agreement and closes the popup.
    if (m_bIsSell || m_price->IsEnoughForConsume()) {
        if (m_buyCallback) {
            m_buyCallback();
        }
        m_bIsPurchased = true;
        ClosePopup();
        return;
    }
    switch (m_price->Type()) {
        case Types::Gold:
        case Types::Gem:
        case Types::SoulStone:
        case Types::BlackGold:
            // The purchased flag stays false on this path, so the player can press Buy again after
            // getting more of the resource.
            ToastPopup::ShowNotEnough(m_price->Type());
            break;
        case Types::RedStone:
            // Red stone uses its own text key; resource types outside these cases get no toast.
            ToastPopup::Show("NotEnoughRedStone");
            break;
        default:
            break;
    }
}

void AskWithPricePopup::ClosePopup() {
    SingletonPopupBase::ClosePopup();
}

void AskWithPricePopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<AskWithPricePopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 640, 420);
    popup->Message = dialog::Message(window, 80, 560, 180);
    popup->Gold = Icon(window, "Gold");
    popup->Gem = Icon(window, "Gem");
    popup->SoulStone = Icon(window, "SoulStone");
    popup->BlackGold = Icon(window, "BlackGold");
    popup->RedStone = Icon(window, "RedStone");
    popup->Price = dialog::DarkLabel(window, "Price", 30, -25, 200, 48, 30);
    dialog::Button(
        window, "BuyButton", "button_green", "Confirm", -130, -145, [popup] { popup->Buy(); }, "Buy");
    dialog::Button(
        window, "CancelButton", "button_red", "Cancel", 130, -145, [popup] { popup->Cancel(); }, "Cancel");
}

namespace {

// The amount is given twice, once for the message text and once for the price label, and the two
// must match.
void ShowAskWithPriceSample() {
    AskWithPricePopup::Show(framework::TextManager::Get("AskVillageUpgrade", {int64_t{12345}}),
                            game::ZrResource(game::ZrResourceTypes::Gold, 12345), nullptr, false);
}

const PopupRegistration kRegistration{{.kind = ZrPopupType::AskWithPricePopup,
                                       .samples = {{"ask_with_price", &ShowAskWithPriceSample}},
                                       .build = &AskWithPricePopup::BuildTemplate}};

}  // namespace

}  // namespace ui
