/*
 * Takes a typed nickname, sends it through the session and acts on the answer, which comes back
 * through a callback. Submit filters out what need not be sent, and Answered runs the opener's
 * action and closes the popup on success. The request can outlive the popup, so the callback holds
 * a reference that it checks instead of a bare pointer.
 */
#include "ui/popups/change_nick_name_popup.h"

#include "framework/session/sub_server.h"
#include "framework/text/text_manager.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"

namespace ui {

ChangeNickNamePopup* ChangeNickNamePopup::Show(std::function<void()> succeeded) {
    auto* popup = PopupManager::Create<ChangeNickNamePopup>(ZrPopupType::ChangeNickNamePopup);
    // Create can return null, and then the action is dropped and the caller gets null as well.
    if (popup != nullptr) {
        popup->m_succeeded = std::move(succeeded);
    }
    return popup;
}

void ChangeNickNamePopup::StartPopup() {
    PopupBase::StartPopup();
    dialog::RaisePanel(*this, kDepth);
    // The hint is looked up at each opening, so it follows the current language. The field is then
    // given its own value again, after the new hint is in place, which leaves any text unchanged.
    if (NickInput) {
        NickInput->defaultText = framework::TextManager::Get("NickNameHint");
        NickInput->SetValue(NickInput->Value());
    }
}

// Each early return leaves the popup open and sends nothing. The text is compared exactly as
// typed: a name that differs from the current one only in case or by a space is still sent.
void ChangeNickNamePopup::Submit() {
    if (IsClosing() || !NickInput) {
        return;
    }
    const std::string nickname = NickInput->Value();
    if (nickname.empty()) {
        return;
    }
    framework::SubServer* session = framework::SubServer::Instance();
    if (session == nullptr || session->NickName() == nickname) {
        return;
    }
    engine::Ref<ChangeNickNamePopup> self = this;
    session->SetNickName(nickname, [self](bool success) {
        // The reference gives null once the popup is gone, and the late answer is then ignored.
        if (ChangeNickNamePopup* popup = self.Get()) {
            popup->Answered(success);
        }
    });
}

void ChangeNickNamePopup::Answered(bool success) {
    if (!success || IsClosing()) {
        return;
    }
    // The opener's action runs before the close, while this popup and the stored function still
    // exist.
    if (m_succeeded) {
        m_succeeded();
    }
    ClosePopup();
}

void ChangeNickNamePopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<ChangeNickNamePopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 620, 360);
    dialog::DarkLabel(window, "Title", 0, 125, 540, 50, 30, "NickNameTitle");
    // The input's length limit comes from kNickLimit, and the call also fills popup->Nick with the
    // field's label.
    popup->NickInput = dialog::TextInput(window, "NickField", 20, 520, 72, kNickLimit, {}, popup->Nick);
    dialog::Button(
        window, "SubmitButton", "button_green", "Confirm", -130, -110, [popup] { popup->Submit(); },
        "Submit");
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 130, -110, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

void ShowNickNameSample() {
    ChangeNickNamePopup::Show({});
}

const PopupRegistration kRegistration{{.kind = ZrPopupType::ChangeNickNamePopup,
                                       .samples = {{"nickname", &ShowNickNameSample}},
                                       .build = &ChangeNickNamePopup::BuildTemplate}};

}  // namespace

}  // namespace ui
