#pragma once
// The templates of the town's popups: the hero store purchase popup and the decoration shop.

namespace ui {

void RegisterTownPopupTemplates();

}  // namespace ui
