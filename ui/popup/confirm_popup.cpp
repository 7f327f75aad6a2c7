/*
 * Shows a message and treats closing as the confirmation. ShowRaw stores the callback, and
 * ClosePopup, which the OK button calls directly, closes the popup and then runs it.
 */
#include "ui/popup/confirm_popup.h"

#include "engine/scene/templates.h"
#include "framework/text/text_manager.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"

namespace ui {

ConfirmPopup* ConfirmPopup::ShowRaw(const std::string& rawMessage, std::function<void()> callback) {
    auto* popup = PopupManager::Create<ConfirmPopup>(ZrPopupType::ConfirmPopup);
    if (popup == nullptr) {
        return nullptr;
    }
    // Set only if the template supplied a label; the callback is stored either way.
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
    // A second close while the first is under way would otherwise run the callback twice.
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    // Runs after the base close has begun, so the callback finds this popup already closing. An
    // empty callback is allowed, as in the sample.
    if (m_confirmCallback) {
        m_confirmCallback();
    }
}

void ConfirmPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<ConfirmPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 640, 380);
    popup->Message = dialog::Message(window, 40, 560, 220);
    dialog::Button(
        window, "OkButton", "button_blue", "Confirm", 0, -125, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

void ShowConfirmSample() {
    ConfirmPopup::ShowRaw(framework::TextManager::Get("TowerOpened"), nullptr);
}

const PopupRegistration kRegistration{{.kind = ZrPopupType::ConfirmPopup,
                                       .samples = {{"confirm", &ShowConfirmSample}},
                                       .build = &ConfirmPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
