/*
 * Builds popups out of sprites, labels, colliders and buttons, placed in code at fixed
 * coordinates. Frame lays the base by calling PopupRoot, Background and Window, and labels, inputs
 * and buttons are then hung on the window it returns. Stacking rests on depth numbers: the dim
 * layer at 0, the window at 1, inputs and check box rows at 2, default button faces at 3 and dark
 * labels at 5. Question joins these steps into a complete yes/no popup and returns its message
 * label, which still has no text.
 */
#include "ui/popup/dialog_layout.h"

#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/tween.h"
#include "ui/text/label_text.h"

namespace ui::dialog {

namespace {

// Without a popup area to cover (no UI root), the layer takes a size larger than the screen.
constexpr int kBackgroundSize = 2560;
// Added on each of the four sides: an area 1280 wide gets a layer 1280 + 2 * 400 = 2080 wide,
// which still spans it at a scale of 0.7 (1456).
constexpr float kBackgroundMargin = 400.0f;
// DarkText's 2A2424 as fractions: 2A is 42 and 42 / 255 is about 0.16, 24 is 36 and 36 / 255 is
// about 0.14. Change both together, or coloured labels and marked-up messages drift apart.
const engine::Color kDarkText(0.16f, 0.14f, 0.14f, 1);

// T has to offer SetEnabled, as the tweens do. The component stays on the object, where
// PopupBase::InitializePopup can find it by type.
template <typename T>
void AddStopped(engine::GameObject& root) {
    root.AddComponent<T>()->SetEnabled(false);
}

}  // namespace

// Message labels are white by default, so the dark colour has to travel inside the text. The
// closing [-] ends it, so text joined on afterwards is not tinted.
std::string DarkText(const std::string& message) {
    return "[2A2424]" + message + "[-]";
}

void RaisePanel(PopupBase& popup, int depth, int renderQueue) {
    engine::Panel* panel = popup.GetPanel();
    if (panel == nullptr) {
        return;
    }
    panel->SetDepth(depth);
    // With the default 0 the panel keeps the render queue mode it had; a positive value fixes
    // where its queue starts, as LoadingNotificationPopup does with 3850.
    if (renderQueue > 0) {
        panel->renderQueue = engine::RenderQueue::StartAt;
        panel->startingRenderQueue = renderQueue;
    }
}

void PopupRoot(engine::GameObject& root) {
    root.AddComponent<engine::Panel>();
    AddStopped<engine::TweenScale>(root);
    AddStopped<engine::TweenAlpha>(root);
}

void Background(engine::GameObject& root, PopupBase& popup) {
    auto* object = engine::GameObject::Create("Background", &root);
    auto* dim = object->AddComponent<engine::Sprite>();
    dim->SetDimensions(kBackgroundSize, kBackgroundSize);
    if (engine::GameObject* area = engine::GameObject::Find("PopupPanel")) {
        // Past the area's edges, so that a popup scaled down as it appears still covers it.
        dim->SetAnchor(area->transform(), -kBackgroundMargin, -kBackgroundMargin, kBackgroundMargin,
                       kBackgroundMargin);
    }
    dim->SetColor(engine::Color(0, 0, 0, 0.55f));
    dim->SetDepth(0);
    // The collider is added before the resize calls, which fit it to the sprite.
    object->AddComponent<engine::BoxCollider>();
    dim->autoResizeBoxCollider = true;
    dim->ResizeCollider();
    object->SetActive(false);
    popup.BackgroundObject = object;
}

engine::GameObject* Window(engine::GameObject& root, int width, int height) {
    auto* object = engine::GameObject::Create("Window", &root);
    auto* frame = object->AddComponent<engine::Sprite>();
    frame->SetSprite(kAtlas, "panel");
    frame->type = engine::SpriteType::Sliced;
    frame->SetDimensions(width, height);
    frame->SetDepth(1);
    // Taps on the window itself go nowhere.
    object->AddComponent<engine::BoxCollider>();
    frame->autoResizeBoxCollider = true;
    frame->ResizeCollider();
    return object;
}

// Call it once per root: each call adds another panel, pair of tweens, background and window.
engine::GameObject* Frame(engine::GameObject& root, PopupBase& popup, int width, int height) {
    PopupRoot(root);
    Background(root, popup);
    return Window(root, width, height);
}

// Fills in the common fields only; the caller may still change the returned spec before making the
// label, as DarkLabel does with the colour.
LabelSpec LabelAt(const std::string& name, float x, float y, int width, int height, int fontSize, int depth,
                  const std::string& textKey) {
    LabelSpec spec{.name = name, .x = x, .y = y, .width = width, .height = height, .fontSize = fontSize};
    spec.depth = depth;
    spec.textKey = textKey;
    return spec;
}

engine::Label* OutlinedLabel(engine::GameObject* parent, const LabelSpec& spec, float outline) {
    engine::Label* label = MakeLabel(parent, spec);
    label->SetEffect(engine::LabelEffect::Outline, engine::Color(0, 0, 0, outline), 2);
    return label;
}

engine::Label* DarkLabel(engine::GameObject* parent, const std::string& name, float x, float y, int width,
                         int height, int fontSize, const std::string& textKey) {
    LabelSpec spec = LabelAt(name, x, y, width, height, fontSize, kLabelDepth, textKey);
    spec.color = kDarkText;
    return MakeLabel(parent, spec);
}

engine::Label* Message(engine::GameObject* parent, float y, int width, int height) {
    // White and shrinking to fit, as a LabelSpec is by default.
    return MakeLabel(parent, LabelAt("Message", 0, y, width, height, kMessageFontSize));
}

engine::InputField* TextInput(engine::GameObject* parent, const std::string& name, float y, int width,
                              int height, int limit, const std::string& defaultText,
                              engine::Ref<engine::Label>& label) {
    constexpr int kTextMargin = 30;
    constexpr int kTextFontSize = 26;
    auto* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({0, y, 0});
    auto* box = object->AddComponent<engine::Sprite>();
    box->SetSprite(kAtlas, "frame_light");
    box->type = engine::SpriteType::Sliced;
    box->SetDimensions(width, height);
    box->SetDepth(2);
    object->AddComponent<engine::BoxCollider>();
    box->autoResizeBoxCollider = true;
    box->ResizeCollider();
    // The label is smaller than the box to leave a rim: in a 500 by 60 box it gets 470 by 44. It
    // is made before the field, which is then pointed at it, and the caller receives it through
    // the reference parameter.
    label = DarkLabel(object, "Label", 0, 0, width - kTextMargin, height - 16, kTextFontSize);
    auto* field = object->AddComponent<engine::InputField>();
    field->label = label.Get();
    field->defaultText = defaultText;
    field->characterLimit = limit;
    return field;
}

ZrCheckBox* CheckBox(engine::GameObject* parent, const std::string& name, float x, float y,
                     const std::string& captionKey) {
    constexpr int kMarkSize = 48;
    auto* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, y, 0});
    auto* area = object->AddComponent<engine::Sprite>();
    area->SetDimensions(280, 56);
    // Alpha 0 hides this sprite, yet its 280 by 56 size still sets the collider, so the gap
    // between mark and caption takes taps too.
    area->SetColor(engine::Color(1, 1, 1, 0));
    area->SetDepth(2);
    object->AddComponent<engine::BoxCollider>();
    area->autoResizeBoxCollider = true;
    area->ResizeCollider();
    auto* box = object->AddComponent<ZrCheckBox>();
    const auto mark = [object](const char* markName, const char* sprite) {
        auto* markObject = engine::GameObject::Create(markName, object);
        // Centred at -110 and 48 wide, a mark covers -134 to -86, inside the row's -140 to 140;
        // the caption, centred at 40 and 200 wide, begins at -60.
        markObject->transform()->SetLocalPosition({-110, 0, 0});
        auto* picture = markObject->AddComponent<engine::Sprite>();
        picture->SetSprite(kAtlas, sprite);
        picture->type = engine::SpriteType::Sliced;
        picture->SetDimensions(kMarkSize, kMarkSize);
        picture->SetDepth(4);
        return markObject;
    };
    // Both marks share one spot and one depth. Nothing here hides either; they are handed to the
    // check box as its Off and On.
    box->Off = mark("Off", "frame_light");
    box->On = mark("On", "button_green");
    box->Label = DarkLabel(object, "Label", 40, 0, 200, 48, 26, captionKey);
    return box;
}

