#pragma once
// The customer feedback form: the player's e-mail address and message, sent with the whole save
// page to the feedback endpoint. The form shows the result only once the endpoint has answered:
// accepted, it closes and toasts "VOCResult"; refused or unreachable, it toasts "VOCFailed" and
// stays open with the text kept. Opened for a blocked player, closing it (sent or not) blacks the
// screen out for good (ScreenPort::BlockGame) and stops time.

#include <string>

#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "ui/popup/popup_base.h"

namespace ui {

class VOCPopup : public PopupBase {
public:
    static constexpr int kDepth = 60;
    static constexpr const char* kEmailPreference = "user-email";
    static constexpr const char* kNoEmail = "E-MAIL";
    static constexpr const char* kNoMessage = "Message";

    engine::Ref<engine::Label> Email;
    engine::Ref<engine::Label> Message;
    engine::Ref<engine::InputField> EmailInput;
    engine::Ref<engine::InputField> MessageInput;

    static VOCPopup* Show(bool isBlocked);
    static bool IsBlocked() { return m_bIsBlocked; }

    void StartPopup() override;
    void Submit();
    void ClosePopup() override;
    // Waiting for the endpoint's answer.
    bool IsSending() const { return m_sending; }

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

private:
    void Answered(bool accepted);

    bool m_sending = false;
    static inline bool m_bIsBlocked = false;
};

}  // namespace ui
