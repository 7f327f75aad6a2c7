#pragma once
// The filled equip and select popups for the pictures: the sample heroes with items of the
// popup's own kind made for them, the first of each worn. A sample makes only its own kind, so
// the pictures of the other item popups show what they would without it.

#include "ui/popup/zr_popup_type.h"

namespace ui {

// Items of the kind the popup shows (equipment, pets or runes) for the sample heroes of tier C and
// the captain.
void PrepareSampleItems(ZrPopupType kind);
void ShowItemEquipSample(ZrPopupType kind);
// The select popup for the first tier C hero's slot, which holds an item.
void ShowItemSelectSample(ZrPopupType kind);

}  // namespace ui
