/*
 * Switches the game clock with the editing state; setting the state already held does nothing, so
 * the shop is not shown twice.
 */
#include "screens/decoration/village_editing.h"

#include "engine/core/time.h"
#include "ui/popups/decoration_purchase_popup.h"

namespace screens {

void VillageEditingPort::SetState(VillageStates state) {
    if (state == m_state) {
        return;
    }
    m_state = state;
    if (state == VillageStates::Play) {
        engine::Time::SetTimeScale(1.0f);
        ui::DecorationPurchasePopup::SetVisible(true);
    } else {
        engine::Time::SetTimeScale(0.0f);
    }
}

}  // namespace screens
