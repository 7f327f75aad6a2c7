/*
 * Puts one question to the player and delivers the answer through callbacks or an awaited bool.
 * Both forms share Open and the same closing path: OnTouchYes records the yes first and then
 * closes, while any other close counts as a no. Callers of the awaitable form are resumed by
 * whichever result is set first.
 */
#include "ui/popup/yes_or_no_popup.h"

#include "engine/scene/templates.h"
#include "framework/text/text_manager.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"

namespace ui {

YesOrNoPopup* YesOrNoPopup::Open(const std::string& rawMessage) {
    auto* popup = PopupManager::Create<YesOrNoPopup>(ZrPopupType::YesOrNoPopup);
    if (popup != nullptr && popup->Message) {
        popup->Message->SetText(dialog::DarkText(rawMessage));
    }
    return popup;
}

YesOrNoPopup* YesOrNoPopup::Show(const std::string& rawMessage, std::function<void()> yes,
                                 std::function<void()> no) {
    YesOrNoPopup* popup = Open(rawMessage);
    if (popup == nullptr) {
        return nullptr;
    }
    popup->m_answers.Set(std::move(yes), std::move(no));
    // Only the callback form becomes the held instance; a question opened by the awaitable form
    // leaves the instance as it was.
    HoldInstance(popup);
    return popup;
}

engine::Task<bool> YesOrNoPopup::Show(const std::string& rawMessage) {
    YesOrNoPopup* popup = Open(rawMessage);
    if (popup == nullptr) {
        co_return false;
    }
    engine::TaskCompletion<bool> answer;
    // The popup keeps a copy of the completion whose task is awaited below, so a result set
    // through m_waiter resumes this coroutine.
    popup->m_waiter = answer;
    co_return co_await answer.GetTask();
}

void YesOrNoPopup::StartPopup() {
    dialog::RaisePanel(*this, dialog::kQuestionDepth);
}

void YesOrNoPopup::OnTouchYes() {
    if (IsClosing()) {
        return;
    }
    m_answers.Yes();
    if (m_waiter) {
        // Set before ClosePopup, which sets false on the same completion; in the opposite order
        // the awaiter would get false for a yes.
        m_waiter->SetResult(true);
    }
    ClosePopup();
}

void YesOrNoPopup::ClosePopup() {
    if (IsClosing()) {
        return;
    }
    // The last question opened with callbacks stays the instance until it is destroyed.
    PopupBase::ClosePopup();
    // Also runs after a yes, when the answer has already been given; it matters for the no button
    // and the back key.
    m_answers.No();
    if (m_waiter) {
        m_waiter->SetResult(false);
    }
}

void YesOrNoPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<YesOrNoPopup>();
    popup->Message = dialog::Question(root, *popup, [popup] { popup->OnTouchYes(); });
}

namespace {

void ShowYesOrNoSample() {
    YesOrNoPopup::Show(framework::TextManager::Get("AskReallyWantExit"), nullptr, nullptr);
}

const PopupRegistration kRegistration{{.kind = ZrPopupType::YesOrNoPopup,
                                       .samples = {{"yes_or_no", &ShowYesOrNoSample}},
                                       .build = &YesOrNoPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
