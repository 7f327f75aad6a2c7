#pragma once
// The captain popup's row showing a costume, among the rows its list has made; none when no row
// shows it now.

#include <cstdint>

#include "ui/units/captain_upgrade_popup.h"

namespace uitest {

inline ui::CaptainUpgradePopupCostumeCell* CostumeCellOf(ui::CaptainUpgradePopup* popup, int32_t type) {
    ui::CaptainUpgradePopupCostumeCell* found = nullptr;
    popup->Grid->IterateAction<ui::CaptainUpgradePopupCostumeCell>(
        [&](ui::CaptainUpgradePopupCostumeCell& cell) {
            auto* data = dynamic_cast<ui::CaptainUpgradePopupCostumeCellData*>(cell.Data());
            if (data != nullptr && data->Type() == type) {
                found = &cell;
            }
        });
    return found;
}

}  // namespace uitest
