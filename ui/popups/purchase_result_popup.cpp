/*
 * Shows the bought product's title and celebrates it. Show creates the popup through PopupManager
 * and then writes the title, while StartPopup adds the confetti, the sound and the raised depth.
 * StartPopup uses the title label's position and not its text, so it does not depend on the title
 * having been set.
 */
#include "ui/popups/purchase_result_popup.h"

#include "game/core/sound_manager.h"
#include "game/ports/battle_effect_port.h"
#include "game/progression/economy/products.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"

namespace ui {

PurchaseResultPopup* PurchaseResultPopup::Show(const std::string& title) {
    auto* popup = PopupManager::Create<PurchaseResultPopup>(ZrPopupType::PurchaseResultPopup);
    // Creation can yield null, which is passed on to the caller, so callers must check the result
    // before using it.
    if (popup != nullptr && popup->Title) {
        popup->Title->SetText(title);
    }
    return popup;
}

void PurchaseResultPopup::StartPopup() {
    PopupBase::StartPopup();
    PopupManager* manager = PopupManager::Instance();
    if (manager != nullptr && manager->PopupParent && Title) {
        engine::Transform* parent = manager->PopupParent->transform();
        // The effect is parented to PopupParent, so the label's world position is converted into
        // that parent's local space; the label's own local position would be relative to the
        // window instead.
        const engine::Vector3 at = parent->InverseTransformPoint(Title->transform()->Position());
        game::BattleEffectPort::Current().MakeEffect(game::EffectType::ConfettiBlast, at, parent);
    }
    game::SoundManager::Instance().PlaySound(game::SoundType::ShopPurchase);
    dialog::RaisePanel(*this, kPanelDepth);
}

void PurchaseResultPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<PurchaseResultPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 560, 320);
    dialog::DarkLabel(window, "Heading", 0, 110, 480, 44, 28, "PurchaseComplete");
    // Made without a caption key, because Show supplies the text.
    popup->Title = dialog::DarkLabel(window, "Title", 0, 20, 480, 80, 34);
    dialog::Button(
        window, "OkButton", "button_green", "Confirm", 0, -100, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

void ShowResultSample() {
    PurchaseResultPopup::Show(game::Products::ProductName(game::ProductTypes::IAPGem2));
}

const PopupRegistration kRegistration{{.kind = ZrPopupType::PurchaseResultPopup,
                                       .samples = {{"purchase-result", &ShowResultSample}},
                                       .build = &PurchaseResultPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
