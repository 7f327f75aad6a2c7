/*
 * Shows short messages one at a time: each new toast closes the one before it. ShowRaw makes the
 * popup outside the manager's stack and fills in its text; StartPopup then sets off the drift on
 * the first frame, and the drift's end calls PositionTweenFinished. s_lastToast is the weak link
 * between calls, so a toast already destroyed counts as none.
 */
#include "ui/popup/toast_popup.h"

#include "engine/scene/templates.h"
#include "framework/text/text_manager.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/text/label_text.h"

namespace ui {

ToastPopup* ToastPopup::Show(std::string_view key) {
    return ShowRaw(framework::TextManager::Get(key));
}

ToastPopup* ToastPopup::ShowRaw(const std::string& text) {
    // The previous toast closes before the new one is requested, so it goes even when the manager
    // refuses the new one and the result is null.
    if (ToastPopup* last = s_lastToast.Get()) {
        last->ClosePopup();
        s_lastToast = nullptr;
    }
    engine::GameObject* object =
        PopupManager::CreatePopupIndependently(ZrPopupType::ToastPopup, false, PopupAddType::Overlap);
    ToastPopup* toast = object != nullptr ? object->GetComponent<ToastPopup>() : nullptr;
    if (toast == nullptr) {
        return nullptr;
    }
    if (engine::Label* label = toast->Message.Get()) {
        label->SetText(text);
    }
    // Reached only when a toast was made, so a refused message leaves the former text here.
    m_lastMsg = text;
    s_lastToast = toast;
    return toast;
}

void ToastPopup::ShowNotEnough(game::ZrResourceTypes type) {
    switch (type) {
        case game::ZrResourceTypes::Gold:
            Show("NotEnoughGold");
            break;
        case game::ZrResourceTypes::Gem:
            Show("NotEnoughGem");
            break;
        case game::ZrResourceTypes::SoulStone:
            Show("NotEnoughSoulstone");
            break;
        case game::ZrResourceTypes::BlackGold:
            Show("NotEnoughBlackGold");
            break;
        // Other resource types show nothing, and a toast already open stays.
        default:
            break;
    }
}

void ToastPopup::ForceClose() {
    if (ToastPopup* last = s_lastToast.Get()) {
        last->ClosePopup();
    }
    s_lastToast = nullptr;
}

void ToastPopup::StartPopup() {
    if (engine::TweenPosition* drift = PositionTween()) {
        drift->ResetToBeginning();
        drift->PlayForward();
    }
    if (engine::Panel* panel = GetPanel()) {
        // The manager placed the toast before this first frame, so Depth() is the value it
        // assigned; that depth is passed on unchanged, with the toast's own fixed render queue.
        dialog::RaisePanel(*this, panel->Depth(), kRenderQueue);
    }
}

void ToastPopup::ClosePopup() {
    PopupBase::ClosePopup();
    // A toast may close after a newer one has taken its place, and must not clear the newer one's
    // reference.
    if (s_lastToast.Get() == this) {
        s_lastToast = nullptr;
    }
}

void ToastPopup::BuildTemplate(engine::GameObject& root) {
    auto* toast = root.AddComponent<ToastPopup>();
    dialog::PopupRoot(root);
    auto* content = engine::GameObject::Create("Content", &root);
    auto* drift = content->AddComponent<engine::TweenPosition>();
    // Off in the template so that the drift waits for StartPopup, which rewinds and plays it: a
    // rise of 50 units, from -180 to -130.
    drift->SetEnabled(false);
    drift->from = {0, -180, 0};
    drift->to = {0, -130, 0};
    drift->duration = kDriftTime;
    drift->onFinished.Set([toast] { toast->PositionTweenFinished(); }, "PositionTweenFinished");
    auto* plate = content->AddComponent<engine::Sprite>();
    plate->SetSprite(dialog::kAtlas, "frame_dark");
    plate->type = engine::SpriteType::Sliced;
    plate->SetDimensions(640, 84);
    plate->SetDepth(1);
    auto* in = engine::GameObject::Create("InPanel", content);
    auto* frame = in->AddComponent<engine::Sprite>();
    frame->SetSprite(dialog::kAtlas, "frame_light");
    frame->type = engine::SpriteType::Sliced;
    // 16 units larger than the plate both ways and one depth lower, so when switched on it shows
    // as a border 8 units wide around it.
    frame->SetDimensions(656, 100);
    frame->SetDepth(0);
    in->SetActive(false);
    toast->InPanel = in;
    toast->Message = MakeLabel(content, {.name = "Message", .width = 600, .height = 64, .fontSize = 28});
}

namespace {

void ShowToastSample() {
    ToastPopup::Show("VOCResult");
}

const PopupRegistration kRegistration{{.kind = ZrPopupType::ToastPopup,
                                       .making = PopupMaking::Independent,
                                       .samples = {{"toast", &ShowToastSample}},
                                       .build = &ToastPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
