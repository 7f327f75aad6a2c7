/*
 * Fills in the dialog helpers for labels, covers and buttons with the lobbies' shared values, so a
 * lobby supplies just names, places, text keys and callbacks.
 */
#include "screens/towers/tower_lobby_parts.h"

#include "engine/ui/box_collider.h"
#include "screens/scene/scene_root.h"
#include "ui/popup/dialog_layout.h"

namespace screens::tower_lobby_parts {

namespace dialog = ui::dialog;

engine::Label* Outlined(engine::GameObject* parent, const std::string& name, float x, float y, int width,
                        int height, int fontSize, const std::string& key) {
    return dialog::OutlinedLabel(
        parent, dialog::LabelAt(name, x, y, width, height, fontSize, dialog::kLabelDepth, key),
        dialog::kButtonOutline);
}

engine::Sprite* Cover(engine::GameObject* parent, const char* name, engine::GameObject* sceneRoot,
                      const char* atlas, const char* sprite) {
    engine::Sprite* cover = MakeCover(parent, name, sceneRoot, atlas, sprite, 0);
    // The collider is what catches the taps. With auto-resize on, it follows the size of the
    // stretched picture instead of keeping a size of its own.
    cover->gameObject()->AddComponent<engine::BoxCollider>();
    cover->autoResizeBoxCollider = true;
    return cover;
}

void ExitButton(engine::GameObject* parent, float halfWidth, std::function<void()> exit,
                const char* handlerName) {
    // x is derived from the left edge: with halfWidth 640 it is -640 + 110 = -530, so the button
    // stays 110 units in from the edge on wider screens too.
    dialog::Button(parent, "ExitButton", "button_red", "TowerExit", -halfWidth + 110, kTopY, std::move(exit),
                   handlerName,
                   {.width = 180,
                    .height = 64,
                    .captionWidth = 160,
                    .captionHeight = 50,
                    .fontSize = 26,
                    .outline = dialog::kButtonOutline});
}

}  // namespace screens::tower_lobby_parts
