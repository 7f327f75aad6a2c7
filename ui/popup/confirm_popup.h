#pragma once
// A message with an OK button; its callback runs when the popup is closed (OK or the back key).

#include <functional>
#include <string>

#include "engine/ui/label.h"
#include "ui/popup/popup_base.h"

namespace ui {

class ConfirmPopup : public PopupBase {
public:
    engine::Ref<engine::Label> Message;

    // None when the popup could not be made (the callback then never runs).
    static ConfirmPopup* ShowRaw(const std::string& rawMessage, std::function<void()> callback);

    void StartPopup() override;
    void ClosePopup() override;

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

private:
    std::function<void()> m_confirmCallback;
};

}  // namespace ui
