#pragma once
// The pieces every tower-family lobby is laid out from: outlined texts over its pictures, a
// background over the whole screen that takes the taps meant for the main screen under it, and
// the exit button at the top left.

#include <functional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace screens::tower_lobby_parts {

// The height of the lobbies' top row (exit button, title, counters).
inline constexpr float kTopY = 318.0f;

// An outlined label at (x, y); with a key, it shows the key's text.
engine::Label* Outlined(engine::GameObject* parent, const std::string& name, float x, float y, int width,
                        int height, int fontSize, const std::string& key = {});
// A picture of the atlas stretched over the screen, taking every tap that reaches it.
engine::Sprite* Cover(engine::GameObject* parent, const char* name, engine::GameObject* sceneRoot,
                      const char* atlas, const char* sprite);
// The red "TowerExit" button at the top left of a screen halfWidth wide on each side.
void ExitButton(engine::GameObject* parent, float halfWidth, std::function<void()> exit,
                const char* handlerName);

}  // namespace screens::tower_lobby_parts
