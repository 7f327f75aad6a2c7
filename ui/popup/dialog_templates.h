#pragma once
// Registers the object templates of the standard dialogs, the feedback form and the notice popup
// under "Prefab/Popup/<kind>". The UI root does it once as it is built.

namespace ui {

void RegisterDialogTemplates();

}  // namespace ui
