#pragma once
// The nickname change: the player types a new nickname and the session sets it on its server
// (SubServer::SetNickName, which refuses a second change within its interval). An empty text or
// the current nickname sends nothing. A refusal leaves the popup open with the text; a success
// runs the opener's action and closes it. The input takes at most kNickLimit characters; the
// server decides what else it accepts.

#include <functional>

#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "ui/popup/popup_base.h"

namespace ui {

class ChangeNickNamePopup : public PopupBase {
public:
    static constexpr int kDepth = 55;
    static constexpr int kNickLimit = 12;

    engine::Ref<engine::Label> Nick;
    engine::Ref<engine::InputField> NickInput;

    // Opens the popup; succeeded (may be empty) runs after a successful change.
    static ChangeNickNamePopup* Show(std::function<void()> succeeded);

    void StartPopup() override;
    void Submit();

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

private:
    void Answered(bool success);

    std::function<void()> m_succeeded;
};

}  // namespace ui
