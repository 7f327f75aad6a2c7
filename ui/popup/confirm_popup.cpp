#include "ui/popup/confirm_popup.h"

#include "engine/scene/templates.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"

namespace ui {

ConfirmPopup* ConfirmPopup::ShowRaw(const std::string& rawMessage, std::function<void()> callback) {
    auto* popup = PopupManager::Create<ConfirmPopup>(ZrPopupType::ConfirmPopup);
    if (popup == nullptr) {
        return nullptr;
    }
    if (popup->Message) {
        popup->Message->SetText(dialog::DarkText(rawMessage));
    }
    popup->m_confirmCallback = std::move(callback);
    return popup;
}

void ConfirmPopup::StartPopup() {
    PopupBase::StartPopup();
    dialog::RaisePanel(*this, dialog::kQuestionDepth);
}

void ConfirmPopup::ClosePopup() {
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    if (m_confirmCallback) {
        m_confirmCallback();
    }
}

void ConfirmPopup::RegisterTemplate() {
    engine::Templates::Register(PopupPath(ZrPopupType::ConfirmPopup), [](engine::GameObject& root) {
        auto* popup = root.AddComponent<ConfirmPopup>();
        dialog::PopupRoot(root);
        dialog::Background(root, *popup);
        engine::GameObject* window = dialog::Window(root, 640, 380);
        popup->Message = dialog::Message(window, 40, 560, 220);
        dialog::Button(
            window, "OkButton", "button_blue", "Confirm", 0, -125, [popup] { popup->ClosePopup(); },
            "ClosePopup");
    });
}

}  // namespace ui