// Run it after CheckBox, whose dark caption it recolours; a box without a caption is left alone.
void LightCaption(ZrCheckBox& box) {
    if (engine::Label* caption = box.Label.Get()) {
        caption->SetColor(engine::Color::White());
        caption->SetEffect(engine::LabelEffect::Outline, engine::Color(0, 0, 0, kButtonOutline), 2);
    }
}

engine::GameObject* Face(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                         const std::string& captionKey, float x, float y, const FaceLook& look) {
    auto* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, y, 0});
    auto* face = object->AddComponent<engine::Sprite>();
    face->SetSprite(kAtlas, sprite);
    face->type = engine::SpriteType::Sliced;
    face->SetDimensions(look.width, look.height);
    face->SetDepth(look.depth);
    // The caption goes one depth above the face, 3 + 1 = 4 with the default look, so that the
    // sprite does not cover it.
    const LabelSpec caption = LabelAt("Label", 0, 0, look.captionWidth, look.captionHeight, look.fontSize,
                                      look.depth + 1, captionKey);
    if (look.outline > 0) {
        OutlinedLabel(object, caption, look.outline);
    } else {
        MakeLabel(object, caption);
    }
    return object;
}

ZrButton* Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                 const std::string& captionKey, float x, float y, std::function<void()> handler,
                 const std::string& handlerName, const FaceLook& look) {
    // The button gives itself its collider as it wakes.
    auto* button = Face(parent, name, sprite, captionKey, x, y, look)->AddComponent<ZrButton>();
    button->onClick.Add(std::move(handler), handlerName);
    return button;
}

engine::Sprite* Icon(engine::GameObject* parent, const std::string& name, const std::string& sprite, float x,
                     float y, int width, int height, int depth, const std::string& atlas) {
    auto* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, y, 0});
    auto* icon = object->AddComponent<engine::Sprite>();
    // Size and depth are set in both cases, so they are in place before a late picture is named.
    if (sprite.empty()) {
        icon->SetAtlas(atlas);  // the picture comes later
    } else {
        icon->SetSprite(atlas, sprite);
    }
    icon->SetDimensions(width, height);
    icon->SetDepth(depth);
    return icon;
}

// Nothing here closes the popup after a yes, so the handler has to do it, as
// OverwriteAskPopup::OnTouchYes does. The no button keeps a plain pointer to popup, which must
// therefore live as long as the button.
engine::Label* Question(engine::GameObject& root, PopupBase& popup, std::function<void()> yes) {
    engine::GameObject* window = Frame(root, popup, 640, 380);
    engine::Label* message = Message(window, 40, 560, 220);
    // The buttons are 200 wide, so centres at -130 and 130 leave a gap of 60 between them and 90
    // to each side of the 640 window.
    Button(window, "YesButton", "button_green", "Yes", -130, -125, std::move(yes), "OnTouchYes");
    Button(
        window, "NoButton", "button_red", "No", 130, -125, [target = &popup] { target->ClosePopup(); },
        "ClosePopup");
    return message;
}

}  // namespace ui::dialog
