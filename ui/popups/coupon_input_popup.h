#pragma once
// The coupon code form: the director sends the typed code to the primary server (in upper case).
// A reply whose "result" is not 1 toasts "NoCoupon" and keeps the form open; an accepted one is
// granted (CouponManager::Apply), its message shown in the coupon result popup, and the form
// closes. A failed request shows nothing. The input takes at most kCodeLimit characters.

#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/json/zr_json.h"
#include "ui/popup/popup_base.h"

namespace ui {

class CouponInputPopup : public PopupBase {
public:
    static constexpr int kCodeLimit = 20;
    // The reply's "result" of an accepted coupon.
    static constexpr int32_t kAccepted = 1;

    engine::Ref<engine::Label> CouponNumber;
    engine::Ref<engine::InputField> CouponInput;

    static CouponInputPopup* Show();

    void StartPopup() override;
    void Confirm();

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

private:
    // Runs whether or not the form is still open: a coupon the server took is granted either way.
    static void Answered(const engine::Ref<CouponInputPopup>& form, const framework::ZrJson& reply);
};

}  // namespace ui
