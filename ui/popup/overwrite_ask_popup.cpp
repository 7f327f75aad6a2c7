/*
 * Asks a yes/no question and lets the caller await the answer. Show creates the popup, gives it a
 * copy of the completion and suspends; OnTouchYes or ClosePopup then sets the result through that
 * copy, which resumes Show.
 */
#include "ui/popup/overwrite_ask_popup.h"

#include "engine/scene/templates.h"
#include "framework/text/text_manager.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"

namespace ui {

engine::Task<bool> OverwriteAskPopup::Show(const std::string& rawMessage) {
    auto* popup = PopupManager::Create<OverwriteAskPopup>(ZrPopupType::OverwriteAskPopup);
    if (popup == nullptr) {
        co_return false;
    }
    // rawMessage is a reference, so it is read before the co_await; by the time the answer comes,
    // the caller's string may be gone.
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
    // The yes goes in before ClosePopup is called, because ClosePopup sets false on the same
    // waiter.
    if (m_waiter) {
        m_waiter->SetResult(true);
    }
    ClosePopup();
}

void OverwriteAskPopup::ClosePopup() {
    if (IsClosing()) {
        return;
    }
    // Without an answer here, a popup closed by the no button would leave Show waiting forever.
    // The waiter is empty if the popup was not opened through Show.
    if (m_waiter) {
        m_waiter->SetResult(false);
    }
    PopupBase::ClosePopup();
}

void OverwriteAskPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<OverwriteAskPopup>();
    popup->Message = dialog::Question(root, *popup, [popup] { popup->OnTouchYes(); });
}

namespace {

void ShowOverwriteAskSample() {
    (void)OverwriteAskPopup::Show(framework::TextManager::Get(
        "AskSaveDataOverwrite", {std::string("2026-12-28 21:40"), int64_t{3725}, int64_t{98304}}));
}

const PopupRegistration kRegistration{{.kind = ZrPopupType::OverwriteAskPopup,
                                       .samples = {{"overwrite_ask", &ShowOverwriteAskSample}},
                                       .build = &OverwriteAskPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
