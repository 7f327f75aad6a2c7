#pragma once
// The price question before a purchase or a sale: the message, the price with its icon, a buy and
// a cancel button. Buy runs the callback once, for a sale or an affordable price, and closes; the
// callback does the spending. An unaffordable price shows its shortage toast and stays open.

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/label.h"
#include "game/core/zr_resource.h"
#include "ui/popup/singleton_popup_base.h"

namespace ui {

class AskWithPricePopup : public SingletonPopupBase<AskWithPricePopup, PopupInstanceFrom::Opening> {
public:
    engine::Ref<engine::Label> Message;
    engine::Ref<engine::GameObject> SoulStone;
    engine::Ref<engine::GameObject> Gold;
    engine::Ref<engine::GameObject> Gem;
    engine::Ref<engine::GameObject> BlackGold;
    engine::Ref<engine::GameObject> RedStone;
    engine::Ref<engine::Label> Price;

    static AskWithPricePopup* Show(const std::string& rawMessage, const game::ZrResource& price,
                                   std::function<void()> buyCallback, bool isSell);

    void StartPopup() override;
    void Buy();
    void Cancel() { ClosePopup(); }
    void ClosePopup() override;

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

private:
    std::optional<game::ZrResource> m_price;
    std::function<void()> m_buyCallback;
    bool m_bIsPurchased = false;
    bool m_bIsSell = false;
};

}  // namespace ui
