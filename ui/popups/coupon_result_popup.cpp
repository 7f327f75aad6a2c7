/*
 * Shows a given text in a one-button dialog. Show creates the popup through the manager and then
 * fills its label, BuildTemplate lays out the object and wires the button to ClosePopup, and the
 * static registration at the end ties that layout and a sample to the popup's kind.
 */
#include "ui/popups/coupon_result_popup.h"

#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"

namespace ui {

CouponResultPopup* CouponResultPopup::Show(const std::string& message, int32_t /*rows*/) {
    if (message.empty()) {
        return nullptr;
    }
    auto* popup = PopupManager::Create<CouponResultPopup>(ZrPopupType::CouponResultPopup);
    // Both the popup and its label reference are tested before the text is written, so callers
    // have to expect null for a failed creation as well as for an empty message.
    if (popup != nullptr && popup->Message) {
        popup->Message->SetText(message);
    }
    return popup;
}

void CouponResultPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<CouponResultPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 620, 480);
    dialog::DarkLabel(window, "Title", 0, 185, 540, 50, 30, "CouponResultTitle");
    popup->Message = dialog::Message(window, 10, 540, 260);
    dialog::Button(
        window, "OkButton", "button_green", "Confirm", 0, -170, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

void ShowCouponResultSample() {
    CouponResultPopup::Show("[000000]100 gems[-]\n[000000]5,000 gold[-]", 2);
}

const PopupRegistration kRegistration{{.kind = ZrPopupType::CouponResultPopup,
                                       .samples = {{"coupon-result", &ShowCouponResultSample}},
                                       .build = &CouponResultPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
