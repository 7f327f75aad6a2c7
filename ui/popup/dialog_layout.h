#pragma once
// The pieces the dialogs' templates are built from: a popup root (its panel and its stopped
// appear tweens), the dim background that catches taps meant for the popups below, the window
// frame, the message label and the buttons, all on the interface atlas.

#include <functional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/popup/popup_base.h"
#include "ui/widgets/zr_button.h"

namespace ui::dialog {

inline constexpr const char* kAtlas = "Art/UI";
inline constexpr int kMessageFontSize = 28;
// Questions and confirmations raise themselves over the popups below to this panel depth.
inline constexpr int kQuestionDepth = 90;

// A question's or confirmation's message in the dark body colour: "[2A2424]" + message + "[-]".
std::string DarkText(const std::string& message);
// Raises the popup's panel to a fixed depth, and to a render queue when one is given.
void RaisePanel(PopupBase& popup, int depth, int renderQueue = 0);

// The panel and the scale and alpha tweens of the default animation (stopped, so nothing moves
// before the manager plays them).
void PopupRoot(engine::GameObject& root);
// The dim layer over the whole popup area, below the window; off until the popup is placed.
void Background(engine::GameObject& root, PopupBase& popup);
// The window: a framed panel of the given size, centred.
engine::GameObject* Window(engine::GameObject& root, int width, int height);
// The usual popup: its root, its background and its window of the given size; gives the window.
engine::GameObject* Frame(engine::GameObject& root, PopupBase& popup, int width, int height);
// A label of dark text on the window at (x, y); with a key, it shows the key's text.
engine::Label* DarkLabel(engine::GameObject* parent, const std::string& name, float x, float y, int width,
                         int height, int fontSize, const std::string& textKey = {});
// A message label: text whose markup gives its colour, wrapped to the width.
engine::Label* Message(engine::GameObject* parent, float y, int width, int height);
// A button with a sprite of the atlas and a translated caption, running handler on a click; the
// handler is bound under the popup operation's name.
ZrButton* Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                 const std::string& captionKey, float x, float y, std::function<void()> handler,
                 const std::string& handlerName);

// The common question: background, window, message and a yes and a no button ("OnTouchYes" and
// "ClosePopup"); gives the message label.
engine::Label* Question(engine::GameObject& root, PopupBase& popup, std::function<void()> yes);

}  // namespace ui::dialog
