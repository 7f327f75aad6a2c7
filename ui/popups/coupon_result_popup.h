#pragma once
// The rewards of a redeemed coupon (or of the server's automatic rewards): the message as given,
// one line a reward. An empty message opens nothing.

#include <cstdint>
#include <string>

#include "engine/ui/label.h"
#include "ui/popup/popup_base.h"

namespace ui {

class CouponResultPopup : public PopupBase {
public:
    engine::Ref<engine::Label> Message;

    // rows: how many reward keys the reply had (the message already lists them).
    static CouponResultPopup* Show(const std::string& message, int32_t rows);

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);
};

}  // namespace ui
