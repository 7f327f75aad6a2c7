/*
 * Registers the hero store purchase and decoration purchase popup templates in a single call.
 */
#include "ui/popups/town_popup_templates.h"

#include "ui/popups/decoration_purchase_popup.h"
#include "ui/units/hero_store_purchase_popup.h"

namespace ui {

void RegisterTownPopupTemplates() {
    HeroStorePurchasePopup::RegisterTemplate();
    DecorationPurchasePopup::RegisterTemplate();
}

}  // namespace ui
