#include "ui/popup/overwrite_ask_popup.h"

#include "engine/scene/templates.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"

namespace ui {

engine::Task<bool> OverwriteAskPopup::Show(const std::string& rawMessage) {
    auto* popup = PopupManager::Create<OverwriteAskPopup>(ZrPopupType::OverwriteAskPopup);
    if (popup == nullptr) {
        co_return false;
    }
    if (popup->Message) {
        popup->Message->SetText(dialog::DarkText(rawMessage));
    }
    engine::TaskCompletion<bool> answer;
    popup->m_waiter = answer;
    co_return co_await answer.GetTask();
}

void OverwriteAskPopup::StartPopup() {
    PopupBase::StartPopup();
    dialog::RaisePanel(*this, dialog::kQuestionDepth);
}

void OverwriteAskPopup::OnTouchYes() {
    if (IsClosing()) {
        return;
    }
    if (m_waiter) {
        m_waiter->SetResult(true);
    }
    ClosePopup();
}

void OverwriteAskPopup::ClosePopup() {
    if (IsClosing()) {
        return;
    }
    if (m_waiter) {
        m_waiter->SetResult(false);
    }
    PopupBase::ClosePopup();
}

void OverwriteAskPopup::RegisterTemplate() {
    engine::Templates::Register(PopupPath(ZrPopupType::OverwriteAskPopup), [](engine::GameObject& root) {
        auto* popup = root.AddComponent<OverwriteAskPopup>();
        popup->Message = dialog::Question(root, *popup, [popup] { popup->OnTouchYes(); });
    });
}

}  // namespace ui
