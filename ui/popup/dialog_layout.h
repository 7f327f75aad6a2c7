#pragma once
// The pieces the popups' templates (and the menus over the scenes) are built from: a popup root
// (its panel and its stopped appear tweens), the dim background that catches taps meant for the
// popups below, the window frame, the message label, button faces and buttons, icons and
// outlined labels, all on the interface atlas unless told otherwise.

#include <functional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/popup/popup_base.h"
#include "ui/text/label_text.h"
#include "ui/widgets/zr_button.h"
#include "ui/widgets/zr_check_box.h"

namespace ui::dialog {

inline constexpr const char* kAtlas = "Art/UI";
// The town's pictures: the stores, the decorations and the roads.
inline constexpr const char* kTownAtlas = "Art/Town";
inline constexpr int kMessageFontSize = 28;
// A label's depth unless told otherwise.
inline constexpr int kLabelDepth = 5;
// Questions and confirmations raise themselves over the popups below to this panel depth.
inline constexpr int kQuestionDepth = 90;
// The opacity of the dark outline of the dialogs' button captions.
inline constexpr float kButtonOutline = 0.8f;

// How a button's face looks: its size, its caption's room, the caption's font size, the face's
// depth (the caption one above) and the opacity of the caption's dark outline (none at 0). The
// defaults are the dialogs' buttons.
struct FaceLook {
    int width = 200, height = 72;
    int captionWidth = 176, captionHeight = 56;
    int fontSize = 28, depth = 3;
    float outline = 0;
};
// The dialogs' buttons: the standard face with an outlined caption.
inline constexpr FaceLook kButtonLook{.outline = kButtonOutline};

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
// How to make a label at (x, y) of the size and font size, at the depth; with a key, it shows the
// key's text (the rest as LabelSpec has it: white, shrinking to fit).
LabelSpec LabelAt(const std::string& name, float x, float y, int width, int height, int fontSize,
                  int depth = kLabelDepth, const std::string& textKey = {});
// A label with a dark outline of the given opacity, two pixels wide (captions and counters over
// pictures).
engine::Label* OutlinedLabel(engine::GameObject* parent, const LabelSpec& spec, float outline);
// A button's face: a sliced sprite of the atlas with its translated caption ("Label"), taking no
// taps (a button shown disabled, a sign).
engine::GameObject* Face(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                         const std::string& captionKey, float x, float y, const FaceLook& look = {});
// A face taking taps (it gets its collider as it wakes), running handler on a click; the handler
// is bound under the popup operation's name.
ZrButton* Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                 const std::string& captionKey, float x, float y, std::function<void()> handler,
                 const std::string& handlerName, const FaceLook& look = kButtonLook);
// A picture of the atlas on an object of its own at (x, y); without a sprite, the atlas waits
// for the picture's name.
engine::Sprite* Icon(engine::GameObject* parent, const std::string& name, const std::string& sprite, float x,
                     float y, int width, int height, int depth, const std::string& atlas = kAtlas);

// A one-line text input on a light frame centred at (0, y); its label ("Label") shows the typed
// text, or defaultText while it is empty. limit: the most characters it takes (0: no limit).
engine::InputField* TextInput(engine::GameObject* parent, const std::string& name, float y, int width,
                              int height, int limit, const std::string& defaultText,
                              engine::Ref<engine::Label>& label);

// A check box at (x, y): its mark on the left (a light frame off, green on) and its translated
// caption; the whole row takes taps.
ZrCheckBox* CheckBox(engine::GameObject* parent, const std::string& name, float x, float y,
                     const std::string& captionKey);

// The check box's caption in white with a dark outline, for a box over a screen's dark picture.
void LightCaption(ZrCheckBox& box);

// The common question: background, window, message and a yes and a no button ("OnTouchYes" and
// "ClosePopup"); gives the message label.
engine::Label* Question(engine::GameObject& root, PopupBase& popup, std::function<void()> yes);

}  // namespace ui::dialog
