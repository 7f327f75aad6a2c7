/*
 * Collects a feedback message and an e-mail address, sends them, and reports the outcome once the
 * answer arrives. StartPopup fills in the remembered address, Submit checks the fields and starts
 * the request, and Answered either closes the form or frees it for another try. The blocked flag
 * is static, so the latest Show call decides what closing does.
 */
#include "ui/popup/voc_popup.h"

#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/scene/templates.h"
#include "framework/report/webhook_reporter.h"
#include "framework/session/sub_server.h"
#include "game/ports/screen_port.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/widgets/loading_notification.h"

namespace ui {

namespace {

constexpr int kFieldWidth = 560;

// Only the view shrinks until the final copy, so "  hi \n" gives "hi". Text made of blanks alone
// comes back empty, which is why both loops test for empty before looking at a character.
std::string Trim(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

}  // namespace

VOCPopup* VOCPopup::Show(bool isBlocked) {
    auto* popup = PopupManager::Create<VOCPopup>(ZrPopupType::VOCPopup);
    m_bIsBlocked = isBlocked;
    return popup;
}

void VOCPopup::StartPopup() {
    PopupBase::StartPopup();
    dialog::RaisePanel(*this, kDepth);
    const std::string stored = engine::Preferences::GetString(kEmailPreference, kNoEmail);
    // Only a remembered address goes in as the field's value. Without one the label shows the
    // kNoEmail text, which Submit takes to mean that nothing was typed.
    if (EmailInput && stored != kNoEmail) {
        EmailInput->SetValue(stored);
    } else if (Email) {
        Email->SetText(stored);
    }
}

void VOCPopup::Submit() {
    if (IsClosing() || m_sending || !framework::SubServer::ValidSign) {
        return;
    }
    const std::string message = Trim(Message ? Message->Text() : std::string());
    const std::string typedEmail = Email ? Email->Text() : std::string();
    const std::string email = Trim(typedEmail);
    if (message == kNoMessage) {
        return;
    }
    // Stored before the request goes out, so the address is remembered even when the sending
    // fails.
    if (email != kNoEmail) {
        engine::Preferences::SetString(kEmailPreference, email);
    }
    // Set before the request starts: further taps are ignored while it runs, and an answer that
    // came at once would still find the flag set and clear it.
    m_sending = true;
    LoadingNotification::Show();
    // The form can be closed and destroyed while the request runs. The callback therefore holds a
    // Ref and checks it, and falls back to the toast alone when the popup is gone.
    engine::Ref<VOCPopup> self = this;
    framework::Slack::VOC(message, typedEmail, [self](bool accepted) {
        LoadingNotification::Close();
        if (VOCPopup* popup = self.Get()) {
            popup->Answered(accepted);
        } else {
            ToastPopup::Show(accepted ? "VOCResult" : "VOCFailed");
        }
    });
}

void VOCPopup::Answered(bool accepted) {
    // Cleared for either result, so after a refusal the same form can be sent again.
    m_sending = false;
    if (accepted) {
        ClosePopup();
        ToastPopup::Show("VOCResult");
    } else {
        ToastPopup::Show("VOCFailed");
    }
}

void VOCPopup::ClosePopup() {
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    // Reached once per popup thanks to the IsClosing check, whether the form closes after a sent
    // message or by its close button.
    if (m_bIsBlocked) {
        game::ScreenPort::Current().BlockGame();
        engine::Time::SetTimeScale(0.0f);
    }
}

void VOCPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<VOCPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 660, 560);
    // The two fields get the same kNoEmail and kNoMessage texts that Submit compares with. A
    // different placeholder here would be taken for typed input.
    dialog::DarkLabel(window, "Title", 0, 225, 560, 50, 30, "VOCTitle");
    popup->EmailInput =
        dialog::TextInput(window, "EmailField", 150, kFieldWidth, 64, 0, kNoEmail, popup->Email);
    popup->MessageInput =
        dialog::TextInput(window, "MessageField", 0, kFieldWidth, 200, 0, kNoMessage, popup->Message);
    dialog::Button(
        window, "SendButton", "button_green", "Send", -130, -200, [popup] { popup->Submit(); }, "Submit");
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 130, -200, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

void ShowVocSample() {
    VOCPopup::Show(false);
}

const PopupRegistration kRegistration{
    {.kind = ZrPopupType::VOCPopup, .samples = {{"voc", &ShowVocSample}}, .build = &VOCPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
