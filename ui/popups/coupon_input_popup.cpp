/*
 * Sends a typed coupon code and handles the server's reply. Confirm passes the code to the
 * director together with a reference to the form, and the static Answered grants the coupon, shows
 * the result and only then looks at the form. Because Answered needs no live popup, closing the
 * form while the request is running does not lose the reward.
 */
#include "ui/popups/coupon_input_popup.h"

#include "framework/singleton/director_base.h"
#include "framework/text/text_manager.h"
#include "game/progression/economy/coupon_manager.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/popups/coupon_result_popup.h"

namespace ui {

CouponInputPopup* CouponInputPopup::Show() {
    return PopupManager::Create<CouponInputPopup>(ZrPopupType::CouponInputPopup);
}

void CouponInputPopup::StartPopup() {
    PopupBase::StartPopup();
    // The hint is fetched at each opening in the current language, and setting the value to itself
    // afterwards keeps whatever the field holds.
    if (CouponInput) {
        CouponInput->defaultText = framework::TextManager::Get("CouponHint");
        CouponInput->SetValue(CouponInput->Value());
    }
}

void CouponInputPopup::Confirm() {
    // An empty code, a closing form or a missing director ends the call silently, with no toast
    // and no request.
    if (IsClosing() || !CouponInput || CouponInput->Value().empty()) {
        return;
    }
    framework::DirectorBase* director = framework::DirectorBase::Instance();
    if (director == nullptr) {
        return;
    }
    engine::Ref<CouponInputPopup> self = this;
    // The lambda captures the reference by value, not this, so the reply can arrive after the form
    // is destroyed.
    director->Coupon(CouponInput->Value(), [self](framework::ZrJson reply) { Answered(self, reply); });
}

void CouponInputPopup::Answered(const engine::Ref<CouponInputPopup>& form, const framework::ZrJson& reply) {
    // Leaves before Apply, so a refused code grants nothing, and the player can correct the text
    // and confirm again.
    if (reply.GetInt32("result") != kAccepted) {
        ToastPopup::Show("NoCoupon");
        return;
    }
    // Apply comes first because the result popup reads CouponManager::rewardCount, which should
    // belong to this coupon. With no message the popup still opens, with an empty text.
    const std::optional<std::string> message = game::CouponManager::Apply(reply);
    CouponResultPopup::Show(message.value_or(std::string()), game::CouponManager::rewardCount);
    // The form may be gone or already closing by now; only one that is still open is closed.
    if (CouponInputPopup* open = form.Get(); open != nullptr && !open->IsClosing()) {
        open->ClosePopup();
    }
}

void CouponInputPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<CouponInputPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 620, 360);
    dialog::DarkLabel(window, "Title", 0, 125, 540, 50, 30, "CouponTitle");
    // The code length is capped at kCodeLimit, and CouponNumber receives the field's label.
    popup->CouponInput =
        dialog::TextInput(window, "CouponField", 20, 520, 72, kCodeLimit, {}, popup->CouponNumber);
    dialog::Button(
        window, "ConfirmButton", "button_green", "Confirm", -130, -110, [popup] { popup->Confirm(); },
        "Confirm");
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 130, -110, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

void ShowCouponSample() {
    CouponInputPopup::Show();
}

// Connects the kind that Show requests with the template that builds it, and offers the form as
// the sample "coupon".
const PopupRegistration kRegistration{{.kind = ZrPopupType::CouponInputPopup,
                                       .samples = {{"coupon", &ShowCouponSample}},
                                       .build = &CouponInputPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
