#pragma once
// The result of a completed money purchase: the product's title under a burst of confetti, with
// the purchase sound, raised over the popups below.

#include <string>

#include "engine/ui/label.h"
#include "ui/popup/popup_base.h"

namespace ui {

class PurchaseResultPopup : public PopupBase {
public:
    static constexpr int kPanelDepth = 85;

    engine::Ref<engine::Label> Title;

    static PurchaseResultPopup* Show(const std::string& title);

    void StartPopup() override;

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);
};

}  // namespace ui
