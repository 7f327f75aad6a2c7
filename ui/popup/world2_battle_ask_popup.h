#pragma once
// The question before a second-world battle, with the battle's repeat switch: the box shows the
// second world's repeat mode and a tap sets it.

#include <functional>
#include <string>

#include "engine/ui/label.h"
#include "ui/popup/popup_base.h"
#include "ui/popup/question_answers.h"
#include "ui/widgets/zr_check_box.h"

namespace ui {

class World2BattleAskPopup : public PopupBase {
public:
    engine::Ref<engine::Label> Message;
    engine::Ref<ZrCheckBox> RepeatMode;

    static World2BattleAskPopup* Show(const std::string& rawMessage, std::function<void()> yes,
                                      std::function<void()> no);

    void StartPopup() override;
    void OnTouchYes();
    void ClosePopup() override;

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

private:
    QuestionAnswers m_answers;
};

}  // namespace ui
