#pragma once
// The awaitable question whether the server's save replaces the one on this device: true from
// the yes button, false from any other close; false at once when the popup could not be made.

#include <optional>
#include <string>

#include "engine/routines/task.h"
#include "engine/ui/label.h"
#include "ui/popup/popup_base.h"

namespace ui {

class OverwriteAskPopup : public PopupBase {
public:
    engine::Ref<engine::Label> Message;

    static engine::Task<bool> Show(const std::string& rawMessage);

    void StartPopup() override;
    void OnTouchYes();
    void ClosePopup() override;

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

private:
    std::optional<engine::TaskCompletion<bool>> m_waiter;
};

}  // namespace ui
